// A form's main menu as a menu bar: above the client area in a window taller by the bar, its drop-downs
// built from the model's items when they open, a choice running the item; on the design surface the
// captions are drawn and the glass covers the client area only.
#include "tests/qt/QtTestSupport.h"

#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <set>

#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/designer/FormDesigner.h>
#include <korvane/platform/designer/MenuDesigner.h>
#include <korvane/platform/qt/QtDesignSurface.h>
#include <korvane/platform/qt/QtFormPeer.h>
#include <korvane/platform/qt/QtMenus.h>

namespace rtl::test
{
namespace
{

TMenuItem* AddItem(TComponent& Owner, TMenuItem& Parent, const char* Name, const char* Caption)
{
    auto* Item = new TMenuItem(&Owner); // the owner frees it, the parent item takes it out
    Item->SetName(Name);
    Item->SetCaption(Caption);
    Parent.Add(Item);
    return Item;
}

// File (Open, -, Exit) and Help, on a 320 x 200 form with a button at 8, 8.
struct QtMenuBar : qttest::TFormFixture
{
    TMainMenu* Menu = nullptr;
    TMenuItem* Open = nullptr;
    TMenuItem* Help = nullptr;
    TButton* Button = nullptr;
    std::vector<std::string> Clicked;

    void SetUp() override
    {
        Form->SetName("Form1");
        Form->SetClientWidth(320);
        Form->SetClientHeight(200);
        Menu = new TMainMenu(Form.get());
        Menu->SetName("MainMenu1");
        Menu->SetDesignInfo(200, 100);
        TMenuItem* File = AddItem(*Form, Menu->Items(), "File1", "&File");
        Open = AddItem(*Form, *File, "Open1", "&Open...");
        AddItem(*Form, *File, "N1", "-");
        AddItem(*Form, *File, "Exit1", "E&xit");
        Help = AddItem(*Form, Menu->Items(), "Help1", "&Help");
        for (TMenuItem* Item : {Open, Help})
            Item->OnClick = [this, Item](TObject*) { Clicked.push_back(Item->Name()); };
        Form->SetMenu(Menu);
        Button = new TButton(Form.get());
        Button->SetName("Button1");
        Button->SetParent(Form.get());
        Button->SetBounds(8, 8, 75, 25);
    }
    qt::TQtFormPeer& Peer() const { return *dynamic_cast<qt::TQtFormPeer*>(Form->Peer()); }
    QMenuBar* Bar() const { return Peer().MenuBar(); }
};

QStringList Texts(const QList<QAction*>& Actions)
{
    QStringList List;
    for (QAction* A : Actions)
        List << (A->isSeparator() ? QStringLiteral("-") : A->text());
    return List;
}

TEST_F(QtMenuBar, TheBarIsAboveAClientAreaOfTheModelsSize)
{
    ShowAndActivate(*Form);
    qttest::Settle();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Texts(Bar()->actions()), QStringList({"&File", "&Help"}));
    const int BarHeight = Bar()->height();
    EXPECT_GT(BarHeight, 0);
    EXPECT_EQ(Bar()->geometry(), QRect(0, 0, 320, BarHeight));

    QWidget* Window = qt::FormWindow(*Form);
    QWidget* Client = qt::FormClientWidget(*Form);
    EXPECT_EQ(Window->size(), QSize(320, 200 + BarHeight));
    EXPECT_EQ(Client->geometry(), QRect(0, BarHeight, 320, 200));
    auto* ButtonWidget = qttest::WidgetOf<QPushButton>(*Button);
    EXPECT_EQ(ButtonWidget->parentWidget(), Client);
    EXPECT_EQ(ButtonWidget->mapTo(Window, QPoint(0, 0)), QPoint(8, 8 + BarHeight));
    EXPECT_EQ(Form->ClientHeight(), 200);
    EXPECT_EQ(Form->ClientWidth(), 320);

    // The user's resize is of the window: the model's client area is the window less the bar.
    Peer().UserResized(400, 300 + BarHeight);
    EXPECT_EQ(Form->ClientWidth(), 400);
    EXPECT_EQ(Form->ClientHeight(), 300);
}

TEST_F(QtMenuBar, AFormWithoutAMenuKeepsItsControlsOnTheWindow)
{
    Form->SetMenu(nullptr);
    ShowAndActivate(*Form);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(qt::FormClientWidget(*Form), qt::FormWindow(*Form));
    EXPECT_EQ(qt::FormWindow(*Form)->size(), QSize(320, 200));
}

TEST(QtMenuShortCuts, ClassicCodesReadAsTheMenuShowsThem)
{
    const struct
    {
        int Code;
        const char* Text;
    } Cases[] = {{0, ""},
                 {16462, "Ctrl+N"},
                 {24654, "Shift+Ctrl+N"},
                 {16429, "Ctrl+Ins"},
                 {32804, "Alt+Home"},
                 {16497, "Ctrl+F2"},
                 {0x70, "F1"},
                 {0x2000 | 0x2E, "Shift+Del"},
                 {0xC000 | 0x0D, "Ctrl+Alt+Enter"},
                 {0x4000 | 0x07, ""}}; // a key without a name
    for (const auto& C : Cases)
        EXPECT_EQ(qt::ShortCutText(C.Code), C.Text) << C.Code;
}

TEST_F(QtMenuBar, DropDownsShowTheItemsAsTheyAreAndRunTheChosenOne)
{
    ShowAndActivate(*Form);
    QMenu* File = Bar()->actions().at(0)->menu();
    ASSERT_NE(File, nullptr);
    EXPECT_EQ(Texts(File->actions()), QStringList({"&Open...", "-", "E&xit"}));

    // Changed after the bar was built: the drop-down is built again as it opens.
    Open->SetCaption("&Open file...");
    emit File->aboutToShow();
    EXPECT_EQ(Texts(File->actions()), QStringList({"&Open file...", "-", "E&xit"}));
    File->actions().at(0)->trigger();
    Bar()->actions().at(1)->trigger(); // an item without sub-items is chosen on the bar
    qttest::Settle();
    EXPECT_EQ(Clicked, std::vector<std::string>({"Open1", "Help1"}));

    // The item's short cut after a tab, at the menu's right; else its action's.
    Open->ShortCut = 16463; // Ctrl+O
    emit File->aboutToShow();
    EXPECT_EQ(File->actions().at(0)->text(), QStringLiteral("&Open file...\tCtrl+O"));
    auto* Exit = new TAction(Form.get());
    Exit->SetCaption("E&xit");
    Exit->ShortCut = 32883; // Alt+F4
    Menu->Items().Items(0)->Items(2)->SetAction(Exit);
    emit File->aboutToShow();
    EXPECT_EQ(File->actions().at(2)->text(), QStringLiteral("E&xit\tAlt+F4"));

    // A disabled item is shown so and not run.
    Open->SetEnabled(false);
    emit File->aboutToShow();
    EXPECT_FALSE(File->actions().at(0)->isEnabled());
}

TEST_F(QtMenuBar, TheDesignSurfaceDrawsTheCaptionsAboveTheGlass)
{
    TForm* Raw = Form.get();
    TFormDesigner Designer;
    Designer.Adopt(std::move(Form), "menus.dfm");
    qt::TQtDesignSurface Surface(Designer, *Raw);
    QWidget* Window = Surface.Window();
    ASSERT_NE(Window, nullptr);
    qttest::Settle();
    QMenuBar* DesignBar = dynamic_cast<qt::TQtFormPeer*>(Raw->Peer())->MenuBar();
    ASSERT_NE(DesignBar, nullptr);
    const int BarHeight = DesignBar->height();
    ASSERT_GT(BarHeight, 0);
    // The glass, and so the designer's coordinates, start below the bar.
    EXPECT_EQ(Surface.Glass()->geometry(), QRect(0, BarHeight, 320, 200));
    EXPECT_TRUE(DesignBar->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(DesignBar->actions().at(0)->menu(), nullptr); // captions only: nothing drops down

    const QImage Picture = Window->grab().toImage();
    std::set<QRgb> Colours;
    for (int Y = 0; Y < BarHeight; ++Y)
        for (int X = 0; X < 80; ++X)
            Colours.insert(Picture.pixel(X, Y));
    EXPECT_GT(Colours.size(), 2u); // the captions' text, not a plain strip

    // A click near the foot of the button in the window reaches the designer in client coordinates.
    QTest::mouseClick(Window->childAt(10, 30 + BarHeight), Qt::LeftButton, {},
                      Surface.Glass()->mapFrom(Window, QPoint(10, 30 + BarHeight)));
    ASSERT_EQ(Designer.Selection().size(), 1u);
    EXPECT_EQ(Designer.Selection().front()->Name(), Button->Name());
}

// The menu designer's dialog on screen: its list shows the items indented, Insert adds one before the
// selected, and the session is one step of the form designer.
TEST_F(QtMenuBar, TheMenuDesignerDialogEditsTheItems)
{
    TForm* Raw = Form.get();
    TFormDesigner Designer;
    Designer.Adopt(std::move(Form), "menus.dfm");
    RegisterPlatformClasses(); // undo reads the form back
    ClearDesignRegistry();
    RegisterMenuDesigner();
    QStringList Rows, After;
    qttest::Later(
        [&]
        {
            QWidget* Dialog = nullptr;
            for (QWidget* W : QApplication::topLevelWidgets())
                if (W->objectName() == "frmMenuDesigner" && W->isVisible()) Dialog = W;
            ASSERT_NE(Dialog, nullptr);
            auto* List = Dialog->findChild<QListWidget*>("lstItems");
            ASSERT_NE(List, nullptr);
            for (int I = 0; I < List->count(); ++I)
                Rows << List->item(I)->text();
            List->setCurrentRow(1); // Open...
            QTest::mouseClick(List->viewport(), Qt::LeftButton, {},
                              List->visualItemRect(List->item(1)).center());
            QTest::mouseClick(Dialog->findChild<QPushButton*>("btnInsert"), Qt::LeftButton);
            for (int I = 0; I < List->count(); ++I)
                After << List->item(I)->text();
            QTest::mouseClick(Dialog->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        });
    ASSERT_TRUE(Designer.EditComponent(*Raw->FindComponent("MainMenu1")));
    EXPECT_EQ(Rows, QStringList({"&File", "    &Open...", "    -", "    E&xit", "&Help"}));
    EXPECT_EQ(After, QStringList({"&File", "    (N2)", "    &Open...", "    -", "    E&xit", "&Help"}));
    ASSERT_NE(Raw->FindComponent("N2"), nullptr);
    ASSERT_TRUE(Designer.Undo());
    EXPECT_EQ(Designer.Root()->FindComponent("N2"), nullptr);
}

} // namespace
} // namespace rtl::test

int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
