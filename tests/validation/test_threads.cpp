// Validation inside applications with several threads: each thread's format settings are its own, a
// validator's own settings hold for its runs only, and the shared headless backend stays consistent.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/validation/Korvane.h>

namespace korvane
{
namespace
{

// Registration happens once, before any thread starts.
class Threads : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        RegisterValidationClasses();
    }
    void TearDown() override { rtl::SetBackend(nullptr); }
};

// A form with one date rule in its own format, the edit holding Text.
std::string DateForm(const std::string& Format, const std::string& Separator, const std::string& Text)
{
    return "object frmDates: TForm\n"
           "  object edtDate: TEdit\n"
           "    Text = '" +
           Text +
           "'\n"
           "  end\n"
           "  object Korvane1: TKorvane\n"
           "    ValidateVisible = False\n"
           "    Component = (\n"
           "      'edtDate;TEdit;Date;2;2;" +
           Format + ";" + Separator +
           ";;;')\n"
           "  end\n"
           "end\n";
}

// Runs a form's validator Runs times; the number of runs where the rule failed or the text changed.
int FailedRuns(const std::string& FormText, int Runs)
{
    std::unique_ptr<rtl::TComponent> Form = rtl::ReadComponentText(FormText);
    auto& Validator = Form->Component<TKorvane>("Korvane1");
    auto& Edit = Form->Component<rtl::TEdit>("edtDate");
    const std::string Before = Edit.Text();
    int Failed = 0;
    for (int I = 0; I < Runs; ++I)
    {
        const bool Passed = Validator.Validate(TSeverity::svWarning);
        if (!Passed || Validator.LastReport().Rules.at(0).Outcome != TRuleOutcome::roPassed ||
            Edit.Text() != Before)
            ++Failed;
    }
    return Failed;
}

TEST_F(Threads, TwoFormsInTheirOwnDateFormatsValidateAtOnce)
{
    constexpr int Runs = 2000;
    const std::string UkForm = DateForm("dd/mm/yyyy", "/", "31/12/2020");
    const std::string UsForm = DateForm("mm/dd/yyyy", "-", "12-31-2020");
    // Each form alone passes: a failure below comes from the other thread.
    ASSERT_EQ(FailedRuns(UkForm, 1), 0);
    ASSERT_EQ(FailedRuns(UsForm, 1), 0);
    const auto Before = rtl::FormatSettings().ShortDateFormat;

    int UkFailed = -1, UsFailed = -1;
    std::thread Uk([&] { UkFailed = FailedRuns(UkForm, Runs); });
    std::thread Us([&] { UsFailed = FailedRuns(UsForm, Runs); });
    Uk.join();
    Us.join();
    EXPECT_EQ(UkFailed, 0);
    EXPECT_EQ(UsFailed, 0);
    EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, Before);
    EXPECT_TRUE(rtl::HeadlessBackend()->Transcript().empty());
}

TEST_F(Threads, SettingsChangedOnOneThreadAreNotSeenOnAnother)
{
    const rtl::TFormatSettings Main = rtl::FormatSettings();
    std::atomic<bool> Changed{false}, Checked{false};
    std::string SeenByOther;
    char OtherSeparator = 0;
    std::thread Writer(
        [&]
        {
            rtl::FormatSettings().ShortDateFormat = "yyyy/mm/dd";
            rtl::FormatSettings().DateSeparator = '.';
            Changed = true;
            while (!Checked)
                std::this_thread::yield();
        });
    while (!Changed)
        std::this_thread::yield();
    std::thread Reader(
        [&]
        {
            SeenByOther = rtl::FormatSettings().ShortDateFormat;
            OtherSeparator = rtl::FormatSettings().DateSeparator;
        });
    Reader.join();
    EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, Main.ShortDateFormat);
    Checked = true;
    Writer.join();
    EXPECT_EQ(SeenByOther, Main.ShortDateFormat);
    EXPECT_EQ(OtherSeparator, Main.DateSeparator);
}

TEST_F(Threads, NewThreadsStartFromTheProcessDefaults)
{
    const rtl::TFormatSettings Saved = rtl::DefaultFormatSettings();
    rtl::TFormatSettings Defaults = Saved;
    Defaults.ShortDateFormat = "yyyy-mm-dd";
    Defaults.DecimalSeparator = ',';
    rtl::SetDefaultFormatSettings(Defaults);
    std::string Format;
    char Decimal = 0;
    std::thread Later(
        [&]
        {
            Format = rtl::FormatSettings().ShortDateFormat;
            Decimal = rtl::FormatSettings().DecimalSeparator;
        });
    Later.join();
    rtl::SetDefaultFormatSettings(Saved);
    EXPECT_EQ(Format, "yyyy-mm-dd");
    EXPECT_EQ(Decimal, ',');
}

// The rule leaves format and separator to the system: the validator's settings decide how the text
// reads, during the run only, on that thread only.
TEST_F(Threads, ValidatorsOwnSettingsHoldForItsRunsOnly)
{
    const std::string Form = DateForm("System Default", "System Default", "12-31-2020");
    std::unique_ptr<rtl::TComponent> Root = rtl::ReadComponentText(Form);
    auto& Validator = Root->Component<TKorvane>("Korvane1");
    EXPECT_EQ(Validator.FormatSettings(), nullptr);
    rtl::SetBackend(nullptr);
    // Under the thread's dd/mm/yyyy the text does not read.
    EXPECT_FALSE(Validator.Validate(TSeverity::svWarning));

    rtl::TFormatSettings Us = rtl::FormatSettings();
    Us.ShortDateFormat = "mm/dd/yyyy";
    Us.DateSeparator = '-';
    Validator.SetFormatSettings(Us);
    ASSERT_NE(Validator.FormatSettings(), nullptr);
    EXPECT_EQ(Validator.FormatSettings()->ShortDateFormat, "mm/dd/yyyy");
    std::string SeenInHandler;
    Root->Component<rtl::TEdit>("edtDate").OnChange = [&](rtl::TObject*)
    { SeenInHandler = rtl::FormatSettings().ShortDateFormat; };
    Root->Component<rtl::TEdit>("edtDate").SetText("12-31-20");

    const rtl::TFormatSettings Before = rtl::FormatSettings();
    std::string OtherThreadSaw;
    Validator.SetBeforeValidate(
        [&](rtl::TObject*)
        {
            std::thread Other([&] { OtherThreadSaw = rtl::FormatSettings().ShortDateFormat; });
            Other.join();
        });
    EXPECT_TRUE(Validator.Validate(TSeverity::svWarning));
    EXPECT_EQ(Root->Component<rtl::TEdit>("edtDate").Text(), "12-31-2020");
    EXPECT_EQ(SeenInHandler, "mm/dd/yyyy");
    EXPECT_EQ(OtherThreadSaw, rtl::DefaultFormatSettings().ShortDateFormat);
    EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, Before.ShortDateFormat);
    EXPECT_EQ(rtl::FormatSettings().DateSeparator, Before.DateSeparator);

    Validator.ResetFormatSettings();
    EXPECT_FALSE(Validator.Validate(TSeverity::svWarning));
}

// ---- the shared headless backend ----

TEST_F(Threads, TranscriptKeepsTheLatestRecords)
{
    rtl::THeadlessBackend& Headless = *rtl::HeadlessBackend();
    EXPECT_EQ(Headless.TranscriptLimit(), rtl::THeadlessBackend::DefaultTranscriptLimit);
    for (int I = 0; I < 1005; ++I)
        Headless.MessageBox(rtl::TMsgDlgType::mtError, std::to_string(I), rtl::mbOK);
    ASSERT_EQ(Headless.Transcript().size(), 1000u);
    EXPECT_EQ(Headless.Transcript().front().Text, "5");
    EXPECT_EQ(Headless.Transcript().back().Text, "1004");

    Headless.SetTranscriptLimit(3);
    ASSERT_EQ(Headless.Transcript().size(), 3u);
    EXPECT_EQ(Headless.Transcript().front().Text, "1002");
    Headless.MessageBox(rtl::TMsgDlgType::mtError, "next", rtl::mbOK);
    EXPECT_EQ(Headless.TranscriptCopy(),
              (std::vector<rtl::TMessageRecord>{{rtl::TMsgDlgType::mtError, "1003"},
                                                {rtl::TMsgDlgType::mtError, "1004"},
                                                {rtl::TMsgDlgType::mtError, "next"}}));
    Headless.SetTranscriptLimit(0); // at least one is kept
    EXPECT_EQ(Headless.TranscriptLimit(), 1u);
    ASSERT_EQ(Headless.Transcript().size(), 1u);
    Headless.ClearTranscript();
    EXPECT_TRUE(Headless.Transcript().empty());
}

// Failing runs on two threads show their boxes at once: none is lost, none torn.
TEST_F(Threads, FailingRunsOnTwoThreadsShareTheTranscript)
{
    constexpr int Runs = 300;
    rtl::THeadlessBackend& Headless = *rtl::HeadlessBackend();
    Headless.SetTranscriptLimit(4 * Runs);
    auto FailAll = [](std::string Text)
    {
        std::unique_ptr<rtl::TComponent> Form = rtl::ReadComponentText(DateForm("dd/mm/yyyy", "/", Text));
        auto& Validator = Form->Component<TKorvane>("Korvane1");
        for (int I = 0; I < Runs; ++I)
            Validator.Validate(TSeverity::svWarning);
    };
    std::thread A(FailAll, "not a date");
    std::thread B(FailAll, "nor this");
    A.join();
    B.join();
    const std::vector<rtl::TMessageRecord> Records = Headless.TranscriptCopy();
    ASSERT_EQ(Records.size(), 2u * Runs);
    int FromA = 0;
    for (const rtl::TMessageRecord& R : Records)
        FromA += R.Text.find("not a date") != std::string::npos;
    EXPECT_EQ(FromA, Runs);
}

} // namespace
} // namespace korvane
