// Every JSON document the tool writes fits the schema published for its kind in docs/schema, and the
// checker finds what does not fit.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tests/apps/JsonSchema.h"
#include "tests/apps/ToolRunner.h"

namespace
{

using json = nlohmann::json;
using tooltest::Document;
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
        const json Doc = Document(C.Kind, R.Out);
        EXPECT_EQ(Doc["format"], 1);
    }
}

// Each outcome with the verdict it goes with: a failed check the run still counts as valid says why
// (below the threshold, judged by the expression), and a skipped rule gives its reason.
TEST(Schema, OutcomeAndValidAgree)
{
    const std::vector<std::string> Args = {"validate", Signup, Fixed, "--json", "--set", "edtAge=x"};
    const json Doc = Document("validate", Tool(Args).Out);
    std::map<std::string, std::string> Outcomes;
    for (const json& Rule : Doc["rules"])
        Outcomes[Rule["name"]] = Rule["outcome"];
    EXPECT_EQ(Outcomes["edtAge"], "tolerated"); // a warning below the error threshold
    EXPECT_EQ(Outcomes["chkAgree"], "vouched"); // unchecked, but named in the expression
    EXPECT_EQ(Outcomes["edtBirth"], "failed");  // an error: fails the run
    EXPECT_EQ(Outcomes["cmbCountry"], "failed");

    const json Hidden = Document(
        "validate",
        Tool({"validate", KORVANE_SOURCE_ROOT "/tests/data/lint/findings/hidden-control.dfm", "--json"}).Out);
    std::set<std::string> Seen;
    for (const json& Rule : Hidden["rules"])
    {
        const bool Skipped = Rule["outcome"] == "skipped";
        EXPECT_EQ(Rule.contains("skipped"), Skipped) << Rule;
        EXPECT_EQ(Rule.contains("reason"), Skipped) << Rule;
        Seen.insert(Rule["outcome"]);
    }
    EXPECT_TRUE(Seen.count("skipped")) << Hidden;

    // The check itself: only "failed" goes with valid false.
    json Bad = Doc;
    Bad["rules"][0]["outcome"] = "passed";
    Bad["rules"][0]["valid"] = false;
    Bad["rules"][5]["outcome"] = "failed";
    EXPECT_EQ(tooltest::PairingFaults(Bad),
              (std::vector<std::string>{"/rules/0: outcome \"passed\" with valid false",
                                        "/rules/5: outcome \"failed\" with valid true"}));
}

TEST(Schema, TheCheckerFindsWhatDoesNotFit)
{
    json Doc = Document("rules", Tool({"rules", Signup, "--json"}).Out);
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
