// Components read losslessly from a text form and written back: what the user did not change keeps the
// file's bytes, what the user changed is written as the writer writes it. The mechanisms on small forms,
// then every form of a real application (kept outside the tree) with its ancestor forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ComCtrlsDates.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl::test
{
namespace
{

class LosslessComponents : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { RegisterPlatformClasses(); }
};

TReadOptions Lossless()
{
    TReadOptions O;
    O.KeepUnknown = true;
    O.OnUnknownMethod = [](const std::string&) { return true; };
    return O;
}

TControl& Control(TComponent& Root, const char* Name)
{
    auto* C = dynamic_cast<TControl*>(Root.FindComponent(Name));
    if (!C) throw Exception(std::string("no control ") + Name);
    return *C;
}

struct TCase
{
    const char* What;
    std::string Form;
    std::function<void(TComponent&)> Edit;
    std::string Expected; // empty: the form itself
};

std::string CrLf(const std::string& Text)
{
    std::string Out;
    for (char C : Text)
        Out += C == '\n' ? std::string("\r\n") : std::string(1, C);
    return Out;
}

const std::string Form = "object frm: TForm\n"
                         "  Caption = 'It'#39's'\n"
                         "  object edtName: TEdit\n"
                         "    Top = 16\n"
                         "    Left = 8\n"
                         "    Visible = True\n"
                         "    Text = ''\n"
                         "  end\n"
                         "  object edtAge: TEdit\n"
                         "    Left = 8\n"
                         "    Width = 50\n"
                         "  end\n"
                         "end\n";

const std::string DateForm = "object frm: TForm\n"
                             "  object dtpDue: TDateTimePicker\n"
                             "    Date =  45000.5\n"
                             "    Time =  45000.5\n"
                             "  end\n"
                             "end\n";

std::string Replaced(std::string Text, const std::string& From, const std::string& To)
{
    const auto At = Text.find(From);
    if (At == std::string::npos) throw Exception("no " + From);
    return Text.replace(At, From.size(), To);
}

TEST_F(LosslessComponents, WritesWhatWasNotChangedAsReadAndWhatWasAsTheWriterDoes)
{
    const auto None = [](TComponent&) {};
    const std::string WithHandler =
        Replaced(Form, "    Text = ''\n", "    Text = ''\n    OnChange =  Changed\n");
    const TCase Cases[] = {
        // The spelling of the caption, the property order of edtName, its stored default Visible, and
        // no Width, Height or TabOrder the model would add.
        {"unchanged", Form, None, ""},
        {"CR LF line ends", CrLf(Form), None, ""},
        {"a changed property in its place, canonically",
         Replaced(Form, "    Width = 50\n", "    Width =   50\n"),
         [](TComponent& R) { Control(R, "edtAge").SetLeft(12); },
         Replaced(Replaced(Form, "    Left = 8\n    Width = 50\n", "    Left = 12\n    Width =   50\n"), "",
                  "")},
        {"a changed caption canonically", Form,
         [](TComponent& R) { dynamic_cast<TForm&>(R).SetCaption("It's 2"); },
         Replaced(Form, "'It'#39's'", "'It''s 2'")},
        {"a newly set property at its canonical place", Form,
         [](TComponent& R) { Control(R, "edtAge").SetTop(30); },
         Replaced(Form, "    Left = 8\n    Width = 50\n", "    Left = 8\n    Top = 30\n    Width = 50\n")},
        {"a deleted child gone", Form, [](TComponent& R) { delete R.FindComponent("edtAge"); },
         Replaced(Form, "  object edtAge: TEdit\n    Left = 8\n    Width = 50\n  end\n", "")},
        {"a new child as the writer writes one", Form,
         [](TComponent& R)
         {
             auto* E = new TEdit(&R);
             E->SetName("edtNew");
             E->SetParent(dynamic_cast<TWinControl*>(&R));
         },
         Replaced(
             Form, "  end\nend\n",
             "  end\n  object edtNew: TEdit\n    Left = 0\n    Top = 0\n    Width = 121\n    Height = 21\n"
             "    TabOrder = 2\n  end\nend\n")},
        // Values of each kind the writer tells apart from how they were loaded.
        {"an unchanged handler as read", WithHandler, None, ""},
        {"a handler bound to another method", WithHandler,
         [](TComponent& R)
         { dynamic_cast<TEdit&>(Control(R, "edtName")).OnChange = TNotifyEvent(nullptr, "Edited"); },
         Replaced(Form, "    Text = ''\n", "    Text = ''\n    OnChange = Edited\n")},
        {"an unchanged float as read", DateForm, None, ""},
        {"a changed float (both properties show it)", DateForm,
         [](TComponent& R) { dynamic_cast<TDateTimePicker&>(Control(R, "dtpDue")).SetDateTime(45001.25); },
         Replaced(DateForm, "    Date =  45000.5\n    Time =  45000.5\n",
                  "    Date = 45001.250000000000000000\n    Time = 45001.250000000000000000\n")},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.What);
        std::unique_ptr<TComponent> Root = ReadComponent(C.Form, Lossless());
        C.Edit(*Root);
        EXPECT_EQ(WriteComponentText(*Root), C.Expected.empty() ? C.Form : C.Expected);
    }
}

// A form built in code, and one read without keeping, are written canonically.
TEST_F(LosslessComponents, AnOrdinaryReadIsWrittenCanonically)
{
    std::unique_ptr<TComponent> Root = ReadComponent(CrLf(Form));
    const std::string Out = WriteComponentText(*Root);
    EXPECT_EQ(Out.find('\r'), std::string::npos);
    EXPECT_NE(Out.find("Caption = 'It''s'"), std::string::npos);
    EXPECT_LT(Out.find("Left = 8"), Out.find("Top = 16"));
}

// A component of a read form written as its own root is written as the model writes it, not with the
// lines laid out for its place in the form.
TEST_F(LosslessComponents, AComponentWrittenAloneIsWrittenCanonically)
{
    std::unique_ptr<TComponent> Root = ReadComponent(CrLf(Form), Lossless());
    EXPECT_EQ(
        WriteComponentText(*Root->FindComponent("edtAge")),
        "object edtAge: TEdit\n  Left = 8\n  Top = 0\n  Width = 50\n  Height = 21\n  TabOrder = 1\nend\n");
}

std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// Each line: "FORM: ANCESTOR... | frames: FRAME...", the ancestors oldest first.
std::map<std::string, std::vector<std::string>> Ancestors()
{
    std::map<std::string, std::vector<std::string>> Result;
    std::istringstream In(ReadFile(KORVANE_TEST_DATA "/real-forms/codesnip-ancestors.txt"));
    std::string Line;
    while (std::getline(In, Line))
    {
        if (Line.empty() || Line[0] == '#') continue;
        const auto Colon = Line.find(':');
        if (Colon == std::string::npos) continue;
        std::istringstream Words(Line.substr(Colon + 1, Line.find('|') - Colon - 1));
        std::string Word;
        while (Words >> Word)
            Result[Line.substr(0, Colon)].push_back(Word);
    }
    return Result;
}

// The frames of each form, from the same lines' "| frames:" part.
std::map<std::string, std::vector<std::string>> Frames()
{
    std::map<std::string, std::vector<std::string>> Result;
    std::istringstream In(ReadFile(KORVANE_TEST_DATA "/real-forms/codesnip-ancestors.txt"));
    std::string Line;
    while (std::getline(In, Line))
    {
        const auto Colon = Line.find(':');
        const auto Bar = Line.find("| frames:");
        if (Line.empty() || Line[0] == '#' || Colon == std::string::npos || Bar == std::string::npos)
            continue;
        std::istringstream Words(Line.substr(Bar + 9));
        std::string Word;
        while (Words >> Word)
            Result[Line.substr(0, Colon)].push_back(Word);
    }
    return Result;
}

// A form file with its ancestors and its frames (each with its own ancestors), as the list names them.
TReadOptions WithAncestorsAndFrames(const std::filesystem::path& Path)
{
    static const auto Chain = Ancestors();
    static const auto Held = Frames();
    const std::filesystem::path Dir = Path.parent_path();
    TReadOptions O = Lossless();
    O.FileName = Path.string();
    if (auto It = Chain.find(Path.filename().string()); It != Chain.end())
        for (const std::string& A : It->second)
        {
            O.Ancestors.push_back(ReadFile(Dir / A));
            O.AncestorNames.push_back(A);
        }
    // The frames it holds, and those they hold in turn.
    std::vector<std::string> Names;
    std::function<void(const std::string&)> Add = [&](const std::string& Form)
    {
        if (auto It = Held.find(Form); It != Held.end())
            for (const std::string& F : It->second)
                if (std::find(Names.begin(), Names.end(), F) == Names.end())
                {
                    Names.push_back(F);
                    Add(F);
                }
    };
    Add(Path.filename().string());
    for (const std::string& F : Names)
    {
        TFrameSource Source{ReadFile(Dir / F), F, {}, {}};
        if (auto A = Chain.find(F); A != Chain.end())
            for (const std::string& Name : A->second)
            {
                Source.Ancestors.push_back(ReadFile(Dir / Name));
                Source.AncestorNames.push_back(Name);
            }
        O.Frames.push_back(std::move(Source));
    }
    return O;
}

TEST_F(LosslessComponents, EveryRealFormIsWrittenBackByteForByte)
{
    std::vector<std::filesystem::path> Forms;
    std::error_code Ec;
    for (const auto& Entry : std::filesystem::directory_iterator(KORVANE_REAL_FORMS, Ec))
        if (Entry.path().extension() == ".dfm") Forms.push_back(Entry.path());
    if (Forms.empty()) GTEST_SKIP() << "no real forms at " << KORVANE_REAL_FORMS;
    std::sort(Forms.begin(), Forms.end());
    for (const std::filesystem::path& Path : Forms)
    {
        SCOPED_TRACE(Path.filename().string());
        const TReadOptions O = WithAncestorsAndFrames(Path);
        const std::string Data = ReadFile(Path);
        try
        {
            std::unique_ptr<TComponent> Root = ReadComponent(Data, O);
            EXPECT_EQ(WriteComponentText(*Root), Data);
        }
        catch (const Exception& E)
        {
            ADD_FAILURE() << E.Message();
        }
    }
}

// A frame's components that the inline object does not mention are there all the same, the frame's own.
TEST_F(LosslessComponents, RealFramesHoldWhatTheirFilesHold)
{
    const std::filesystem::path Dir = KORVANE_REAL_FORMS;
    if (!std::filesystem::exists(Dir / "FmCompilersDlg.dfm")) GTEST_SKIP() << "no real forms at " << Dir;
    struct TCase
    {
        const char* Form;
        const char* Frame;
        const char* Component; // only in the frame's file
    };
    for (const TCase& C : {TCase{"FmCompilersDlg.dfm", "frmLog", "lblLogPrefixes"},
                           TCase{"FmCompilersDlg.dfm", "frmSearchDirs", "lblPaths"},
                           TCase{"FmDeleteCategoryDlg.dfm", "frmCategories", "lbCategories"}})
    {
        SCOPED_TRACE(std::string(C.Form) + " " + C.Component);
        const std::filesystem::path Path = Dir / C.Form;
        const std::string Data = ReadFile(Path);
        std::unique_ptr<TComponent> Root = ReadComponent(Data, WithAncestorsAndFrames(Path));
        TComponent* Frame = Root->FindComponent(C.Frame);
        ASSERT_NE(Frame, nullptr);
        TComponent* Part = Frame->FindComponent(C.Component);
        ASSERT_NE(Part, nullptr);
        EXPECT_EQ(Part->Owner(), Frame);
        EXPECT_NE(dynamic_cast<TControl*>(Part), nullptr);
        EXPECT_EQ(WriteComponentText(*Root), Data);
    }
}

// Without its ancestors or frames, an inherited form and its inline frames are read from what the file
// holds and written back as read.
TEST_F(LosslessComponents, EveryRealFormWithoutItsAncestorsIsWrittenBackByteForByte)
{
    std::vector<std::filesystem::path> Forms;
    std::error_code Ec;
    for (const auto& Entry : std::filesystem::directory_iterator(KORVANE_REAL_FORMS, Ec))
        if (Entry.path().extension() == ".dfm") Forms.push_back(Entry.path());
    if (Forms.empty()) GTEST_SKIP() << "no real forms at " << KORVANE_REAL_FORMS;
    std::sort(Forms.begin(), Forms.end());
    for (const std::filesystem::path& Path : Forms)
    {
        SCOPED_TRACE(Path.filename().string());
        TReadOptions O;
        O.KeepUnknown = true;
        O.FileName = Path.string();
        const std::string Data = ReadFile(Path);
        try
        {
            std::unique_ptr<TComponent> Root = ReadComponent(Data, O);
            EXPECT_EQ(WriteComponentText(*Root), Data);
        }
        catch (const Exception& E)
        {
            ADD_FAILURE() << E.Message();
        }
    }
}

} // namespace
} // namespace rtl::test
