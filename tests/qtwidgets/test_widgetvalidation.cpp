/*
 * Runs a validator read from form text against ordinary Qt widgets. TWindow holds both sides: the
 * form with its TKorvane, and a widget tree whose object names match the component names in the
 * rules. TWidgetValidation joins them, Validate runs the rules, and the tests then read the
 * collected message boxes, the report per rule and the values written back to the widgets.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/qtwidgets/WidgetValidation.h>

#include "WidgetTestMain.h"

namespace korvane::qtwidgets
{
namespace
{

// The validator alone in a form file, as an application keeps its rules.
const char* const Rules = R"(object Form1: TForm
  object Korvane1: TKorvane
    Expression = ''
    Component = (
      'edtName;TEdit;Name;2;0;;2;3;'
      'edtAge;TEdit;Age;2;5;0;0;18;120;'
      'memNotes;TMemo;Notes;2;0;;1;0;'
      'dtpBirth;TDateEdit;Birth;1;2;dd/mm/yyyy;/;01/01/1900;01/01/2010;'
      'spnBudget;TSpinEdit;Budget;2;4;0;0;2;1;100000;'
      'cmbCountry;TComboBox;Country;2;6;'
      'chkAgree;TCheckBox;chkAgree;2;6;'
      'rbEmail;TRadioButton;rbEmail;2;6;'
      'rbPhone;TRadioButton;rbPhone;2;6;'
      'edtHidden;TEdit;Hidden;2;0;;5;0;'
      'edtMissing;TEdit;Missing;2;0;;5;0;')
  end
end
)";

// The object name is what ties a widget to its rule, so it must equal the rule's first field. The
// first widget gives the parent its layout and later ones share it.
template <class W> W* Add(QWidget& Parent, const char* Name)
{
    auto* Widget = new W(&Parent);
    Widget->setObjectName(Name);
    if (!Parent.layout()) new QVBoxLayout(&Parent);
    Parent.layout()->addWidget(Widget);
    return Widget;
}

// A window of the application's own widgets, every one filled in badly, and the rules for them.
struct TWindow
{
    // Owns the component tree read from the rules; Korvane below only points into it.
    std::unique_ptr<rtl::TComponent> Form;
    TKorvane* Korvane = nullptr;
    TCollectingPresenter Boxes;
    // The widgets below are children of this one and are deleted with it, so their pointers own
    // nothing.
    QWidget Root;
    QLineEdit* edtName;
    QLineEdit* edtAge;
    QPlainTextEdit* memNotes;
    QDateEdit* dtpBirth;
    QDoubleSpinBox* spnBudget;
    QComboBox* cmbCountry;
    QCheckBox* chkAgree;
    QLineEdit* edtHidden;
    QRadioButton* rbEmail;
    QRadioButton* rbPhone;

    TWindow()
    {
        // Both registrations must come before the text is read, because the reader can only create
        // classes it knows by name.
        rtl::RegisterPlatformClasses();
        RegisterValidationClasses();
        Form = rtl::ReadComponentText(Rules);
        Korvane = dynamic_cast<TKorvane*>(Form->FindComponent("Korvane1"));
        // Messages now land in Boxes, where the tests can read them, and no dialog waits for an
        // answer.
        Korvane->SetPresenter(&Boxes);
        edtName = Add<QLineEdit>(Root, "edtName");
        edtAge = Add<QLineEdit>(Root, "edtAge");
        memNotes = Add<QPlainTextEdit>(Root, "memNotes");
        dtpBirth = Add<QDateEdit>(Root, "dtpBirth");
        spnBudget = Add<QDoubleSpinBox>(Root, "spnBudget");
        cmbCountry = Add<QComboBox>(Root, "cmbCountry");
        chkAgree = Add<QCheckBox>(Root, "chkAgree");
        edtHidden = Add<QLineEdit>(Root, "edtHidden");
        // Root is never shown, so it is the explicit hide that sets this field apart from the
        // others.
        edtHidden->hide();
        // Ticked both, in groups of their own: one stand-in must not untick the other.
        rbEmail = Add<QRadioButton>(*Add<QGroupBox>(Root, "grpEmail"), "rbEmail");
        rbPhone = Add<QRadioButton>(*Add<QGroupBox>(Root, "grpPhone"), "rbPhone");
        rbEmail->setChecked(true);
        rbPhone->setChecked(true);
        edtName->setText("aDA lovelace");
        edtAge->setText("17");
        dtpBirth->setDate(QDate(2015, 6, 1));
        // Range and decimals come before the value. A new spin box stops at 99.99 and keeps two
        // decimals, so it would round 12.126 to 12.13 itself and the rewrite could not be seen.
        spnBudget->setRange(0, 1000);
        spnBudget->setDecimals(3);
        spnBudget->setValue(12.126);
        cmbCountry->addItems({"France", "Germany"});
        // Adding items to an empty combo box selects the first one; -1 goes back to no choice,
        // which the rule must report.
        cmbCountry->setCurrentIndex(-1);
    }
    // Boxes is destroyed before Form, as members go in reverse order, so the validator must let go
    // of the presenter while both still exist.
    ~TWindow() { Korvane->SetPresenter(nullptr); }
    // Finds a rule's report by component name. An unknown name throws, so a mistyped one fails the
    // test instead of comparing nothing.
    const TRuleReport& Rule(const std::string& Name) const
    {
        for (const TRuleReport& R : Korvane->LastReport().Rules)
            if (R.Name == Name) return R;
        throw std::out_of_range(Name);
    }
};

TEST(WidgetValidation, ChecksTheWidgetsAsTheirStandInsAndWritesTheRewritesBack)
{
    TWindow W;
    TWidgetValidation Binding(*W.Korvane, &W.Root);
    EXPECT_FALSE(Binding.Validate(TSeverity::svWarning));

    // One error box, the messages in the widgets' order; the date is shown in the rule's format.
    ASSERT_EQ(W.Boxes.Boxes.size(), 2u);
    // Birth is the one rule with 1 in its fourth field where the others have 2, so its message
    // comes in a warning box of its own, ahead of the errors.
    EXPECT_EQ(W.Boxes.Boxes[0].DlgType, rtl::TMsgDlgType::mtWarning);
    EXPECT_EQ(W.Boxes.Boxes[0].Text, "The value 01/06/2015 for Birth is greater than the maximum value of "
                                     "01/01/2010.\r\n");
    EXPECT_EQ(W.Boxes.Boxes[1].DlgType, rtl::TMsgDlgType::mtError);
    EXPECT_EQ(W.Boxes.Boxes[1].Text, "The value 17 for Age is less than the minimum value of 18.\r\n"
                                     "The field Notes expects text with a minimum length of 1 characters.\r\n"
                                     "A value for cmbCountry should be chosen from the list.\r\n");

    // The case conversion and the decimals are back in the widgets.
    EXPECT_EQ(W.edtName->text(), "Ada lovelace");
    // 12.126 is rounded to two decimals, although the widget itself could keep three.
    EXPECT_DOUBLE_EQ(W.spnBudget->value(), 12.13);
    EXPECT_EQ(W.Rule("chkAgree").Outcome, TRuleOutcome::roFailed); // silently
    EXPECT_EQ(W.Rule("rbEmail").Outcome, TRuleOutcome::roPassed);
    EXPECT_EQ(W.Rule("rbPhone").Outcome, TRuleOutcome::roPassed);
    // A hidden widget and an absent one are told apart, and neither adds a message to the boxes.
    EXPECT_EQ(W.Rule("edtHidden").Outcome, TRuleOutcome::roCannotFocus);
    EXPECT_EQ(W.Rule("edtMissing").Outcome, TRuleOutcome::roNoControl);
    EXPECT_EQ(Binding.BoundWidget("edtAge"), W.edtAge);
    EXPECT_EQ(Binding.BoundWidget("edtMissing"), nullptr);
}

TEST(WidgetValidation, PassesOnceFilledInAndBindsWidgetsMadeAfterIt)
{
    TWindow W;
    TWidgetValidation Binding(*W.Korvane, &W.Root);
    W.edtAge->setText("42");
    W.memNotes->setPlainText("first\nsecond");
    W.dtpBirth->setDate(QDate(1990, 3, 4));
    W.cmbCountry->setCurrentIndex(1);
    W.chkAgree->setChecked(true);
    // Added after the binding was made, so it passes only if Validate looks for widgets again. Its
    // text "there" has exactly the five characters the rule demands.
    auto* Missing = Add<QLineEdit>(W.Root, "edtMissing");
    Missing->setText("there");
    EXPECT_TRUE(Binding.Validate(TSeverity::svWarning));
    EXPECT_TRUE(W.Boxes.Boxes.empty());
    EXPECT_EQ(W.Rule("edtMissing").Outcome, TRuleOutcome::roPassed);
    EXPECT_EQ(Binding.BoundWidget("edtMissing"), Missing);
    // The rule sees the line break as CR LF, while the widget keeps its single LF.
    EXPECT_EQ(W.Rule("memNotes").TextBefore, "first\r\nsecond");
    EXPECT_EQ(W.memNotes->toPlainText(), "first\nsecond");
}

TEST(WidgetValidation, RefusesAValidatorWithoutAFormAndTurnsOnTheHeadlessWarning)
{
    // A null owner means there is no form around the validator, and the constructor refuses that
    // with an exception.
    TKorvane Alone(nullptr);
    QWidget Root;
    EXPECT_THROW(TWidgetValidation(Alone, &Root), std::invalid_argument);

    // Switched off first, so that finding it on below can be credited to setting up the binding.
    rtl::SetWarnHeadlessShow(false);
    TWindow W;
    TWidgetValidation Binding(*W.Korvane, &W.Root);
    EXPECT_TRUE(rtl::WarnHeadlessShow());
    ::testing::internal::CaptureStderr();
    rtl::TForm Shown(nullptr);
    // Shown twice, yet the expected output holds the warning once.
    Shown.Show();
    Shown.Hide();
    Shown.Show();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "korvane: a form was shown on the headless backend; install the Qt backend "
              "(rtl::qt::TQtApplication) to see it\n");
    // The flag is shared by the whole process and would otherwise stay on for later tests.
    rtl::SetWarnHeadlessShow(false);
}

} // namespace
} // namespace korvane::qtwidgets

KORVANE_QTWIDGETS_TEST_MAIN
