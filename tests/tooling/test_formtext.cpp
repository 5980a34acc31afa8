// The validator's lines found and replaced through the platform's scanner of the text format: whatever a
// property holds (strings, binary data, collection items) never shifts an object's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <korvane/package/Package.h>
#include <korvane/tooling/FormLookup.h>
#include <korvane/tooling/FormText.h>
#include <korvane/tooling/RuleEdit.h>

using namespace korvane::tooling;

namespace
{

// The lines a span covers.
std::string Covered(const std::string& Text, const TTextSpan& Span)
{
    // Begin and End are offsets into the text, with End just past the last character, while substr
    // wants a length.
    return Text.substr(Span.Begin, Span.End - Span.Begin);
}

// The exact lines a span should cover, with the indent before "object" and the line break after
// "end".
const std::string Validator = "  object Korvane1: TKorvane\n"
                              "    Expression = 'edtName'\n"
                              "  end\n";

// Before and After are pasted around the validator inside the root object, so they must be whole
// lines with their own line ends.
struct TSpanCase
{
    const char* What;
    std::string Before; // the root's lines before the validator
    std::string After;  // and after it
};

TEST(FindChildObject, FindsTheValidatorWhateverThePropertiesAroundItHold)
{
    // Each entry puts something in the way that a plain search for "object" or "end" would trip
    // over. The grandchild case has a TEdit named Korvane1 one level deeper; only a direct child
    // of the root may match, so it has to be passed over.
    const TSpanCase Cases[] = {
        {"words in strings", "  Caption = 'end object Korvane1: TKorvane'#13#10'it''s end'\n", ""},
        {"a string split over lines", "  Hint =\n    'object' +\n    ' end'\n", ""},
        {"binary data over lines",
         "  object img: TImage\n    Picture.Data = {\n      0A0B\n      0C0D}\n  end\n", ""},
        {"collection items",
         "  object sb: TStatusBar\n    Panels = <\n      item\n        Width = 50\n      end\n"
         "      item\n      end>\n  end\n",
         ""},
        {"a grandchild of the same name",
         "  object pnl: TPanel\n    object Korvane1: TEdit\n    end\n  end\n", ""},
        {"objects after it", "", "  object edtName: TEdit\n    Text = 'end'\n  end\n"},
    };
    for (const TSpanCase& C : Cases)
    {
        // Names the case in any failure message. A failed ASSERT leaves the whole test, so the
        // cases after it do not run.
        SCOPED_TRACE(C.What);
        const std::string Text = "object frm: TForm\n" + C.Before + Validator + C.After + "end\n";
        const auto Span = FindChildObject(Text, "korvane1"); // names are found in any letter case
        ASSERT_TRUE(Span);
        EXPECT_EQ(Covered(Text, *Span), Validator);
        EXPECT_EQ(Span->Indent, "  ");
        ASSERT_TRUE(RootEndLine(Text));
        // RootEndLine gives the offset where the root's closing line starts, so nothing but that
        // line may follow.
        EXPECT_EQ(Text.substr(*RootEndLine(Text)), "end\n");
    }
}

TEST(FindChildObject, KeepsTheLineEndsAndTheLastLineOfTheText)
{
    // Mixes CR LF line ends, a tab indent and a last line without a line break, so each has to be
    // taken from the text and not assumed.
    const std::string Crlf = "object frm: TForm\r\n\tobject Korvane1: TKorvane\r\n\tend\r\nend";
    const auto Span = FindChildObject(Crlf, "Korvane1");
    ASSERT_TRUE(Span);
    EXPECT_EQ(Covered(Crlf, *Span), "\tobject Korvane1: TKorvane\r\n\tend\r\n");
    EXPECT_EQ(Span->Indent, "\t");
    EXPECT_EQ(Crlf.substr(*RootEndLine(Crlf)), "end");
    // FitLines gets unindented LF lines, puts the indent before each and takes the line ends from
    // the text in its last argument.
    EXPECT_EQ(FitLines("object K: TKorvane\nend\n", "\t", Crlf), "\tobject K: TKorvane\r\n\tend\r\n");

    // The text stops right after the validator's "end", with no line break and no end for the
    // root. The span then runs to the end of the text, and RootEndLine has nothing to return.
    const std::string Unended = "object frm: TForm\n  object Korvane1: TKorvane\n  end";
    ASSERT_TRUE(FindChildObject(Unended, "Korvane1"));
    EXPECT_EQ(FindChildObject(Unended, "Korvane1")->End, Unended.size());
    EXPECT_FALSE(RootEndLine(Unended));
    EXPECT_FALSE(FindChildObject(Unended, "Korvane2"));
}

TEST(IsTextForm, TellsTextFromBinaryForms)
{
    EXPECT_TRUE(IsTextForm("object frm: TForm\nend\n"));
    // A UTF-8 byte order mark, blanks and empty lines may come before the keyword, and letter case
    // does not matter.
    EXPECT_TRUE(IsTextForm("\xEF\xBB\xBF  inherited frm: TForm\nend\n"));
    EXPECT_TRUE(IsTextForm("\r\n\tINLINE fra: TFrame\nend\n"));
    // The literal is split because "f" is a hex digit: in one piece, \x03 and the "f" of "frm"
    // would be read as a single character.
    EXPECT_FALSE(IsTextForm("TPF0\x05TForm\x03"
                            "frm"));
    // The keyword must be a whole word; starting with the same letters is not enough.
    EXPECT_FALSE(IsTextForm("objects"));
    EXPECT_FALSE(IsTextForm(""));
}

class FormFileEdit : public ::testing::Test
{
  protected:
    // Runs once before the fixture's tests, so that the package's classes are known when EditForm
    // reads the files.
    static void SetUpTestSuite() { korvane::RegisterPackageClasses(); }

    // Puts a form file into the work directory, replacing one of the same name, and returns its
    // path. Each test uses its own file name.
    std::string Write(const std::string& Name, const std::string& Text)
    {
        std::filesystem::create_directories(KORVANE_TOOLING_WORK_DIR);
        const std::string Path = std::string(KORVANE_TOOLING_WORK_DIR) + "/" + Name;
        // Binary mode keeps the line ends as given; text mode on Windows would turn CR LF into CR
        // CR LF. The temporary stream closes at the end of the statement, so the file is complete
        // before the path is returned.
        std::ofstream(Path, std::ios::binary) << Text;
        return Path;
    }
};

// Every byte outside the validator's lines stays, however the form around them is laid out.
TEST_F(FormFileEdit, ReplacesOnlyTheValidatorsLines)
{
    // The caption holds the validator's name and the word "end", so a search that ignores strings
    // would cut in the wrong place.
    const std::string Head = "object frm: TForm\r\n"
                             "  Caption = 'object Korvane1 end'\r\n"
                             "  object edtName: TEdit\r\n"
                             "    Left = 8\r\n"
                             "  end\r\n";
    const std::string Tail =
        "  object img: TImage\r\n    Picture.Data = {\r\n      0A0B}\r\n  end\r\nend\r\n";
    const std::string Path = Write("splice.dfm", Head +
                                                     "  object Korvane1: TKorvane\r\n"
                                                     "    ExpressionMessage = 'end'\r\n"
                                                     "  end\r\n" +
                                                     Tail);
    // The callback changes the validator in memory, and EditForm returns the resulting text in
    // NewText.
    const TFormEdit Edit =
        EditForm(Path, "", false, [](rtl::TComponent&, korvane::TKorvane& K) { K.SetExpression("edtName"); });
    // Must hold before the slicing below: the sizes are unsigned, so a text shorter than Head and
    // Tail together would make the subtractions wrap around.
    ASSERT_GT(Edit.NewText.size(), Head.size() + Tail.size());
    EXPECT_EQ(Edit.NewText.substr(0, Head.size()), Head);
    EXPECT_EQ(Edit.NewText.substr(Edit.NewText.size() - Tail.size()), Tail);
    const std::string Lines =
        Edit.NewText.substr(Head.size(), Edit.NewText.size() - Head.size() - Tail.size());
    // The new lines use the file's CR LF, and the message that was not touched is still there.
    EXPECT_NE(Lines.find("  object Korvane1: TKorvane\r\n"), std::string::npos);
    EXPECT_NE(Lines.find("    Expression = 'edtName'\r\n"), std::string::npos);
    EXPECT_NE(Lines.find("    ExpressionMessage = 'end'\r\n"), std::string::npos);
    EXPECT_FALSE(Edit.Binary);
}

// Of the validator's own lines only the changed ones: what the file lacks goes where the writer would
// put it among the lines the file has, the other lines stay as they are laid out.
TEST_F(FormFileEdit, ChangesOnlyTheValidatorsChangedLines)
{
    const std::string Head =
        "object frm: TForm\n  object edtName: TEdit\n  end\n  object Korvane1: TKorvane\n";
    // The uneven spacing around "=" is deliberate: it survives only if the line is copied and not
    // written anew.
    const std::string Path = Write("lines.dfm", Head + "    ExpressionMessage   =   'end'\n"
                                                       "    Left = 16\n"
                                                       "  end\n"
                                                       "end\n");
    const TFormEdit Edit = EditForm(Path, "", false,
                                    [](rtl::TComponent& Root, korvane::TKorvane& K)
                                    {
                                        K.SetExpression("edtName");
                                        AddRule(Root, K, "edtName", TRuleOptions{});
                                    });
    // Expression lands before ExpressionMessage and Component after Left. Version and
    // ValidateVisible, which the whole rewrite further down does write, are not added here because
    // they did not change.
    EXPECT_EQ(Edit.NewText, Head + "    Expression = 'edtName'\n"
                                   "    ExpressionMessage   =   'end'\n"
                                   "    Left = 16\n"
                                   "    Component = (\n"
                                   "      'edtName;TEdit;edtName;2;6;')\n"
                                   "  end\n"
                                   "end\n");
    // A validator holding what cannot be told apart line by line is written whole, as it was before.
    const std::string Odd = Head + "    Left = 16 Top = 8\n  end\nend\n";
    const TFormEdit Whole =
        EditForm(Write("whole.dfm", Odd), "", false,
                 [](rtl::TComponent&, korvane::TKorvane& K) { K.SetExpression("edtName"); });
    EXPECT_EQ(Whole.NewText.substr(Head.size()), "    Version = '1.0.0'\n"
                                                 "    Expression = 'edtName'\n"
                                                 "    ValidateVisible = True\n"
                                                 "    ExpressionSeverity = svNone\n"
                                                 "    Left = 16\n"
                                                 "    Top = 8\n"
                                                 "    Component = ()\n"
                                                 "  end\n"
                                                 "end\n");
}

TEST_F(FormFileEdit, PutsANewValidatorBeforeTheRootsEnd)
{
    const std::string Head = "object frm: TForm\n  object edtName: TEdit\n    Text = 'end'\n  end\n";
    const std::string Path = Write("create.dfm", Head + "end\n");
    // With true a missing validator is created, here under the name Korvane1, and the callback
    // then works on it like on an existing one.
    const TFormEdit Edit = EditForm(Path, "", true,
                                    [](rtl::TComponent& Root, korvane::TKorvane& K)
                                    { AddRule(Root, K, "edtName", TRuleOptions{}); });
    const std::string Header = Head + "  object Korvane1: TKorvane\n";
    EXPECT_EQ(Edit.NewText.substr(0, Header.size()), Header);
    // The last 10 characters are the validator's own "end" and the root's, so nothing comes
    // between them.
    EXPECT_EQ(Edit.NewText.substr(Edit.NewText.size() - 10), "  end\nend\n");
    // The file still has no validator, since the edit above only returned text. With false none is
    // created, and a TUsageError is thrown.
    EXPECT_THROW(EditForm(Path, "", false, [](rtl::TComponent&, korvane::TKorvane&) {}), TUsageError);
}

} // namespace
