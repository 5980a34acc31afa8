// What the user of a shown form sees: accelerators, borders, image lists and tool bars, the main menu,
// grid cells, fonts, and no trace of the non-visual components.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>

#include "tests/qt/QtTestSupport.h"
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/qt/QtPeer.h>

using namespace rtl;
using qttest::WidgetOf;

namespace
{

// A form read from text as `korvane run` reads it: unknown classes stand in as panels.
std::unique_ptr<TForm> ReadForm(const std::string& Text)
{
    RegisterPlatformClasses();
    TReadOptions Options;
    Options.KeepUnknown = true;
    Options.OnUnknownClass = [](const std::string&) -> const TClassInfo* { return &TPanel::StaticClass(); };
    Options.OnUnknownMethod = [](const std::string&) { return true; };
    std::unique_ptr<TComponent> Root = ReadComponentText(Text, Options);
    return std::unique_ptr<TForm>(dynamic_cast<TForm*>(Root.release()));
}

struct DrawingTest : qttest::TFormFixture
{
};

TEST(NonVisual, ComponentsOfUnknownClassesGetNoWidgetWhileUnknownControlsStillShow)
{
    std::unique_ptr<TForm> Form = ReadForm(R"(object Form1: TForm
  ClientWidth = 300
  ClientHeight = 200
  object Manifest1: TThirdPartyManifest
    Left = 100
    Top = 100
  end
  object Grid1: TThirdPartyGrid
    Left = 8
    Top = 8
    Width = 120
    Height = 40
  end
  object Timer1: TTimer
    Left = 150
    Top = 100
  end
end
)");
    ASSERT_NE(Form, nullptr);
    Form->Show();
    qttest::Settle();
    auto* Manifest = dynamic_cast<TControl*>(Form->FindComponent("Manifest1"));
    auto* Grid = dynamic_cast<TControl*>(Form->FindComponent("Grid1"));
    ASSERT_TRUE(Manifest && Grid);
    EXPECT_EQ(qt::ControlWidget(*Manifest), nullptr);
    EXPECT_NE(qt::ControlWidget(*Grid), nullptr);
    // Only the stand-in of the visual control is a child of the window.
    EXPECT_EQ(qt::FormWindow(*Form)->findChildren<QFrame*>().size(), 1);
}

TEST_F(DrawingTest, AcceleratorsAreUnderlinedAndDoubledAmpersandsShowOnce)
{
    auto* Label = new TLabel(Form.get());
    Label->SetParent(Form.get());
    Label->SetCaption("&Name && co");
    auto* Plain = new TLabel(Form.get());
    Plain->SetParent(Form.get());
    Plain->SetCaption("R&&D");
    auto* Raw = new TLabel(Form.get());
    Raw->SetParent(Form.get());
    Raw->SetShowAccelChar(false);
    Raw->SetCaption("&Raw");
    auto* Pages = new TPageControl(Form.get());
    Pages->SetParent(Form.get());
    Pages->SetBounds(0, 40, 200, 100);
    auto* Sheet = new TTabSheet(Form.get());
    Sheet->SetPageControl(Pages);
    Sheet->SetCaption("&General");
    Form->Show();
    qttest::Settle();

    QLabel* L = WidgetOf<QLabel>(*Label);
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->textFormat(), Qt::RichText);
    EXPECT_TRUE(L->text().contains(QStringLiteral("<u>N</u>ame &amp; co")));
    EXPECT_EQ(WidgetOf<QLabel>(*Plain)->text(), QStringLiteral("R&D"));
    EXPECT_EQ(WidgetOf<QLabel>(*Raw)->text(), QStringLiteral("&Raw"));
    // The tab bar takes Qt's mnemonic syntax, which is the classic one.
    QTabBar* Bar = qt::ControlWidget(*Pages)->findChild<QTabBar*>();
    ASSERT_NE(Bar, nullptr);
    EXPECT_EQ(Bar->tabText(0), QStringLiteral("&General"));
}

TEST_F(DrawingTest, BorderStyleNoneLeavesEditsMemosAndListsWithoutAFrame)
{
    auto* Bare = new TEdit(Form.get());
    Bare->SetParent(Form.get());
    Bare->BorderStyle = 0;
    auto* Framed = new TEdit(Form.get());
    Framed->SetParent(Form.get());
    auto* Memo = new TMemo(Form.get());
    Memo->SetParent(Form.get());
    Memo->BorderStyle = 0;
    auto* List = new TListBox(Form.get());
    List->SetParent(Form.get());
    List->BorderStyle = 0;
    auto* Flat = new TListBox(Form.get());
    Flat->SetParent(Form.get());
    Flat->SetCtl3D(false);
    Form->Show();
    qttest::Settle();
    EXPECT_FALSE(WidgetOf<QLineEdit>(*Bare)->hasFrame());
    EXPECT_TRUE(WidgetOf<QLineEdit>(*Framed)->hasFrame());
    EXPECT_EQ(WidgetOf<QPlainTextEdit>(*Memo)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(WidgetOf<QListWidget>(*List)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(WidgetOf<QListWidget>(*Flat)->frameShape(), QFrame::Box);
}

TEST_F(DrawingTest, PanelBevelsAreDrawnOnlyWhereTheyAre)
{
    // A panel without bevels is the face colour to its edge; a raised one has a light top-left line.
    auto Edge = [&](TBevelCut Outer)
    {
        auto* Panel = new TPanel(Form.get());
        Panel->SetParent(Form.get());
        Panel->SetBounds(0, 0, 40, 30);
        Panel->SetCaption("");
        Panel->SetBevelOuter(Outer);
        Form->Show();
        qttest::Settle();
        QWidget* W = qt::ControlWidget(*Panel);
        const QImage Image = W->grab().toImage();
        const QColor Corner = Image.pixelColor(0, 0), Inside = Image.pixelColor(20, 15);
        delete Panel;
        return Corner != Inside;
    };
    EXPECT_FALSE(Edge(TBevelCut::bvNone));
    EXPECT_TRUE(Edge(TBevelCut::bvRaised));
    EXPECT_TRUE(Edge(TBevelCut::bvLowered));
}

} // namespace

int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
