// korvane run: the example form live, its validator behind the default button and F9; played through
// the model's user actions and through real widgets on the offscreen platform.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "apps/korvane/Common.h"
#include "apps/korvane/RunSession.h"
#include "tests/apps/JsonSchema.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/support/MessageBoxes.h"
#include <korvane/package/Package.h>
#include <korvane/platform/controls/UserActions.h>

namespace
{

using namespace korvane::tool;
namespace user = rtl::user;

// The path climbs from the test data directory to the shared example form, so the control names,
// message texts and bounds expected below depend on the content of that example.
const std::string Signup = KORVANE_TEST_DATA "/../../examples/signup.dfm";

// An empty ValidateOn names no button; the first test then expects the session to find btnSignUp
// by itself.
TRunOptions Options(std::string ValidateOn, std::string Component = {},
                    korvane::TSeverity Threshold = korvane::TSeverity::svError)
{
    TRunOptions O;
    O.ValidateOn = std::move(ValidateOn);
    O.Component = std::move(Component);
    O.Threshold = Threshold;
    return O;
}

// The cast makes a component of another class count as not found, just like a missing name. T may
// also be a common base class, as TCustomEdit is for the mixed edits of the filled-in form.
template <class T> T& Named(TRunSession& S, const std::string& Name)
{
    auto* C = dynamic_cast<T*>(S.Root().FindComponent(Name));
    EXPECT_NE(C, nullptr) << Name;
    return *C;
}

// Under the headless backend: the boxes land in its transcript and are answered at once.
class RunHeadless : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        korvane::RegisterPackageClasses();
        FQt = rtl::SetBackend(nullptr);
        rtl::HeadlessBackend()->OnMessage = [this](const rtl::TMessageRecord& Box)
        {
            if (Session) Session->BoxShown(Box);
        };
    }
    void TearDown() override
    {
        Session.reset();
        rtl::SetBackend(std::move(FQt));
    }
    void Open(TRunOptions Options = {})
    {
        Session = std::make_unique<TRunSession>(LoadForm(Signup, {}), Options);
        // Each run's document as `run --json` prints it, checked against its schema.
        Session->OnRun = [this](const TValidationRun& Run)
        {
            Reports.push_back(tooltest::Document<nlohmann::ordered_json>(
                "run", DumpJson(ReportJson(Run, Session->Validator()))));
        };
        Session->Form().Show();
    }
    std::unique_ptr<TRunSession> Session;
    std::vector<nlohmann::ordered_json> Reports;

  private:
    std::unique_ptr<rtl::TBackend> FQt;
};

TEST_F(RunHeadless, TheDefaultButtonRunsTheValidatorWithItsBoxesAndReportsEachRun)
{
    Open(Options("", "", korvane::TSeverity::svWarning));
    ASSERT_EQ(Session->Trigger(), &Named<rtl::TButton>(*Session, "btnSignUp"));
    user::Type(Named<rtl::TEdit>(*Session, "edtName"), "ada");
    user::Type(Named<rtl::TEdit>(*Session, "edtAge"), "17");
    // Boxes are answered at once here, so the run is over when Click returns and its report can be
    // read on the next line.
    user::Click(*Session->Trigger());

    ASSERT_EQ(Reports.size(), 1U);
    const auto& R = Reports[0];
    EXPECT_FALSE(R["passed"]);
    // There is one box per severity, the mildest first. The age rule is a warning with a lower
    // bound of 18, so 17 lands in the second box.
    ASSERT_EQ(R["boxes"].size(), 3U);
    EXPECT_EQ(R["boxes"][0]["type"], "information");
    EXPECT_EQ(R["boxes"][1]["type"], "warning");
    EXPECT_NE(R["boxes"][1]["text"].get<std::string>().find("17 for Age"), std::string::npos);
    EXPECT_EQ(R["boxes"][2]["type"], "error");
    // Only texts that the run changed are listed: "ada" became "Ada", while the age "17" was
    // already in its final form.
    EXPECT_EQ(R["rewritten"], nlohmann::ordered_json({{"edtName", "Ada"}}));
    EXPECT_EQ(Named<rtl::TEdit>(*Session, "edtName").Text(), "Ada"); // the user sees the rewrite
    EXPECT_EQ(rtl::HeadlessBackend()->Transcript().size(), 3U);      // the boxes were really shown

    // F9 in any control runs it again; other keys do not.
    auto& Age = Named<rtl::TEdit>(*Session, "edtAge");
    user::PressKey(Age, 'A');
    EXPECT_EQ(Session->Runs(), 1);
    user::PressKey(Age, VK_F9);
    EXPECT_EQ(Session->Runs(), 2);
    // The shortcut is F9 without modifiers, so with Shift held the count stays at 2.
    user::PressKey(Age, VK_F9, rtl::ssShift);
    EXPECT_EQ(Session->Runs(), 2);
}

// Enter presses the default button and Escape the cancel button, once a press however many containers
// tell of it; a button or a memo keeps the keys.
TEST_F(RunHeadless, EnterAndEscapePressTheDefaultAndCancelButtonsAndEachKeyActsOnce)
{
    Open();
    auto& Age = Named<rtl::TEdit>(*Session, "edtAge");
    user::PressKey(Age, VK_F9);
    Session->Form().UserKeyDown(VK_F9, 0); // the same press, handed on to the form
    EXPECT_EQ(Session->Runs(), 1);
    user::PressKey(Age, VK_F9);
    EXPECT_EQ(Session->Runs(), 2);
    user::PressKey(Age, rtl::VK_RETURN);
    EXPECT_EQ(Session->Runs(), 3);
    user::PressKey(*Session->Trigger(), rtl::VK_RETURN);
    EXPECT_EQ(Session->Runs(), 3);

    user::PressKey(Age, rtl::VK_ESCAPE); // no cancel button: nothing
    auto* Cancel = new rtl::TButton(&Session->Root());
    Cancel->SetCancel(true);
    Cancel->SetParent(&Session->Form());
    int Cancelled = 0;
    Cancel->OnClick = [&](rtl::TObject*) { ++Cancelled; };
    user::PressKey(Age, rtl::VK_ESCAPE);
    EXPECT_EQ(Cancelled, 1);
    Cancel->SetEnabled(false);
    user::PressKey(Age, rtl::VK_ESCAPE);
    EXPECT_EQ(Cancelled, 1);
    EXPECT_EQ(Session->Runs(), 3);
}

TEST_F(RunHeadless, AFormFilledInWellPassesWithoutBoxes)
{
    // The clock is pinned because the form's date bounds move with it: the start typed below, 1
    // July 2024, must not lie before the current day, and the birth date must not lie after it.
    rtl::SetClock([] { return rtl::EncodeDate(2024, 6, 1) + rtl::EncodeTime(12, 0, 0, 0); });
    Open(Options("btnSignUp"));
    const std::vector<std::pair<const char*, const char*>> Typed = {
        {"edtName", "Ada Lovelace"}, {"edtBirth", "10/12/1985"}, {"edtStart", "01/07/2024 09:00"},
        {"edtAlarm", "08:30"},       {"edtBudget", "1500.5"},    {"edtAge", "38"}};
    for (const auto& [Name, Text] : Typed)
        user::Type(Named<rtl::TCustomEdit>(*Session, Name), Text);
    // The country satisfies its own rule; the radio button and the check box together satisfy the
    // validator's expression, which wants the terms accepted and one way of contact chosen.
    user::Pick(Named<rtl::TComboBox>(*Session, "cmbCountry"), "Italy");
    user::Click(Named<rtl::TRadioButton>(*Session, "rbEmail"));
    user::Tick(Named<rtl::TCheckBox>(*Session, "chkAgree"));
    user::Click(*Session->Trigger());
    // The clock is cleared before the assertions, since a failing ASSERT leaves the test at once
    // and would skip a reset placed after it.
    rtl::SetClock(nullptr);

    ASSERT_EQ(Reports.size(), 1U);
    EXPECT_TRUE(Reports[0]["passed"]) << Reports[0].dump(2);
    EXPECT_EQ(Reports[0]["boxes"].size(), 0U);
    for (const auto& Rule : Reports[0]["rules"])
        EXPECT_TRUE(Rule["valid"]) << Rule["name"];
}

TEST_F(RunHeadless, InlineMarksTheFailingControlsFocusesTheFirstAndChecksOnLeaving)
{
    // With both switches on, a rule's message goes to its control's mark instead of a box, and
    // leaving a control checks it again.
    TRunOptions O = Options("btnSignUp");
    O.Inline = true;
    O.Live = true;
    Open(O);
    auto& Name = Named<rtl::TEdit>(*Session, "edtName");
    auto& Age = Named<rtl::TEdit>(*Session, "edtAge");
    user::Type(Age, "17");
    user::Click(*Session->Trigger());

    // Only the expression's message, which belongs to no control, comes as a box.
    ASSERT_EQ(Reports.size(), 1U);
    ASSERT_EQ(Reports[0]["boxes"].size(), 1U);
    EXPECT_EQ(Reports[0]["boxes"][0]["text"],
              "Please accept the terms and choose how we may contact you.\r\n");
    EXPECT_EQ(Age.Mark(), "The value 17 for Age is less than the minimum value of 18.");
    EXPECT_FALSE(Name.Mark().empty());
    EXPECT_TRUE(Name.Focused()); // the first failing control in the form's order

    // Leaving a control checks it at once: the name mends, the age stays marked until it does.
    user::Type(Name, "Ada");
    // The mark is already gone after typing, before the focus moves. The same check after
    // Focus(Age) then shows that leaving the control finds "Ada" good and does not mark it again.
    EXPECT_TRUE(Name.Mark().empty());
    user::Focus(Age);
    EXPECT_TRUE(Name.Mark().empty());
    user::Retype(Age, "16");
    user::Focus(Name);
    // The new number in the text proves that the mark was made afresh on leaving, and is not the
    // one left over from 17.
    EXPECT_EQ(Age.Mark(), "The value 16 for Age is less than the minimum value of 18.");
    EXPECT_EQ(Reports.size(), 1U); // leaving a control is no run
}

TEST_F(RunHeadless, RefusesWhatCannotBeRun)
{
    struct TCase
    {
        const char* Name;
        std::string Text;
        TRunOptions Given;
        const char* Message;
    };
    const std::vector<TCase> Cases = {
        {"no such button", "", Options("lblName"), "no button named 'lblName'"},
        {"no such validator", "", Options("", "Korvane2"), "no TKorvane component named 'Korvane2'"},
        {"a data module", "object dm: TDataModule\nend\n", Options(""), "holds a TDataModule, not a form"},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        auto Root = C.Text.empty() ? LoadForm(Signup, {}) : rtl::ReadComponentText(C.Text);
        try
        {
            TRunSession S(std::move(Root), C.Given);
            ADD_FAILURE() << "accepted";
        }
        catch (const TUsageError& E)
        {
            EXPECT_NE(std::string(E.what()).find(C.Message), std::string::npos) << E.what();
        }
    }
}

// Real widgets: keystrokes into the line edits, a mouse click on the button, real message boxes.
TEST(RunInWindow, TypingAndClickingShowTheBoxesAndTheReport)
{
    korvane::RegisterPackageClasses();
    TRunSession Session(LoadForm(Signup, {}), {});
    std::vector<TValidationRun> Runs;
    Session.OnRun = [&](const TValidationRun& Run) { Runs.push_back(Run); };
    rtl::qt::SetMessageObserver([&](const rtl::TMessageRecord& Box) { Session.BoxShown(Box); });
    Session.Form().Show();
    QWidget* Window = rtl::qt::FormWindow(Session.Form());
    ASSERT_NE(Window, nullptr);
    QApplication::setActiveWindow(Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));

    auto* Name = qttest::WidgetOf<QLineEdit>(Named<rtl::TEdit>(Session, "edtName"));
    ASSERT_NE(Name, nullptr);
    QTest::keyClicks(Name, "ada");
    qttest::Settle();
    EXPECT_EQ(Named<rtl::TEdit>(Session, "edtName").Text(), "ada");

    // Every box that comes up is answered with OK.
    std::vector<QString> Seen;
    QTimer Closer;
    QObject::connect(&Closer, &QTimer::timeout,
                     [&]
                     {
                         if (QMessageBox* Box = qttest::ActiveMessageBox())
                         {
                             Seen.push_back(Box->text());
                             QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
                         }
                     });
    Closer.start(10);
    auto* Button = qttest::WidgetOf<QPushButton>(*Session.Trigger());
    ASSERT_NE(Button, nullptr);
    QTest::mouseClick(Button, Qt::LeftButton);
    qttest::Settle();
    const std::size_t SeenOnClick = Seen.size();
    // F9 runs once, though every container around the line edit hears of it; so does Enter.
    QTest::keyClick(Name, Qt::Key_F9);
    qttest::Settle();
    EXPECT_EQ(Runs.size(), 2U);
    QTest::keyClick(Name, Qt::Key_Return);
    qttest::Settle();
    EXPECT_EQ(Runs.size(), 3U);
    Closer.stop();
    rtl::qt::SetMessageObserver(nullptr);

    ASSERT_EQ(Runs.size(), 3U);
    EXPECT_FALSE(Runs[0].Passed);
    EXPECT_EQ(SeenOnClick, Runs[0].Boxes.size());
    ASSERT_FALSE(Runs[0].Boxes.empty());
    EXPECT_EQ(Runs[0].Rewritten.at("edtName"), "Ada");
    EXPECT_EQ(Name->text(), "Ada");
    Session.Form().Hide();
    qttest::Settle();
}

} // namespace

// Widgets need an application object, so the tests start through RunAll instead of the usual gtest
// main, and its result becomes the exit status.
int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
