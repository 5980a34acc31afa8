// What the user of a shown form sees: accelerators, borders, image lists and tool bars, the main menu,
// grid cells, fonts, and no trace of the non-visual components.
#include <QFontInfo>
#include <QFontMetrics>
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
#include <korvane/platform/controls/ExtCtrlsGraphic.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/ToolWin.h>
#include <korvane/platform/qt/QtComPaint_p.h>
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

// Little-endian fields into a byte string.
struct TBytesOut
{
    std::string S;
    TBytesOut& U(std::uint32_t V, int Width)
    {
        for (int I = 0; I < Width; ++I)
            S += static_cast<char>((V >> (8 * I)) & 0xFF);
        return *this;
    }
};

// A classic image list stream of two 2x2 pictures side by side: a 24-bit strip (bottom-up, rows padded to
// four bytes) and a mask whose set bits are transparent, each with its file header.
std::string TwoPictureStream(bool WithMask)
{
    TBytesOut B;
    B.U('I', 1).U('L', 1).U(0x0101, 2).U(2, 2).U(4, 2).U(4, 2).U(2, 2).U(2, 2).U(0xFFFFFFFF, 4);
    B.U(WithMask ? 0x00FF : 0x00FE, 2).U(0xFFFF, 2).U(0xFFFF, 2).U(0xFFFF, 2).U(0xFFFF, 2);
    // Pictures 0 and 1, top row then bottom row, as 0xRRGGBB.
    const std::uint32_t Top[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0x102030};
    const std::uint32_t Bottom[4] = {0xFFFFFF, 0x000000, 0x808080, 0x405060};
    B.U('B', 1).U('M', 1).U(54, 4).U(0, 4).U(54, 4); // a wrong file size, as some writers leave it
    B.U(40, 4).U(4, 4).U(2, 4).U(1, 2).U(24, 2).U(0, 4).U(0, 4).U(0, 4).U(0, 4).U(0, 4).U(0, 4);
    for (const auto* Row : {Bottom, Top})
    {
        for (int X = 0; X < 4; ++X)
            B.U(Row[X] & 0xFF, 1).U((Row[X] >> 8) & 0xFF, 1).U(Row[X] >> 16, 1);
        B.U(0, 0); // 12 bytes a row: already a multiple of four
    }
    if (WithMask)
    {
        B.U('B', 1).U('M', 1).U(0, 4).U(0, 4).U(62, 4);
        B.U(40, 4).U(4, 4).U(2, 4).U(1, 2).U(1, 2).U(0, 4).U(0, 4).U(0, 4).U(0, 4).U(2, 4).U(0, 4);
        B.U(0x000000, 4).U(0xFFFFFF, 4);
        // Bottom row: only the last pixel transparent; top row: the first.
        B.U(0b00010000, 1).U(0, 3);
        B.U(0b10000000, 1).U(0, 3);
    }
    return B.S;
}

TEST(ImageListStream, DecodesEachCellOfTheStripWithTheMaskAsTransparency)
{
    const std::vector<TImageListPicture> Pictures = DecodeImageListStream(TwoPictureStream(true));
    ASSERT_EQ(Pictures.size(), 2u);
    EXPECT_EQ(Pictures[0].Width, 2);
    EXPECT_EQ(Pictures[0].Height, 2);
    EXPECT_EQ(Pictures[0].Pixels,
              (std::vector<std::uint32_t>{0x00000000, 0xFF00FF00, 0xFFFFFFFF, 0xFF000000}));
    EXPECT_EQ(Pictures[1].Pixels,
              (std::vector<std::uint32_t>{0xFF0000FF, 0xFF102030, 0xFF808080, 0x00000000}));
    // Without the mask flag the pictures are opaque.
    const std::vector<TImageListPicture> Opaque = DecodeImageListStream(TwoPictureStream(false));
    ASSERT_EQ(Opaque.size(), 2u);
    EXPECT_EQ(Opaque[0].Pixels[0], 0xFFFF0000u);
}

TEST(ImageListStream, DamagedOrForeignBytesGiveNoPictures)
{
    const std::string Good = TwoPictureStream(true);
    for (const std::string& Bad :
         {std::string(), std::string("IL"), Good.substr(0, 40), Good.substr(0, 28 + 60),
          "XX" + Good.substr(2), std::string(Good).replace(28, 2, "QQ")})
        EXPECT_TRUE(DecodeImageListStream(Bad).empty()) << Bad.size();
}

TEST_F(DrawingTest, ToolButtonsAreLaidOutInRowsWithTheirPicturesAndCaptionsOnlyWhenAsked)
{
    auto* Images = new TImageList(Form.get());
    Images->SetWidth(2);
    Images->SetHeight(2);
    Images->SetBitmap(TwoPictureStream(true));
    EXPECT_FALSE(qt::ImageListImage(*Images, 1).isNull());
    EXPECT_EQ(qt::ImageListImage(*Images, 1).pixel(0, 0), 0xFF0000FFu);
    EXPECT_TRUE(qt::ImageListImage(*Images, 2).isNull());

    Form->SetClientWidth(70);
    auto* Bar = new TToolBar(Form.get());
    Bar->SetParent(Form.get());
    Bar->SetImages(Images);
    Bar->SetBounds(0, 0, 70, 60);
    std::vector<TToolButton*> Buttons;
    for (int I = 0; I < 4; ++I)
    {
        auto* B = new TToolButton(Form.get());
        B->SetParent(Bar);
        B->SetLeft(200); // the form file's place does not count: the bar lays them out
        B->SetImageIndex(I % 2);
        B->SetCaption(I == 2 ? "Longer" : "B" + std::to_string(I));
        if (I == 1) B->SetStyle(TToolButtonStyle::tbsSeparator), B->SetWidth(8);
        Buttons.push_back(B);
    }
    Form->Show();
    qttest::Settle();
    auto Geometry = [&](int I)
    { return qt::ControlWidget(*Buttons[static_cast<std::size_t>(I)])->geometry(); };
    // 23 + 8 + 23 fit in 70; the fourth wraps.
    EXPECT_EQ(Geometry(0), QRect(0, 0, 23, 22));
    EXPECT_EQ(Geometry(1), QRect(23, 0, 8, 22));
    EXPECT_EQ(Geometry(2), QRect(31, 0, 23, 22));
    EXPECT_EQ(Geometry(3), QRect(0, 22, 23, 22));
    Bar->SetShowCaptions(true);
    qttest::Settle();
    // The buttons widen to the longest caption, all alike, and the bar wraps sooner.
    EXPECT_GT(Geometry(0).width(), 23);
    EXPECT_EQ(Geometry(2).width(), Geometry(0).width());
    EXPECT_EQ(Geometry(2).topLeft(), QPoint(0, Geometry(0).height()));
}

TEST(Fonts, ClassicFamiliesBecomeInstalledFacesOfTheirKindAtTheirPixelSize)
{
    struct TCase
    {
        const char* Name;
        bool Fixed;
        bool Serif;
    };
    for (const TCase& C : {TCase{"Courier New", true, false}, TCase{"Times New Roman", false, true},
                           TCase{"Tahoma", false, false}, TCase{"MS Sans Serif", false, false}})
    {
        TFont Font;
        Font.SetName(C.Name);
        Font.SetHeight(-11);
        const QFontInfo Info(qt::QtFont(Font));
        EXPECT_EQ(Info.fixedPitch(), C.Fixed) << C.Name << ": " << Info.family().toStdString();
        EXPECT_EQ(Info.family().contains(QStringLiteral("Serif")), C.Serif) << C.Name;
        EXPECT_GT(Info.pixelSize(), 6) << C.Name;
    }
}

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

// An inherited object read without its ancestor holds only what it changed, no size: of a class the
// platform has, it is a control all the same; of an unknown class it may be a non-visual component.
TEST(NonVisual, AnInheritedControlReadWithoutItsAncestorShowsThoughItsEntryHasNoSize)
{
    std::unique_ptr<TForm> Form = ReadForm(R"(object Form1: TForm
  ClientWidth = 300
  ClientHeight = 200
  inherited btnOK: TButton
    Caption = 'OK'
  end
  inherited Manifest1: TThirdPartyManifest
    Left = 100
    Top = 100
  end
end
)");
    ASSERT_NE(Form, nullptr);
    Form->Show();
    qttest::Settle();
    auto* OK = dynamic_cast<TButton*>(Form->FindComponent("btnOK"));
    auto* Manifest = dynamic_cast<TControl*>(Form->FindComponent("Manifest1"));
    ASSERT_TRUE(OK && Manifest);
    EXPECT_NE(qt::ControlWidget(*OK), nullptr);
    EXPECT_EQ(qt::ControlWidget(*Manifest), nullptr);
}

// The classic group box: the frame's top line runs through the middle of the caption, so that controls
// placed just below the caption are inside the frame, not cut by it.
TEST_F(DrawingTest, AGroupBoxFramesItsControlsFromTheMiddleOfItsCaption)
{
    auto* Box = new TGroupBox(Form.get());
    Box->SetParent(Form.get());
    Box->SetBounds(0, 0, 200, 80);
    Box->SetCaption("&Options");
    Form->Show();
    qttest::Settle();
    QWidget* W = qt::ControlWidget(*Box);
    ASSERT_NE(W, nullptr);
    const QImage Image = W->grab().toImage();
    const QColor Back = W->palette().color(W->backgroundRole());
    int Line = -1; // the first row at x = 150, past the caption, that is not the background
    for (int Y = 0; Y < Image.height() && Line < 0; ++Y)
        if (Image.pixelColor(150, Y) != Back) Line = Y;
    EXPECT_EQ(Line, QFontMetrics(W->font()).height() / 2);
    // The caption's gap: over the caption the line is not drawn.
    EXPECT_EQ(Image.pixelColor(8, Line), Back);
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

// A paint box and an image without a picture show nothing of their own; at design time their dashed
// bounds show where they are, at run time nothing.
TEST_F(DrawingTest, EmptyGraphicControlsShowTheirBoundsOnlyAtDesignTime)
{
    for (const bool Designing : {false, true})
    {
        SCOPED_TRACE(Designing ? "designing" : "running");
        auto* Box = new TPaintBox(Form.get());
        auto* Image = new TImage(Form.get());
        for (TControl* C : std::initializer_list<TControl*>{Box, Image})
        {
            if (Designing) C->SetState(csDesigning);
            C->SetParent(Form.get());
            C->SetBounds(C == Box ? 0 : 50, 0, 40, 30);
        }
        Form->Show();
        qttest::Settle();
        for (TControl* C : std::initializer_list<TControl*>{Box, Image})
        {
            QWidget* W = qt::ControlWidget(*C);
            ASSERT_NE(W, nullptr);
            const QImage Shot = W->grab().toImage();
            const QColor Back = W->palette().color(W->backgroundRole());
            int Marked = 0; // along the top edge
            for (int X = 0; X < Shot.width(); ++X)
                Marked += Shot.pixelColor(X, 0) != Back;
            EXPECT_EQ(Marked > 0, Designing) << C->ClassName();
            EXPECT_EQ(Shot.pixelColor(20, 15), Back) << C->ClassName(); // inside, nothing
        }
        delete Box;
        delete Image;
    }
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
