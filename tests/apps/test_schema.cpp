// Every JSON document the tool writes fits the schema published for its kind in docs/schema, and the
// checker finds what does not fit.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/apps/JsonSchema.h"
#include "tests/apps/ToolRunner.h"

namespace
{

using json = nlohmann::json;
using tooltest::SchemaFaults;
using tooltest::Tool;

const std::string Signup = KORVANE_EXAMPLES "/signup.dfm";
const std::string Fixed = "--now=2024-06-15T12:00:00";

std::string Joined(const std::vector<std::string>& Faults)
{
    std::string J;
    for (const std::string& F : Faults)
        J += F + "\n";
    return J;
}

TEST(Schema, EveryDocumentFitsItsKind)
{
    struct TCase
    {
        const char* Kind;
        std::vector<std::string> Args;
    };
    const std::vector<TCase> Cases = {
        {"validate", {"validate", Signup, Fixed, "--json"}},
        {"validate", {"validate", Signup, Fixed, "--set", "edtName=ada", "--check", "chkAgree", "--json"}},
        {"validate",
         {"validate", KORVANE_SOURCE_ROOT "/tests/data/lint/findings/hidden-control.dfm", "--json"}},
        {"rules", {"rules", Signup, "--json"}},
        {"lint", {"lint", Fixed, "--json", KORVANE_SOURCE_ROOT "/tests/data/lint"}},
        {"lint", {"lint", "--json", "/nonexistent"}},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Args[1]);
        const tooltest::TRun R = Tool(C.Args);
        const json Doc = json::parse(R.Out);
        EXPECT_EQ(Doc["format"], 1);
        EXPECT_EQ(Joined(SchemaFaults(C.Kind, Doc)), "") << R.Out;
    }
}

// A rule skipped by the run says so, and counts as valid; a checked one has no such key.
TEST(Schema, SkippedRulesSaySoAndCountAsValid)
{
    const json Doc = json::parse(
        Tool({"validate", KORVANE_SOURCE_ROOT "/tests/data/lint/findings/hidden-control.dfm", "--json"}).Out);
    bool AnySkipped = false;
    for (const json& Rule : Doc["rules"])
    {
        const bool Checked = Rule["outcome"] == "passed" || Rule["outcome"] == "failed";
        EXPECT_EQ(Rule.contains("skipped"), !Checked) << Rule;
        if (!Checked)
        {
            EXPECT_EQ(Rule["valid"], true) << Rule;
        }
        AnySkipped = AnySkipped || !Checked;
    }
    EXPECT_TRUE(AnySkipped) << Doc;
}

TEST(Schema, TheCheckerFindsWhatDoesNotFit)
{
    json Doc = json::parse(Tool({"rules", Signup, "--json"}).Out);
    ASSERT_EQ(Joined(SchemaFaults("rules", Doc)), "");
    json Bad = Doc;
    Bad["rules"][0]["severity"] = "fatal";
    Bad["rules"][1].erase("name");
    Bad["component"] = 3;
    Bad["extra"] = true;
    EXPECT_EQ(
        SchemaFaults("rules", Bad),
        (std::vector<std::string>{"/component: not of type string", ": unexpected extra",
                                  "/rules/0/severity: \"fatal\" is none of [\"none\",\"warning\",\"error\"]",
                                  "/rules/1: no name"})); // the document's keys in their sorted order
}

} // namespace
