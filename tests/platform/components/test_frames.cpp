// Inline frames read from their own form files: the frame's components are there, owned by the inline
// object, and the form is written back as the differences it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl::test
{
namespace
{

// Reads a form holding two inline frames, with each frame's own form text supplied through the
// read options, and checks both the resulting components and the text written back. WithFrames
// builds the options, ReadComponentText makes the tree, Part fetches a component through its
// frame, and WriteComponentText shows which values count as differences. Three of the tests run
// twice, with KeepUnknown off and on, since the two modes are compared against the same texts. The
// last two alter the list of frames first, taking one out or breaking its text.
class Frames : public ::testing::Test
{
  protected:
    // GoogleTest runs this once before the suite's first test, so the classes are registered
    // before any text is read.
    static void SetUpTestSuite() { RegisterPlatformClasses(); }
};

// A frame, a frame inherited from it, and a form holding both inline, overriding one property each.
const char* const BaseFrame = "object AddressFrame: TAddressFrame\n"
                              "  Width = 300\n"
                              "  Height = 120\n"
                              "  object lblStreet: TLabel\n"
                              "    Left = 8\n"
                              "    Top = 8\n"
                              "    Caption = 'Street'\n"
                              "    FocusControl = edtStreet\n"
                              "  end\n"
                              "  object edtStreet: TEdit\n"
                              "    Left = 8\n"
                              "    Top = 24\n"
                              "    TabOrder = 0\n"
                              "  end\n"
                              "end\n";
// Only what this frame adds is listed: edtZip is an "object" here because the ancestor has none,
// while lblStreet and edtStreet come from BaseFrame.
const char* const PostalFrame = "inherited PostalFrame: TPostalFrame\n"
                                "  object edtZip: TEdit\n"
                                "    Left = 8\n"
                                "    Top = 56\n"
                                "    TabOrder = 1\n"
                                "  end\n"
                                "end\n";
// Objects that come from a frame's file are marked "inherited", even edtZip, which PostalFrame
// itself introduces as "object". edtStreet is named under neither frame, so finding it after a
// read proves the frame's file was used.
const char* const Form = "object Form1: TForm1\n"
                         "  Caption = 'Addresses'\n"
                         "  inline Home1: TAddressFrame\n"
                         "    Left = 4\n"
                         "    TabOrder = 0\n"
                         "    inherited lblStreet: TLabel\n"
                         "      Caption = 'Home street'\n"
                         "    end\n"
                         "  end\n"
                         "  inline Post1: TPostalFrame\n"
                         "    Top = 130\n"
                         "    TabOrder = 1\n"
                         "    inherited edtZip: TEdit\n"
                         "      Text = '12345'\n"
                         "    end\n"
                         "  end\n"
                         "end\n";

// The order matters to callers: the TAddressFrame entry is at index 0, where later tests erase it
// or replace its text.
TReadOptions WithFrames(bool Keeping)
{
    TReadOptions O;
    O.KeepUnknown = Keeping;
    O.Frames.push_back({BaseFrame, "FrAddress.dfm", {}, {}});
    // This frame is itself inherited, so its entry carries its ancestor's text and, in the same
    // position, that ancestor's file name.
    O.Frames.push_back({PostalFrame, "FrPostal.dfm", {BaseFrame}, {"FrAddress.dfm"}});
    return O;
}

// Looks the component up in two steps, frame first, because both frames own an lblStreet and an
// edtStreet and a search by name alone could not tell them apart.
template <class T> T& Part(TComponent& Root, const char* Frame, const char* Name)
{
    TComponent* F = Root.FindComponent(Frame);
    EXPECT_NE(F, nullptr) << Frame;
    TComponent* C = F ? F->FindComponent(Name) : nullptr;
    EXPECT_NE(dynamic_cast<T*>(C), nullptr) << Frame << "." << Name;
    // The EXPECT checks above do not stop the function, and ASSERT cannot be used where a value is
    // returned, so a missing or wrongly owned component ends the test by exception.
    if (!C || C->Owner() != F) throw std::runtime_error(std::string("no ") + Name);
    return dynamic_cast<T&>(*C);
}

TEST_F(Frames, AFrameHoldsWhatItsFileHoldsWithTheFormsDifferences)
{
    for (bool Keeping : {false, true})
    {
        SCOPED_TRACE(Keeping ? "keeping" : "ordinary");
        std::unique_ptr<TComponent> Root = ReadComponentText(Form, WithFrames(Keeping));
        EXPECT_EQ(Part<TLabel>(*Root, "Home1", "lblStreet").Caption(), "Home street");
        TEdit& Street = Part<TEdit>(*Root, "Home1", "edtStreet");
        EXPECT_EQ(Street.Top(), 24);
        // Compared by address: the name edtStreet exists in both frames, and the label must point
        // at the one in its own.
        EXPECT_EQ(Part<TLabel>(*Root, "Home1", "lblStreet").FocusControl(), &Street);
        auto& Home = dynamic_cast<TControl&>(*Root->FindComponent("Home1"));
        EXPECT_EQ(Home.Left(), 4);
        EXPECT_EQ(Home.Width(), 300); // from the frame's file
        // The inherited frame: its ancestor's components and its own.
        EXPECT_EQ(Part<TEdit>(*Root, "Post1", "edtStreet").Left(), 8);
        EXPECT_EQ(Part<TEdit>(*Root, "Post1", "edtZip").Text(), "12345");
        EXPECT_EQ(Part<TEdit>(*Root, "Post1", "edtZip").Parent(), Root->FindComponent("Post1"));
        // Both write only what the form changes: byte for byte when keeping; the frames so when not.
        const std::string Text = WriteComponentText(*Root);
        const std::string Frames = std::string(Form).substr(std::string(Form).find("  inline"));
        // The min turns a missing "  inline" (npos) into an empty string, so the comparison fails
        // with readable output instead of substr throwing out_of_range.
        EXPECT_EQ(Keeping ? Text : Text.substr(std::min(Text.find("  inline"), Text.size())),
                  Keeping ? std::string(Form) : Frames);
    }
}

TEST_F(Frames, AChangeToAFrameComponentIsWrittenAsADifference)
{
    for (bool Keeping : {false, true})
    {
        SCOPED_TRACE(Keeping ? "keeping" : "ordinary");
        std::unique_ptr<TComponent> Root = ReadComponentText(Form, WithFrames(Keeping));
        Part<TEdit>(*Root, "Home1", "edtStreet").SetText("Main St");
        const std::string Text = WriteComponentText(*Root);
        // The form had no entry for edtStreet, so a new block must appear, holding the changed
        // Text and nothing else.
        EXPECT_NE(Text.find("    inherited edtStreet: TEdit\n      Text = 'Main St'\n    end\n"),
                  std::string::npos)
            << Text;
        // Top = 24 comes from the frame's file, so writing it into the form would repeat an
        // inherited value.
        EXPECT_EQ(Text.find("Top = 24"), std::string::npos) << Text;
    }
}

// A frame the ancestor form holds: the descendant changes one of its components, over both.
TEST_F(Frames, AFrameInAnAncestorFormTakesTheDescendantsDifferences)
{
    // Home1 is "inherited" rather than "inline" here, as the ancestor form already holds it. Post1
    // is left out altogether and must still arrive from that form.
    const char* const Child = "inherited Form2: TForm2\n"
                              "  inherited Home1: TAddressFrame\n"
                              "    inherited edtStreet: TEdit\n"
                              "      Text = 'x'\n"
                              "    end\n"
                              "  end\n"
                              "end\n";
    for (bool Keeping : {false, true})
    {
        SCOPED_TRACE(Keeping ? "keeping" : "ordinary");
        TReadOptions O = WithFrames(Keeping);
        O.Ancestors = {Form};
        std::unique_ptr<TComponent> Root = ReadComponentText(Child, O);
        EXPECT_EQ(Part<TEdit>(*Root, "Home1", "edtStreet").Text(), "x");
        // Three layers meet in Home1: 'Street' from the frame's file, 'Home street' from the
        // ancestor form, and 'x' from this one.
        EXPECT_EQ(Part<TLabel>(*Root, "Home1", "lblStreet").Caption(), "Home street");
        EXPECT_EQ(Part<TEdit>(*Root, "Post1", "edtZip").Text(), "12345");
        EXPECT_EQ(WriteComponentText(*Root), Child);
    }
}

TEST_F(Frames, WithoutTheFramesFileTheInlineObjectIsReadAsBefore)
{
    TReadOptions O = WithFrames(false);
    O.Frames.erase(O.Frames.begin()); // TAddressFrame's file not given
    EXPECT_THROW(ReadComponentText(Form, O), EReadError);
    O.KeepUnknown = true;
    std::unique_ptr<TComponent> Root = ReadComponentText(Form, O);
    // Home1 still exists, but holds only what the form's text names, and that does not include
    // edtStreet.
    EXPECT_EQ(Root->FindComponent("Home1")->FindComponent("edtStreet"), nullptr);
    EXPECT_EQ(WriteComponentText(*Root), Form);
}

// A fault in a frame's file is placed in that file.
TEST_F(Frames, AFaultInAFrameNamesItsFile)
{
    TReadOptions O = WithFrames(false);
    // Only the text is replaced; the entry keeps its file name, which the error is expected to
    // quote.
    O.Frames[0].Text = "object AddressFrame: TAddressFrame\n  Bogus = 1\nend\n";
    try
    {
        ReadComponentText(Form, O);
        FAIL() << "read";
    }
    catch (const EReadError& E)
    {
        EXPECT_NE(E.Message().find("FrAddress.dfm"), std::string::npos) << E.Message();
    }
}

} // namespace
} // namespace rtl::test
