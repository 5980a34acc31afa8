// lint's workers: the line a worker hands a result back in, and the results of many workers put back in
// path order, the same as one process finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <korvane/package/Package.h>
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/Translate.h>
#include <korvane/tooling/LintReport.h>
#include <korvane/tooling/LintWorkers.h>

using namespace korvane::tooling;

namespace
{

const std::string Findings = KORVANE_TEST_DATA "/lint/findings";

TEST(LintWorkerLine, CarriesEveryFieldAndTheBytesOfNamesThatAreNotUtf8)
{
    const TLintResult Results[] = {
        {"forms/caf\xE9.dfm",
         {{12, "Korvane1", "vrName", "missing-control", TFindingLevel::flError, "no control \xFF here"},
          {0, "Korvane1", "", "expression-unknown-name", TFindingLevel::flWarning, "line\nbreak"}},
         "",
         {}},
        {"gone.dfm", {}, "gone.dfm: No such file or directory", {}},
    };
    for (std::size_t I = 0; I < std::size(Results); ++I)
    {
        // Indexes 40 and 41 differ from the array positions 0 and 1, so a decoder that lost the
        // index and gave back a default would be caught.
        const std::string Line = EncodeResult(I + 40, Results[I]);
        EXPECT_EQ(Line.find('\n'), std::string::npos) << "one line a result";
        const auto Decoded = DecodeResult(Line);
        // Fatal, because the checks below dereference the decoded result.
        ASSERT_TRUE(Decoded);
        EXPECT_EQ(Decoded->first, I + 40);
        EXPECT_EQ(Decoded->second.File, Results[I].File);
        EXPECT_EQ(Decoded->second.Findings, Results[I].Findings);
        EXPECT_EQ(Decoded->second.Unreadable, Results[I].Unreadable);
    }
}

TEST(LintWorkerLine, RefusesWhatNoWorkerWrote)
{
    const std::string Good =
        EncodeResult(3, {"a.dfm", {{1, "K", "r", "c", TFindingLevel::flError, "m"}}, "", {}});
    // In turn: no text, an array, an object without its other fields, a line cut halfway, an index
    // that is a string, and a file name whose percent escape has one digit instead of two.
    for (const std::string& Line :
         {std::string(), std::string("[]"), std::string("{\"i\": 1}"), Good.substr(0, Good.size() / 2),
          std::string("{\"i\":\"x\",\"file\":\"a\",\"f\":[],\"u\":\"\"}"),
          std::string("{\"i\":1,\"file\":\"a%E\",\"f\":[],\"u\":\"\"}")})
    {
        SCOPED_TRACE(Line);
        EXPECT_FALSE(DecodeResult(Line));
    }
}

TEST(PathUri, KeepsRelativePathsRelativeAndEncodesTheRest)
{
    // Bytes outside the plain set become a percent sign and two hex digits. The percent sign is
    // itself encoded, as %25, so a name that holds one cannot be mistaken for an escape. Only the
    // absolute path gains a scheme.
    const std::pair<const char*, const char*> Cases[] = {
        {"forms/a-b_c.d~e.dfm", "forms/a-b_c.d~e.dfm"},
        {"/srv/forms/x.dfm", "file:///srv/forms/x.dfm"},
        {"my form#1?.dfm", "my%20form%231%3F.dfm"},
        {"caf\xE9.dfm", "caf%E9.dfm"},
        {"100%.dfm", "100%25.dfm"},
    };
    for (const auto& [Path, Uri] : Cases)
        EXPECT_EQ(PathUri(Path), Uri) << Path;
}

TEST(LintFiles, WorkersGiveTheResultsOfOneProcessInPathOrder)
{
    korvane::RegisterPackageClasses();
    std::istringstream NoInput;
    const TFormLinter Linter({}, false, NoInput);
    std::vector<std::string> Files;
    for (const auto& Entry : std::filesystem::directory_iterator(Findings))
        if (Entry.path().extension() == ".dfm") Files.push_back(Entry.path().string());
    // A directory iterator gives its entries in no set order. The missing form is added after the
    // sort so that it stays last, where One.back() expects it.
    std::sort(Files.begin(), Files.end());
    Files.push_back(Findings + "/no-such-form.dfm");
    ASSERT_GT(Files.size(), 4u);

    std::size_t LastDone = 0;
    const std::vector<TLintResult> One =
        LintFiles(Linter, Files, 1, [&](std::size_t Done) { LastDone = Done; });
    ASSERT_EQ(One.size(), Files.size());
    // The callback gets the number of files already done, so with five files its last call carries
    // 4.
    EXPECT_EQ(LastDone, Files.size() - 1); // told before each file
    EXPECT_FALSE(One.back().Unreadable.empty());
    for (int Jobs : {2, 3, 64})
    {
        SCOPED_TRACE(Jobs);
        const std::vector<TLintResult> Many = LintFiles(Linter, Files, Jobs);
        ASSERT_EQ(Many.size(), One.size());
        for (std::size_t I = 0; I < One.size(); ++I)
        {
            EXPECT_EQ(Many[I].File, Files[I]);
            EXPECT_EQ(Many[I].Findings, One[I].Findings);
            EXPECT_EQ(Many[I].Unreadable, One[I].Unreadable);
        }
    }
}

// Workers are threads: each must check under the settings and language of the thread that asked, as
// --setting leaves them, not under the process's defaults.
TEST(LintFiles, WorkerThreadsCheckUnderTheCallersSettingsAndLanguage)
{
    korvane::RegisterPackageClasses();
    const std::string Dir = std::string(KORVANE_TOOLING_WORK_DIR) + "/settings";
    std::filesystem::create_directories(Dir);
    std::vector<std::string> Files;
    for (int I = 0; I < 12; ++I)
    {
        Files.push_back(Dir + "/form" + std::to_string(I) + ".dfm");
        // The temporary stream closes at the end of this statement, so the form is on disk before
        // it is linted. Its bounds 01/01/2000 and 0.5 depend on the separators in force, and its
        // expression leaves a parenthesis open.
        std::ofstream(Files.back())
            << "object frmDates: TfrmDates\n"
               "  object edtStart: TEdit\n  end\n"
               "  object edtPrice: TEdit\n  end\n"
               "  object Korvane1: TKorvane\n"
               "    Expression = '(edtStart'\n"
               "    ExpressionMessage = 'x'\n"
               "    Component = (\n"
               "      'edtStart;TEdit;Start;2;2;dd/mm/yyyy;System Default;01/01/2000;;'\n"
               "      'edtPrice;TEdit;Price;2;4;1;1;2;0.5;250;')\n"
               "  end\n"
               "end\n";
    }
    std::istringstream NoInput;
    const TFormLinter Linter({}, false, NoInput);
    // The baseline, taken before the settings change. The same linter serves all the runs, so the
    // settings must take effect when the files are checked, not when the linter is built.
    const std::vector<TLintResult> Default = LintFiles(Linter, Files, 1);

    const rtl::TFormatSettingsGuard KeepSettings;
    const rtl::TLanguageGuard KeepLanguage;
    rtl::FormatSettings().DateSeparator = '-';
    rtl::FormatSettings().DecimalSeparator = ',';
    rtl::SetLanguage("de");
    const std::vector<TLintResult> One = LintFiles(Linter, Files, 1);
    ASSERT_EQ(One.size(), Files.size());
    ASSERT_EQ(Default.size(), Files.size());
    // Without this difference the comparison below would prove nothing: workers that ran under the
    // defaults would find the same.
    EXPECT_NE(One[0].Findings, Default[0].Findings) << "the settings and language change what is found";
    for (int Jobs : {3, 12})
    {
        SCOPED_TRACE(Jobs);
        const std::vector<TLintResult> Many = LintFiles(Linter, Files, Jobs);
        ASSERT_EQ(Many.size(), One.size());
        for (std::size_t I = 0; I < One.size(); ++I)
            EXPECT_EQ(Many[I].Findings, One[I].Findings) << Files[I];
    }
}

} // namespace
