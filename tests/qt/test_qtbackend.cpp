// The Qt backend driven through real widgets: what the user does reaches the model and its events, what
// the model changes reaches the widgets, and message boxes and modal forms run real event loops.
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <vector>

#include "tests/qt/QtTestSupport.h"
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/qt/QtPeer.h>

using namespace rtl;
using qttest::WidgetOf;

namespace
{

// Creates a control, puts it into Parent and places it in Parent's coordinates. Without an
// explicit Owner the owner is the form Parent sits on, or Parent itself when it has no form, so a
// check box added to a group box is owned by the form but shown inside the box.
template <class C> C* Add(TWinControl& Parent, int L, int T, int W, int H, TComponent* Owner = nullptr)
{
    // The cast gives the two inner branches a common type, TComponent*, which the conditional
    // operator needs because a form pointer and a TWinControl pointer do not have to match.
    auto* Control = new C(Owner                 ? Owner
                          : Parent.ParentForm() ? static_cast<TComponent*>(Parent.ParentForm())
                                                : &Parent);
    Control->SetParent(&Parent);
    Control->SetBounds(L, T, W, H);
    return Control;
}

// Gives the tests below their Form. The plain TEST cases stand outside it because they work
// without a form of their own.
struct QtBackendTest : qttest::TFormFixture
{
};

// Runs one box per message type. MessageDlg blocks until the box is gone, so whatever inspects and
// closes the box has to be set up before the call.
TEST(QtMessageBox, ShowsARealModalBoxWithTheTypesIconAndOneOkButton)
{
    struct TCase
    {
        TMsgDlgType Type;
        QMessageBox::Icon Icon;
    };
    for (const TCase& C : {TCase{TMsgDlgType::mtInformation, QMessageBox::Information},
                           TCase{TMsgDlgType::mtWarning, QMessageBox::Warning},
                           TCase{TMsgDlgType::mtError, QMessageBox::Critical}})
    {
        std::vector<TMessageRecord> Observed;
        // The observer holds a reference to Observed, which lives for one round of the loop. The
        // next round replaces the observer before it opens a box, and the call after the loop
        // removes the last one.
        ASSERT_TRUE(qt::SetMessageObserver([&](const TMessageRecord& R) { Observed.push_back(R); }));
        QString Seen;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        int Buttons = 0;
        // Must come before MessageDlg, which otherwise would wait for a click that nobody makes.
        // The three pointers receive the text, icon and button count of the box.
        qttest::CloseNextMessageBox(&Seen, &Icon, &Buttons);
        EXPECT_EQ(MessageDlg("No errors were detected.", C.Type, mbOK, 0), mrOk);
        EXPECT_EQ(Seen, QStringLiteral("No errors were detected."));
        EXPECT_EQ(Icon, C.Icon);
        EXPECT_EQ(Buttons, 1);
        // Comparing the whole vector also shows that one box is reported once, not twice.
        EXPECT_EQ(Observed, (std::vector<TMessageRecord>{{C.Type, "No errors were detected."}}));
        // Just the last transcript entry is compared, so entries left by earlier boxes do not
        // matter.
        EXPECT_EQ(qt::QtBackend()->Transcript().back(), Observed.back());
    }
    qt::SetMessageObserver(nullptr);
}

TEST_F(QtBackendTest, TypingIntoTheLineEditFiresOnChangePerKeystrokeAndKeepsTextAndCaret)
{
    auto* Edit = Add<TEdit>(*Form, 10, 20, 120, 21);
    std::vector<std::string> Seen;
    // The handler reads the text back from the model, so the recorded strings show that the model
    // is already up to date when OnChange runs.
    Edit->OnChange = [&](TObject*) { Seen.push_back(Edit->Text()); };
    ShowAndActivate(*Form);
    auto* Line = WidgetOf<QLineEdit>(*Edit);
    ASSERT_NE(Line, nullptr);
    EXPECT_EQ(Line->geometry(), QRect(10, 20, 120, 21));

    // Three characters give three events, with the text growing from "a" to "ad" to "ada", and
    // leave the caret behind the last one, at 3.
    QTest::keyClicks(Line, "ada");
    EXPECT_EQ(Seen, (std::vector<std::string>{"a", "ad", "ada"}));
    EXPECT_EQ(Edit->Text(), "ada");
    EXPECT_EQ(Edit->SelStart(), 3);
    // Left moves the caret from 3 to 2, between "d" and the last "a". Backspace then removes the
    // "d", which leaves "aa" with the caret at 1.
    QTest::keyClick(Line, Qt::Key_Left);
    EXPECT_EQ(Edit->SelStart(), 2);
    QTest::keyClick(Line, Qt::Key_Backspace);
    EXPECT_EQ(Edit->Text(), "aa");
    EXPECT_EQ(Edit->SelStart(), 1);

    // The model's own change shows in the widget and fires OnChange once, with no echo.
    Seen.clear();
    // QLineEdit emits textChanged for setText too. If the backend passed that signal back to the
    // model as typing, a second "Grace" would show up in Seen.
    Edit->SetText("Grace");
    EXPECT_EQ(Line->text(), QStringLiteral("Grace"));
    EXPECT_EQ(Seen, (std::vector<std::string>{"Grace"}));
    Edit->SetSelStart(2);
    EXPECT_EQ(Line->cursorPosition(), 2);
}

TEST_F(QtBackendTest, ModelChangesReachTheWidgets)
{
    // The captions and the alignment are set before the form is shown, so the first checks cover
    // the state a new widget starts with; the later ones cover changes to a widget that already
    // exists.
    auto* Box = Add<TGroupBox>(*Form, 0, 0, 200, 100);
    Box->SetCaption("Details");
    auto* Check = Add<TCheckBox>(*Box, 8, 16, 93, 17);
    Check->SetCaption("Allow Zero:");
    auto* Lbl = Add<TLabel>(*Box, 8, 40, 66, 13);
    Lbl->SetCaption("Lower Bound:");
    Lbl->SetAlignment(TAlignment::taRightJustify);
    ShowAndActivate(*Form);

    EXPECT_EQ(WidgetOf<QGroupBox>(*Box)->title(), QStringLiteral("Details"));
    auto* CheckBox = WidgetOf<QCheckBox>(*Check);
    // The check box belongs to the form as a component but must be a child of the group box
    // widget; its geometry of 8, 16 is therefore relative to the box.
    EXPECT_EQ(CheckBox->parentWidget(), WidgetOf<QGroupBox>(*Box));
    EXPECT_EQ(CheckBox->geometry(), QRect(8, 16, 93, 17));
    // Alignment is a set of flags that can hold a vertical part as well, so the test masks out the
    // right-align bit instead of comparing the whole value.
    EXPECT_TRUE(WidgetOf<QLabel>(*Lbl)->alignment() & Qt::AlignRight);

    Check->SetChecked(true);
    EXPECT_TRUE(CheckBox->isChecked());
    Check->SetEnabled(false);
    EXPECT_FALSE(CheckBox->isEnabled());
    Box->SetVisible(false);
    // Only the box was hidden. isVisible is false for the check box because a Qt widget counts as
    // visible only while its ancestors are.
    EXPECT_FALSE(CheckBox->isVisible());
    Box->SetVisible(true);
    Lbl->SetCaption("Upper Bound:");
    EXPECT_EQ(WidgetOf<QLabel>(*Lbl)->text(), QStringLiteral("Upper Bound:"));
    Form->SetCaption("Properties");
    EXPECT_EQ(qt::FormWindow(*Form)->windowTitle(), QStringLiteral("Properties"));
    // A client-aligned control follows the form's client size.
    Box->SetAlign(TAlign::alClient);
    // The alignment overrides the 200 x 100 size the box was added with.
    EXPECT_EQ(WidgetOf<QGroupBox>(*Box)->geometry(), QRect(0, 0, Form->ClientWidth(), Form->ClientHeight()));
}

TEST_F(QtBackendTest, ABitmapButtonShowsTheFirstOfItsGlyphs)
{
    // Two 2 x 1 pictures side by side in one 4 x 1 24-bit bitmap file, stored behind its size.
    std::string File = std::string("BM") + std::string(52, '\0');
    // Writes V as four bytes with the lowest first, the byte order of bitmap headers. For 66 that
    // is 0x42 followed by three zero bytes.
    auto Put32 = [&](std::size_t At, std::uint32_t V)
    {
        for (int I = 0; I < 4; ++I)
            File[At + static_cast<std::size_t>(I)] = static_cast<char>((V >> (8 * I)) & 0xFF);
    };
    // The file size: 14 bytes of file header, 40 of info header and 12 of pixels make 66. The
    // pixels start at 14 + 40 = 54, the value stored next.
    Put32(2, 66);
    Put32(10, 54);
    Put32(14, 40);
    Put32(18, 4);
    Put32(22, 1);
    // The plane count and, below, the bits per pixel are 16-bit fields whose values fit the low
    // byte; the high bytes stay zero from the initial fill.
    File[26] = 1;
    File[28] = 24;
    // One row of 4 pixels at 3 bytes each is 12 bytes. Bitmap rows are padded to a multiple of
    // four, and 12 already is one, so no padding follows.
    File += std::string(12, '\x40');
    // The size prefix takes four bytes, lowest first. Setting the first byte is enough for 66; a
    // file of 256 bytes or more would need the others too.
    std::string Data(4, '\0');
    Data[0] = static_cast<char>(File.size());
    auto* Button = Add<TBitBtn>(*Form, 10, 10, 90, 25);
    Button->SetCaption("OK");
    Button->SetNumGlyphs(2);
    ShowAndActivate(*Form);
    auto* Widget = WidgetOf<QPushButton>(*Button);
    ASSERT_NE(Widget, nullptr);
    EXPECT_TRUE(Widget->icon().isNull());
    // The glyph arrives while the button is on screen, so the icon has to appear without the form
    // being shown again. With two glyphs in a picture 4 wide, the icon is 4 / 2 = 2 wide.
    Button->Glyph().SetData(Data + File);
    ASSERT_FALSE(Widget->icon().isNull());
    EXPECT_EQ(Widget->iconSize(), QSize(2, 1));
    // The shown button follows a change of the count: one picture the whole width.
    Button->SetNumGlyphs(1);
    EXPECT_EQ(Widget->iconSize(), QSize(4, 1));
    Button->SetNumGlyphs(4);
    EXPECT_EQ(Widget->iconSize(), QSize(1, 1));
}

TEST_F(QtBackendTest, ControlsAddedToAShownFormGetWidgetsAndDestroyedOnesLoseThem)
{
    ShowAndActivate(*Form);
    auto* Late = Add<TButton>(*Form, 30, 40, 75, 25);
    Late->SetCaption("&Add");
    // A QPointer becomes null when its object is destroyed, so the last check can look at it after
    // the delete without touching freed memory.
    QPointer<QPushButton> Button = WidgetOf<QPushButton>(*Late);
    ASSERT_FALSE(Button.isNull());
    EXPECT_EQ(Button->parentWidget(), qt::FormWindow(*Form));
    EXPECT_EQ(Button->geometry(), QRect(30, 40, 75, 25));
    EXPECT_TRUE(Button->isVisible());
    delete Late;
    // The check waits for Settle, so it does not require the widget to be gone the moment delete
    // returns.
    qttest::Settle();
    EXPECT_TRUE(Button.isNull());
}

TEST(QtFont, TheMissingDesignFontBecomesASansSerifThatFitsTheDesignedRoom)
{
    TFont Design; // "MS Sans Serif", height -11
    const QFont F = qt::QtFont(Design);
    // The limits below describe the substitute font. With the real font installed there is no
    // substitution to measure, so the test is skipped.
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        GTEST_SKIP() << "the design font is installed";
    // The substitute may be smaller than the designed 11 pixels to make the text fit, but not
    // below 8, and the sample label must fit in 80 pixels.
    EXPECT_LE(F.pixelSize(), 11);
    EXPECT_GE(F.pixelSize(), 8);
    EXPECT_LE(QFontMetrics(F).horizontalAdvance(QStringLiteral("Minimum Length:")), 80);
    Design.SetStyle(fsBold | fsItalic);
    // Twice the default height. The test asks for a larger size rather than exactly double,
    // because the substitute's scaling may differ from the nominal height.
    Design.SetHeight(-22);
    const QFont Big = qt::QtFont(Design);
    EXPECT_TRUE(Big.bold());
    EXPECT_TRUE(Big.italic());
    EXPECT_GT(Big.pixelSize(), F.pixelSize());
}

// Changes the environment of the whole process, so the old values are saved first and put back
// before the backend is asked for again.
TEST(QtDisplay, AvailableWhenAPlatformOrADisplayIsNamed)
{
    struct TCase
    {
        const char* Platform;
        const char* Display;
        const char* Wayland;
        bool Available;
    };
    // qgetenv returns a null array for a variable that is not set and an empty one for a variable
    // set to nothing. The restore loop relies on that difference to unset or set each name.
    const QByteArray Saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
    const char* Names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    // The first case names nothing and expects no display; the other three name one variable each
    // and show that any single one is enough.
    for (const TCase& C : {TCase{"", "", "", false}, TCase{"offscreen", "", "", true},
                           TCase{"", ":0", "", true}, TCase{"", "", "wayland-0", true}})
    {
        const char* Values[] = {C.Platform, C.Display, C.Wayland};
        // Both branches act on the variable, setting or removing it, so a value from the previous
        // case cannot carry over into the next.
        for (int I = 0; I < 3; ++I)
            if (*Values[I])
                qputenv(Names[I], Values[I]);
            else
                qunsetenv(Names[I]);
        // EXPECT rather than ASSERT matters here: a failed ASSERT would leave the function before
        // the saved environment is restored.
        EXPECT_EQ(qt::DisplayAvailable(), C.Available) << C.Platform << "|" << C.Display << "|" << C.Wayland;
    }
    for (int I = 0; I < 3; ++I)
        if (Saved[I].isNull())
            qunsetenv(Names[I]);
        else
            qputenv(Names[I], Saved[I]);
    // Installing again while the Qt backend is active keeps it.
    int Argc = 0;
    ASSERT_TRUE(qt::InstallQtBackend(Argc, nullptr));
    EXPECT_NE(qt::QtBackend(), nullptr);
}

TEST_F(QtBackendTest, ClicksAndTogglesOnRealButtonsReachTheModel)
{
    auto* Button = Add<TButton>(*Form, 8, 8, 75, 25);
    Button->SetCaption("Evaluate");
    auto* Check = Add<TCheckBox>(*Form, 8, 40, 93, 17);
    auto* R1 = Add<TRadioButton>(*Form, 8, 60, 93, 17);
    auto* R2 = Add<TRadioButton>(*Form, 8, 80, 93, 17);
    auto* Group = Add<TRadioGroup>(*Form, 120, 0, 180, 83);
    Group->Items().Add("Text");
    Group->Items().Add("Date and Time");
    Group->Items().Add("Date");
    Group->Items().Add("Time");
    Group->SetColumns(2);
    int Clicks = 0;
    int GroupClicks = 0;
    Button->OnClick = [&](TObject*) { ++Clicks; };
    Group->OnClick = [&](TObject*) { ++GroupClicks; };
    ShowAndActivate(*Form);

    QTest::mouseClick(WidgetOf<QPushButton>(*Button), Qt::LeftButton);
    EXPECT_EQ(Clicks, 1);
    QTest::mouseClick(WidgetOf<QCheckBox>(*Check), Qt::LeftButton);
    EXPECT_TRUE(Check->Checked());
    QTest::mouseClick(WidgetOf<QCheckBox>(*Check), Qt::LeftButton);
    EXPECT_FALSE(Check->Checked());

    // Checking R2 must clear R1 in the model and in its widget, so both sides are tested after the
    // two clicks.
    QTest::mouseClick(WidgetOf<QRadioButton>(*R1), Qt::LeftButton);
    QTest::mouseClick(WidgetOf<QRadioButton>(*R2), Qt::LeftButton);
    EXPECT_FALSE(R1->Checked());
    EXPECT_TRUE(R2->Checked());
    EXPECT_FALSE(WidgetOf<QRadioButton>(*R1)->isChecked());
    // Clicking a checked radio button leaves it checked, as the model says.
    QTest::mouseClick(WidgetOf<QRadioButton>(*R2), Qt::LeftButton);
    EXPECT_TRUE(WidgetOf<QRadioButton>(*R2)->isChecked());

    // The radio group's buttons sit in two columns, items filling the first column first.
    auto Buttons = WidgetOf<QGroupBox>(*Group)->findChildren<QRadioButton*>();
    // Buttons are addressed by item index from here on. Four items in two columns make two rows: 0
    // and 1 share the left column, 2 and 3 the right, and 0 and 2 the top row.
    ASSERT_EQ(Buttons.size(), 4);
    EXPECT_EQ(Buttons[0]->x(), Buttons[1]->x());
    EXPECT_GT(Buttons[2]->x(), Buttons[0]->x());
    EXPECT_EQ(Buttons[2]->y(), Buttons[0]->y());
    QTest::mouseClick(Buttons[3], Qt::LeftButton);
    EXPECT_EQ(Group->ItemIndex(), 3);
    EXPECT_EQ(GroupClicks, 1);
    // The opposite direction: a choice made in the model must check the new button and clear the
    // one the user clicked.
    Group->SetItemIndex(1);
    EXPECT_TRUE(Buttons[1]->isChecked());
    EXPECT_FALSE(Buttons[3]->isChecked());
}

TEST_F(QtBackendTest, ListBoxPicksDoubleClicksAndKeyReleasesWithClassicKeyCodes)
{
    auto* List = Add<TListBox>(*Form, 2, 15, 144, 187);
    // Sorting is switched on before the items are added, so "chkAgree" ends up in row 0 although
    // it was added second.
    List->SetSorted(true);
    List->Items().Add("edtName : TEdit");
    List->Items().Add("chkAgree : TCheckBox");
    int Clicks = 0;
    int DblClicks = 0;
    std::vector<Word> Keys;
    List->OnClick = [&](TObject*) { ++Clicks; };
    List->OnDblClick = [&](TObject*) { ++DblClicks; };
    List->OnKeyUp = [&](TObject*, Word& Key, TShiftState) { Keys.push_back(Key); };
    ShowAndActivate(*Form);
    auto* Widget = WidgetOf<QListWidget>(*List);
    ASSERT_EQ(Widget->count(), 2);
    EXPECT_EQ(Widget->item(0)->text(), QStringLiteral("chkAgree : TCheckBox"));

    // visualItemRect is given in viewport coordinates, which is why the clicks go to the viewport
    // and not to the list widget itself.
    const QPoint Second = Widget->visualItemRect(Widget->item(1)).center();
    QTest::mouseClick(Widget->viewport(), Qt::LeftButton, {}, Second);
    EXPECT_EQ(List->ItemIndex(), 1);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Widget->item(1)->isSelected());
    QTest::mouseDClick(Widget->viewport(), Qt::LeftButton, {}, Second);
    EXPECT_EQ(DblClicks, 1);

    QTest::keyClick(Widget, Qt::Key_Up);
    EXPECT_EQ(List->ItemIndex(), 0);
    for (Qt::Key K : {Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(Widget, K);
    // The first entry comes from the arrow key used to move the selection above. The handler must
    // see VK_ codes, not Qt::Key values.
    EXPECT_EQ(Keys, (std::vector<Word>{VK_UP, VK_DELETE, VK_INSERT, VK_RETURN, VK_ESCAPE}));

    // Items added by the program appear in their sorted place; the selection stays with its item.
    List->Items().Add("cmbSeverity : TComboBox");
    ASSERT_EQ(Widget->count(), 3);
    // "cmb" sorts after "chk" and before "edt", so the new item lands in row 1 and the selected
    // row 0 keeps its index.
    EXPECT_EQ(Widget->item(1)->text(), QStringLiteral("cmbSeverity : TComboBox"));
    EXPECT_EQ(List->ItemIndex(), 0);
    EXPECT_TRUE(Widget->item(0)->isSelected());
}

TEST_F(QtBackendTest, ComboBoxesChooseAndTypeAndSpinEditsStep)
{
    auto* Severity = Add<TComboBox>(*Form, 80, 32, 145, 21);
    // This style allows picking but no typing and must give a combo box that is not editable.
    // Format keeps its default style and is expected to be editable.
    Severity->SetStyle(TComboBoxStyle::csDropDownList);
    for (const char* S : {"None ", "Warning", "Error"})
        Severity->Items().Add(S);
    auto* Format = Add<TComboBox>(*Form, 80, 60, 145, 21);
    for (const char* S : {"System Default", "yyyy/mm/dd"})
        Format->Items().Add(S);
    Format->SetText("System Default");
    auto* Spin = Add<TSpinEdit>(*Form, 80, 90, 61, 22);
    Spin->SetMinValue(0);
    Spin->SetMaxValue(100);
    Spin->SetValue(2);
    int SeverityChanges = 0;
    std::vector<std::string> FormatTexts;
    Severity->OnChange = [&](TObject*) { ++SeverityChanges; };
    Format->OnChange = [&](TObject*) { FormatTexts.push_back(Format->Text()); };
    ShowAndActivate(*Form);

    auto* List = WidgetOf<QComboBox>(*Severity);
    EXPECT_FALSE(List->isEditable());
    List->setFocus();
    // Nothing is chosen at first, so the first Down selects item 0 and the second item 1, with one
    // OnChange for each.
    QTest::keyClick(List, Qt::Key_Down);
    EXPECT_EQ(Severity->ItemIndex(), 0);
    QTest::keyClick(List, Qt::Key_Down);
    EXPECT_EQ(Severity->ItemIndex(), 1);
    EXPECT_EQ(SeverityChanges, 2);
    Severity->SetItemIndex(2);
    EXPECT_EQ(List->currentText(), QStringLiteral("Error"));
    // The count stays at 2: choosing an item from the program does not fire OnChange, unlike
    // SetText on an edit.
    EXPECT_EQ(SeverityChanges, 2);

    auto* Editable = WidgetOf<QComboBox>(*Format);
    ASSERT_TRUE(Editable->isEditable());
    EXPECT_EQ(Editable->currentText(), QStringLiteral("System Default"));
    // With the old text selected, the first typed character replaces it. Neither item starts with
    // "d", so the combo box's inline completion adds nothing to the recorded texts.
    Editable->lineEdit()->selectAll();
    QTest::keyClicks(Editable->lineEdit(), "d/m");
    EXPECT_EQ(FormatTexts, (std::vector<std::string>{"d", "d/", "d/m"}));
    // The typed text "d/m" matches no item, so no item is chosen any more.
    EXPECT_EQ(Format->ItemIndex(), -1);

    auto* SpinBox = qobject_cast<QSpinBox*>(qt::ControlWidget(*Spin));
    ASSERT_NE(SpinBox, nullptr);
    // Steps the value from 2 to 3 without a key press; the Up key below then takes it to 4. The
    // model and the displayed text are both compared after each step.
    SpinBox->stepUp();
    EXPECT_EQ(Spin->Value(), 3);
    EXPECT_EQ(SpinBox->text(), QStringLiteral("3"));
    SpinBox->setFocus();
    QTest::keyClick(SpinBox, Qt::Key_Up);
    EXPECT_EQ(Spin->Value(), 4);
    EXPECT_EQ(SpinBox->text(), QStringLiteral("4"));
}

TEST_F(QtBackendTest, FocusMovesFireOnExitAndOnEnterAndTheRichEditKeepsItsCaret)
{
    auto* Expr = Add<TRichEdit>(*Form, 2, 15, 300, 62);
    Expr->SetText("a and b");
    auto* Message = Add<TEdit>(*Form, 2, 80, 300, 21);
    std::vector<std::string> Events;
    Expr->OnEnter = [&](TObject*) { Events.push_back("enter expr"); };
    Expr->OnExit = [&](TObject*) { Events.push_back("exit expr"); };
    Message->OnEnter = [&](TObject*) { Events.push_back("enter message"); };
    ShowAndActivate(*Form);
    // Showing the form gives Expr the focus, which may already have logged an event. Clearing here
    // leaves just the changes the test causes.
    Events.clear();

    auto* Text = qobject_cast<QPlainTextEdit*>(qt::ControlWidget(*Expr));
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->toPlainText(), QStringLiteral("a and b"));
    Text->setFocus();
    // End puts the caret behind the 7 characters of "a and b"; typing 5 more moves it to 12.
    QTest::keyClick(Text, Qt::Key_End);
    QTest::keyClicks(Text, " or c");
    EXPECT_EQ(Expr->Text(), "a and b or c");
    EXPECT_EQ(Expr->SelStart(), 12);
    QTest::keyClick(Text, Qt::Key_Home);
    EXPECT_EQ(Expr->SelStart(), 0);
    WidgetOf<QLineEdit>(*Message)->setFocus();
    // The expression box had the focus since the form was shown (first in tab order).
    EXPECT_EQ(Events, (std::vector<std::string>{"exit expr", "enter message"}));
    EXPECT_EQ(Form->ActiveControl(), Message);
    // The program moves the caret; the widget follows.
    Expr->SetSelStart(5);
    EXPECT_EQ(Text->textCursor().position(), 5);
    // A handler that moves the focus in the model moves the real focus too.
    auto* Insert = Add<TButton>(*Form, 2, 110, 100, 17);
    Insert->OnClick = [&](TObject*) { Expr->SetFocus(); };
    // The handler sends the focus to Expr during the button's click. The checks follow Settle, so
    // they test where the focus finally rests, not where it passes through.
    QTest::mouseClick(WidgetOf<QPushButton>(*Insert), Qt::LeftButton);
    qttest::Settle();
    EXPECT_EQ(Form->ActiveControl(), Expr);
    EXPECT_TRUE(Text->hasFocus());
    // Lines break with CR LF in the model.
    Text->setFocus();
    QTest::keyClick(Text, Qt::Key_End);
    QTest::keyClick(Text, Qt::Key_Return);
    QTest::keyClicks(Text, "x");
    EXPECT_EQ(Expr->Text(), "a and b or c\r\nx");
    EXPECT_EQ(Expr->Lines().Count(), 2);
    // 12 characters, 2 for CR LF and 1 for "x" make 15. The widget counts a line break as one
    // position and would say 14, so the caret has to be converted between the two.
    EXPECT_EQ(Expr->SelStart(), 15);
}

TEST_F(QtBackendTest, TheTabKeyFollowsTheModelsTabOrder)
{
    auto* First = Add<TEdit>(*Form, 8, 8, 100, 21);
    auto* Second = Add<TEdit>(*Form, 8, 40, 100, 21);
    auto* Third = Add<TEdit>(*Form, 8, 72, 100, 21);
    // Moves Third to the front, making the order Third, First, Second. Third therefore starts with
    // the focus, and Tab goes on to First.
    Third->SetTabOrder(0);
    Second->SetTabStop(false);
    ShowAndActivate(*Form);
    EXPECT_EQ(Form->ActiveControl(), Third);
    EXPECT_TRUE(WidgetOf<QLineEdit>(*Third)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Form->ActiveControl(), First);
}

TEST_F(QtBackendTest, TheCloseButtonAsksOnCloseQueryAndRunsOnClose)
{
    bool Allow = false;
    int Queries = 0;
    int Closes = 0;
    // Allow is captured by reference, so the same handler refuses the first close and permits the
    // second.
    Form->OnCloseQuery = [&](TObject*, bool& CanClose)
    {
        ++Queries;
        CanClose = Allow;
    };
    Form->OnClose = [&](TObject*, TCloseAction&) { ++Closes; };
    ShowAndActivate(*Form);
    QWidget* Window = qt::FormWindow(*Form);

    qttest::UserClose(Window);
    qttest::Settle();
    EXPECT_EQ(Queries, 1);
    EXPECT_EQ(Closes, 0);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Form->Visible());

    Allow = true;
    qttest::UserClose(Window);
    qttest::Settle();
    // OnClose runs just for the permitted close. The handler leaves the close action alone and the
    // form is hidden, not freed, so Window and Form can still be read here.
    EXPECT_EQ(Closes, 1);
    EXPECT_FALSE(Window->isVisible());
    EXPECT_FALSE(Form->Visible());
}

// QApplication::quit closes every window as closeAllWindows does; a window that refused would cancel the
// quit. The program's close is obeyed without asking the form.
TEST_F(QtBackendTest, TheProgramClosingAllWindowsClosesTheFormWithoutAskingIt)
{
    int Queries = 0;
    Form->OnCloseQuery = [&](TObject*, bool& CanClose)
    {
        ++Queries;
        // Refusing makes the test strict: a form that was asked would raise the count and also
        // stay open.
        CanClose = false;
    };
    ShowAndActivate(*Form);
    QWidget* Window = qt::FormWindow(*Form);
    QApplication::closeAllWindows();
    qttest::Settle();
    EXPECT_EQ(Queries, 0);
    EXPECT_FALSE(Window->isVisible());
    EXPECT_FALSE(Form->Visible());
    // Shown again, the user's close button still asks.
    ShowAndActivate(*Form);
    // UserClose reports false because the form refuses. An earlier close by the program must not
    // leave the form closing unasked once it is shown again.
    EXPECT_FALSE(qttest::UserClose(qt::FormWindow(*Form)));
    qttest::Settle();
    EXPECT_EQ(Queries, 1);
    EXPECT_TRUE(Form->Visible());
}

TEST_F(QtBackendTest, ShowModalRunsANestedLoopUntilTheFormClosesAndAMessageFromAHandlerIsSeen)
{
    auto* Ok = Add<TButton>(*Form, 8, 8, 75, 25);
    Ok->SetModalResult(mrOk);
    auto* Check = Add<TButton>(*Form, 8, 40, 75, 25);
    Check->OnClick = [](TObject*)
    { MessageDlg("The lower boundary is not a valid integer!", TMsgDlgType::mtError, mbOK, 0); };
    QString Seen;
    // ShowModal does not return until the form closes, so the user's actions are queued beforehand
    // and run inside its loop.
    qttest::Later(
        [&]
        {
            ASSERT_TRUE(Form->Modal());
            // Clicking Check opens a message box that blocks inside the handler, a loop within the
            // modal loop, so its closing must be arranged before the click.
            qttest::CloseNextMessageBox(&Seen);
            QTest::mouseClick(WidgetOf<QPushButton>(*Check), Qt::LeftButton);
            EXPECT_TRUE(Form->Visible()); // the box closed, the form is still open
            // Ok has no OnClick handler; its modal result alone ends ShowModal, which then returns
            // mrOk.
            QTest::mouseClick(WidgetOf<QPushButton>(*Ok), Qt::LeftButton);
        });
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_EQ(Seen, QStringLiteral("The lower boundary is not a valid integer!"));
    EXPECT_FALSE(qt::FormWindow(*Form)->isVisible());
}

TEST_F(QtBackendTest, AModelessFormOpenedFromAModalOneStaysUsableWhileOlderWindowsAreBlocked)
{
    // Has no owner component, so the unique_ptr frees it. It is shown before the modal form, which
    // makes it one of the windows to be blocked.
    auto Older = std::make_unique<TForm>(nullptr);
    auto* OlderButton = Add<TButton>(*Older, 8, 8, 75, 25);
    int OlderClicks = 0;
    OlderButton->OnClick = [&](TObject*) { ++OlderClicks; };
    Older->Show();

    // The picker is owned by the modal form and shown without blocking.
    auto* Picker = new TForm(Form.get());
    auto* Pick = Add<TButton>(*Picker, 8, 8, 75, 25);
    int PickClicks = 0;
    Pick->OnClick = [&](TObject*) { ++PickClicks; };
    auto* Open = Add<TButton>(*Form, 8, 8, 75, 25);
    Open->OnClick = [&](TObject*) { Picker->Show(); };

    qttest::Later(
        [&]
        {
            QTest::mouseClick(WidgetOf<QPushButton>(*Open), Qt::LeftButton);
            ASSERT_TRUE(Picker->Visible());
            QTest::mouseClick(WidgetOf<QPushButton>(*Pick), Qt::LeftButton);
            // This click must be swallowed, since the older window is blocked while the form is
            // modal.
            QTest::mouseClick(WidgetOf<QPushButton>(*OlderButton), Qt::LeftButton);
            qttest::UserClose(qt::FormWindow(*Form));
        });
    // Closing the modal form by its window, without a button, gives mrCancel.
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_EQ(PickClicks, 1);
    EXPECT_EQ(OlderClicks, 0);
    // Once the modal form is gone the older window works again.
    QTest::mouseClick(WidgetOf<QPushButton>(*OlderButton), Qt::LeftButton);
    // A total of exactly 1 also shows that the click made during the modal loop was dropped, not
    // delivered late.
    EXPECT_EQ(OlderClicks, 1);
}

TEST_F(QtBackendTest, ARightClickOpensThePopupMenuAndRunsTheChosenAction)
{
    auto* List = Add<TListBox>(*Form, 0, 0, 144, 187);
    auto* Actions = new TActionList(Form.get());
    auto* Remove = new TAction(Form.get());
    Remove->SetActionList(Actions);
    Remove->SetCaption("&Remove Component");
    int Removed = 0;
    Remove->OnExecute = [&](TObject*) { ++Removed; };
    auto* Popup = new TPopupMenu(Form.get());
    auto* Item = new TMenuItem(Form.get());
    // The item takes its caption and its effect from the action, so the text read from the QMenu
    // and the Removed count both test that link.
    Item->SetAction(Remove);
    Popup->Items().Add(Item);
    List->SetPopupMenu(Popup);
    ShowAndActivate(*Form);

    QString Shown;
    // Queued before the event is sent: the checks directly after sendEvent expect the menu to have
    // been opened, used and closed by then.
    qttest::Later(
        [&]
        {
            auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(Menu, nullptr);
            ASSERT_EQ(Menu->actions().size(), 1);
            QAction* Action = Menu->actions()[0];
            Shown = Action->text();
            // A QAction is not a widget, so the click goes to the menu at the centre of the
            // rectangle the action occupies.
            QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(Action).center());
        },
        50);
    auto* Viewport = WidgetOf<QListWidget>(*List)->viewport();
    // The event carries its position twice, relative to the viewport and on the screen. It is sent
    // to the viewport, yet PopupComponent must name the list box that owns the menu.
    QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(10, 10), Viewport->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(Viewport, &Event);
    EXPECT_EQ(Shown, QStringLiteral("&Remove Component"));
    EXPECT_EQ(Removed, 1);
    EXPECT_EQ(Popup->PopupComponent(), List);
}

TEST_F(QtBackendTest, DraggingTheSplitterResizesTheNeighbourThroughTheModel)
{
    Form->SetClientWidth(405);
    auto* List = Add<TListBox>(*Form, 0, 0, 144, 100);
    List->SetAlign(TAlign::alClient);
    auto* Details = Add<TGroupBox>(*Form, 149, 0, 254, 100);
    Details->SetAlign(TAlign::alRight);
    auto* Splitter = Add<TSplitter>(*Form, 146, 0, 3, 100);
    // Both controls align right, with the splitter to the left of Details. Their widths of 254 and
    // 3 leave 405 - 257 = 148 for the list.
    Splitter->SetAlign(TAlign::alRight);
    ShowAndActivate(*Form);
    QWidget* Bar = qt::ControlWidget(*Splitter);
    ASSERT_EQ(Splitter->ResizedControl(), Details);
    const int Before = Details->Width();

    QTest::mousePress(Bar, Qt::LeftButton, {}, QPoint(1, 10));
    // From x = 1 to x = -19 is 20 pixels to the left, which widens Details by 20, from 254 to 274,
    // and narrows the list to 128.
    QTest::mouseMove(Bar, QPoint(-19, 10));
    // The bar has moved with the model; the mouse is at its old place on the bar.
    QTest::mouseRelease(Bar, Qt::LeftButton, {}, QPoint(1, 10));
    EXPECT_EQ(Details->Width(), Before + 20);
    EXPECT_EQ(qt::ControlWidget(*Details)->width(), Before + 20);
    EXPECT_EQ(qt::ControlWidget(*List)->width(), List->Width());
    // The three widths must still fill the client area, so what Details gained was taken from the
    // list.
    EXPECT_EQ(List->Width() + Splitter->Width() + Details->Width(), 405);
}

TEST_F(QtBackendTest, AFormFreedByItsCloseActionTakesItsWindowWithIt)
{
    // Has no owner and is not deleted by the test: the close action frees it.
    auto* Picker = new TForm(nullptr);
    auto* List = Add<TListBox>(*Picker, 0, 0, 131, 183);
    List->OnKeyUp = [Picker](TObject*, Word& Key, TShiftState)
    {
        // The form is closed from a key handler of its own list box, so the list and its widget
        // are still in use while the close is under way.
        if (Key == VK_ESCAPE) Picker->Close();
    };
    Picker->OnClose = [](TObject*, TCloseAction& Action) { Action = TCloseAction::caFree; };
    bool Destroyed = false;
    ShowAndActivate(*Picker);
    // The window's end is observed in two ways, by this pointer turning null and by the destroyed
    // signal, because the raw pointer could not be examined afterwards.
    QPointer<QWidget> Window = qt::FormWindow(*Picker);
    QObject::connect(Window, &QObject::destroyed, [&] { Destroyed = true; });
    QTest::keyClick(WidgetOf<QListWidget>(*List), Qt::Key_Escape);
    qttest::Settle();
    EXPECT_TRUE(Destroyed);
    EXPECT_TRUE(Window.isNull());
    // Picker is dangling by now; its address is compared with the remaining forms but not
    // dereferenced.
    for (int I = 0; I < Screen().FormCount(); ++I)
        EXPECT_NE(Screen().Forms(I), Picker);
}

} // namespace

int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
