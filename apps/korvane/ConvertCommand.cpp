// korvane convert: a form file from text to binary (TPF0) or back, in the writer's canonical layout. It
// works on the file's tree of objects and values, so no class need be known and nothing is lost.
//   korvane convert main.dfm --to binary -o main.bin
//   korvane convert main.bin > main.txt
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include <unistd.h>

#include "apps/korvane/Cli.h"
#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/runtime/FileReplace.h>

namespace korvane::tool
{

namespace
{

struct TConvertArgs
{
    std::string Form;
    std::string Out;
    std::string To = "text";
    unsigned CodePage = 1252;
};

std::string ReadInput(const std::string& Path)
{
    if (Path != "-")
    {
        if (std::string Unreadable = tooling::UnreadableText(Path); !Unreadable.empty())
            throw TUsageError(Unreadable);
        return rtl::ReadFormFileData(Path);
    }
    try
    {
        return rtl::ReadFormData(std::cin, "<stdin>");
    }
    catch (const rtl::EReadError& E)
    {
        if (!std::cin.bad()) throw;
        throw TUsageError("cannot read standard input");
    }
}

int RunConvert(const TConvertArgs& A)
{
    const bool Binary = A.To == "binary";
    const bool ToStdout = A.Out.empty() || A.Out == "-";
    if (Binary && ToStdout && ::isatty(STDOUT_FILENO))
        throw TUsageError(
            "binary form data is not written to a terminal: give -o FILE or redirect the output");
    std::string Result;
    std::unique_ptr<rtl::TFormObject> Tree; // left to the exit: a large form's tree costs much to free
    try
    {
        {
            const std::string Data = ReadInput(A.Form); // gone before the output is made
            const std::string Shown = A.Form == "-" ? "<stdin>" : A.Form;
            // Binary data holds no text layout: a text form is parsed without its parts' lines as read,
            // which only the text writer writes back.
            Tree = std::make_unique<rtl::TFormObject>(
                Binary && !rtl::IsBinaryForm(Data) ? rtl::streaming::ParseFormText(Data, Shown, A.CodePage)
                                                   : rtl::ParseForm(Data, Shown, A.CodePage));
        }
        Result = Binary ? rtl::WriteFormBinary(*Tree) : rtl::WriteFormText(*Tree);
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(tooling::FailureText(E, A.Form));
    }
    if (!ToStdout)
    {
        try
        {
            rtl::ReplaceFileContents(A.Out, Result); // the old file stays whole if this fails
        }
        catch (const rtl::Exception& E)
        {
            throw TUsageError(E.Message());
        }
    }
    else if (!std::cout.write(Result.data(), static_cast<std::streamsize>(Result.size())).flush())
        throw TUsageError("cannot write standard output");
    LeaveToExit(Tree);
    return ExitPassed;
}

} // namespace

TCommand AddConvertCommand(CLI::App& App)
{
    auto A = std::make_shared<TConvertArgs>();
    CLI::App* Convert =
        App.add_subcommand("convert", "convert a form file between text and binary, losing nothing");
    Convert->add_option("FORM", A->Form, "the form file, text or binary; - for standard input")->required();
    Convert->add_option("-o,--output", A->Out, "where to write (default: standard output)")->type_name("OUT");
    Convert->add_option("--to", A->To, "the format to write")
        ->check(OneOf({"text", "binary"}))
        ->capture_default_str();
    Convert->add_option("--codepage", A->CodePage, "the code page of strings that are not UTF-8")
        ->capture_default_str();
    TCommandHelp Help{
        "0 converted, 2 usage error or unreadable form file",
        {"korvane convert main.dfm --to binary -o main.bin", "korvane convert main.bin > main.txt",
         "cat main.bin | korvane convert -"},
        "Works on the file's objects and values alone: no class need be known. Binary output goes to a\n"
        "file or to a pipe, never to a terminal."};
    return {Convert, [A] { return RunConvert(*A); }, std::move(Help)};
}

} // namespace korvane::tool
