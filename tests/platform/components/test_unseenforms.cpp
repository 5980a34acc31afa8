// Forms of the kinds other applications have, beyond the real forms at hand: each read strictly as the
// tools read it, and written back byte for byte when read keeping, with either line end.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ComCtrlsViews.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>

namespace rtl::test
{
namespace
{

class UnseenForms : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { RegisterPlatformClasses(); }
};

std::string Fixture(const std::string& Name)
{
    std::ifstream In(KORVANE_TEST_DATA "/forms/unseen/" + Name, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    if (S.str().empty()) throw Exception("no fixture " + Name);
    return S.str();
}

std::string CrLf(const std::string& Text)
{
    std::string Out;
    for (char C : Text)
        Out += C == '\n' ? std::string("\r\n") : std::string(1, C);
    return Out;
}

// As the tools read: an application's own root class stands in as a form, handlers bind to nothing.
TReadOptions Strict()
{
    TReadOptions O;
    O.OnUnknownMethod = [](const std::string&) { return true; };
    O.OnUnknownRootClass = [](const std::string&) -> const TClassInfo* { return &TForm::StaticClass(); };
    return O;
}

TReadOptions Keeping()
{
    TReadOptions O = Strict();
    O.KeepUnknown = true;
    return O;
}

TEST_F(UnseenForms, ReadStrictlyAndWrittenBackAsRead)
{
    const char* const Forms[] = {
        "views.dfm",     // tree view and list view item data, defined under dotted names
        "iscontrol.dfm", // the designer's IsControl flag on a control
        "frame.dfm",     // a frame's own file: its root has a tab order
    };
    for (const char* Name : Forms)
    {
        SCOPED_TRACE(Name);
        const std::string Text = Fixture(Name);
        std::vector<std::string> Kept;
        TReadOptions O = Keeping();
        O.OnKept = [&](const TKeptReport& K) { Kept.push_back(K.Path + ": " + K.What); };
        try
        {
            ReadComponent(Text, Strict());
            for (const std::string& Form : {Text, CrLf(Text)})
            {
                std::unique_ptr<TComponent> Root = ReadComponent(Form, O);
                EXPECT_EQ(WriteComponentText(*Root), Form);
                EXPECT_EQ(WriteComponentBinary(*Root), WriteFormBinary(ParseForm(Form)));
            }
        }
        catch (const Exception& E)
        {
            ADD_FAILURE() << E.Message();
        }
        EXPECT_EQ(Kept, std::vector<std::string>{});
    }
}

// Editors and other tools leave a form's last line as they like: kept, also when the form was changed.
TEST_F(UnseenForms, TheFileEndIsKeptAsRead)
{
    const std::string Form = "object frmE: TfrmE\n  Left = 0\n  object Edit1: TEdit\n    Left = 8\n  end\n";
    const char* const Ends[] = {"end", "end\n\n\n", "end  \n", "End\n", "end \r\n\r\n"};
    for (const char* End : Ends)
    {
        SCOPED_TRACE(End);
        const std::string Text = Form + End;
        std::unique_ptr<TComponent> Root = ReadComponent(Text, Keeping());
        EXPECT_EQ(WriteComponentText(*Root), Text);
        dynamic_cast<TControl&>(*Root->FindComponent("Edit1")).SetLeft(9);
        std::string Changed = Text;
        Changed.replace(Changed.find("Left = 8"), 8, "Left = 9");
        EXPECT_EQ(WriteComponentText(*Root), Changed);
    }
}

// Forms another tool wrote, indented otherwise: each object's end as its header was, and an object of
// an unknown class kept whole with its lines as read.
TEST_F(UnseenForms, ObjectsEndIndentedAsTheirHeadersWere)
{
    const std::string Form = "object frmE: TfrmE\n"
                             "    Left = 0\n"
                             "    object Panel1: TPanel\n"
                             "        Left = 8\n"
                             "        object Edit1: TEdit\n"
                             "            Left = 8\n"
                             "        end\n"
                             "        object Led1: TThirdPartyLed\n"
                             "            Blink = True\n"
                             "        end\n"
                             "    end\n"
                             "end\n";
    std::string Tabbed;
    for (std::size_t I = 0; I < Form.size(); ++I)
        Tabbed += Form.compare(I, 4, "    ") == 0 ? (I += 3, std::string("\t")) : std::string(1, Form[I]);
    for (const std::string& Text : {Form, Tabbed, CrLf(Form)})
    {
        std::unique_ptr<TComponent> Root = ReadComponent(Text, Keeping());
        EXPECT_EQ(WriteComponentText(*Root), Text);
    }
}

// A frame's file names the application's frame class; read as a frame, not as the form a caller stands
// in for an unknown root, it has the tab order its file gives.
TEST_F(UnseenForms, AnUnknownRootWithATabOrderIsAFrame)
{
    std::unique_ptr<TComponent> Root = ReadComponent(Fixture("frame.dfm"), Strict());
    auto* Frame = dynamic_cast<TFrame*>(Root.get());
    ASSERT_NE(Frame, nullptr);
    EXPECT_TRUE(Frame->TabStop());
    EXPECT_NE(dynamic_cast<TForm*>(ReadComponent(Fixture("iscontrol.dfm"), Strict()).get()), nullptr);
}

TEST_F(UnseenForms, TreeViewNodesAreReadFromEitherItemData)
{
    std::unique_ptr<TComponent> Root = ReadComponent(Fixture("views.dfm"), Strict());
    const auto Nodes = [&](const char* Name)
    {
        std::string Out;
        for (const TTreeNodeInfo& N : dynamic_cast<TTreeView&>(*Root->FindComponent(Name)).NodeCaptions())
            Out += std::to_string(N.Level) + ":" + N.Text + ":" + std::to_string(N.ImageIndex) + " ";
        return Out;
    };
    EXPECT_EQ(Nodes("tvOld"), "0:Documents:0 1:Report:1 0:Mail:2 ");
    EXPECT_EQ(Nodes("tvNew"), "0:Inbox:0 1:Caf\xC3\xA9:1 ");
}

// Read without keeping, what the classic writer writes comes back from the model.
TEST_F(UnseenForms, AnOrdinaryReadWritesTheItemDataAndTheDesignerFlag)
{
    const std::string Views = WriteComponentText(*ReadComponent(Fixture("views.dfm"), Strict()));
    for (const char* Line :
         {"    Items.Data = {\n      0200000022", "    Items.NodeData = {\n      0101000000",
          "    Items.ItemData = {\n      0300000002"})
        EXPECT_NE(Views.find(Line), std::string::npos) << Line;
    const std::string About = WriteComponentText(*ReadComponent(Fixture("iscontrol.dfm"), Strict()));
    EXPECT_NE(About.find("      Caption = 'Product Name'\n      IsControl = True\n    end\n"),
              std::string::npos)
        << About;
}

} // namespace
} // namespace rtl::test
