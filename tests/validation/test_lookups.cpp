// Finding a form's components by name and class, and the reader's hint when nothing is registered.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/Exceptions.h>
#include <korvane/validation/Korvane.h>

namespace korvane
{
namespace
{

const char* const FormText = "object frmSignup: TfrmSignup\n"
                             "  object edtName: TEdit\n"
                             "  end\n"
                             "  object Korvane1: TKorvane\n"
                             "  end\n"
                             "end\n";

// Gives the reader's message, or the word "read" when no error came, so one string comparison
// covers both outcomes. The component read is dropped at once, and exceptions of other types pass
// through.
std::string ReadError(const char* Text)
{
    try
    {
        rtl::ReadComponentText(Text);
    }
    catch (const rtl::EReadError& E)
    {
        return E.what();
    }
    return "read";
}

// Nothing is registered before the first read (ctest runs each case alone; it is also the first here).
TEST(Lookups, ReaderNamesTheRegistrationCallOnlyWhenNothingIsRegistered)
{
    // Has to run before the registration calls below: once classes are registered, the message no
    // longer carries the hint, as the second check shows.
    EXPECT_EQ(ReadError(FormText), "Error reading frmSignup (line 1): Class TfrmSignup not found (call "
                                   "korvane::RegisterPackageClasses() "
                                   "or rtl::RegisterPlatformClasses() before reading forms)");
    rtl::RegisterPlatformClasses();
    RegisterValidationClasses();
    EXPECT_EQ(ReadError("object Form1: TForm\n  object X: TNoSuchClass\n  end\nend\n"),
              "Error reading Form1.X (line 2): Class TNoSuchClass not found");
}

TEST(Lookups, TypedLookups)
{
    rtl::RegisterPlatformClasses();
    RegisterValidationClasses();
    std::unique_ptr<rtl::TComponent> Form = rtl::ReadComponentText(FormText);
    // Found by name ignoring case, as the untyped lookup; a base class finds it too.
    EXPECT_EQ(Form->FindComponent<TKorvane>("korvane1"), Form->FindComponent("Korvane1"));
    // FindComponent gives a pointer and Component a reference, hence the address-of on one side.
    EXPECT_EQ(Form->FindComponent<rtl::TCustomEdit>("edtName"), &Form->Component<rtl::TEdit>("edtName"));
    EXPECT_EQ(&Form->Component<rtl::TComponent>("Korvane1"), Form->FindComponent("Korvane1"));
    // For a wrong class, a missing name or an empty name, FindComponent returns null, while
    // Component throws, as the cases below show.
    EXPECT_EQ(Form->FindComponent<TKorvane>("edtName"), nullptr);
    EXPECT_EQ(Form->FindComponent<TKorvane>("Korvane2"), nullptr);
    EXPECT_EQ(Form->FindComponent<TKorvane>(""), nullptr);

    struct TCase
    {
        const char* Name;
        std::function<void()> Lookup;
        const char* Message;
    };
    // The lambdas delay each lookup until the loop calls it inside its try block. The message
    // tells a component of another class from one that does not exist.
    const TCase Cases[] = {
        {"OtherClass", [&] { Form->Component<TKorvane>("edtName"); },
         "Component edtName is a TEdit, not a TKorvane"},
        {"Missing", [&] { Form->Component<TKorvane>("Korvane2"); },
         "No component named Korvane2 (TKorvane expected)"},
        {"SiblingClass", [&] { Form->Component<rtl::TMemo>("edtName"); },
         "Component edtName is a TEdit, not a TMemo"},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        try
        {
            C.Lookup();
            ADD_FAILURE() << "no exception";
        }
        catch (const rtl::EComponentError& E)
        {
            EXPECT_EQ(std::string(E.what()), C.Message);
        }
    }
}

} // namespace
} // namespace korvane
