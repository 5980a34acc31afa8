// Compile and Run on arbitrary text. The first line lists the keywords, "name=1 other=0";
// the rest is the expression. Checks what must hold for every input: both return, messages
// are counted, a compiled expression reports nothing more when it runs, and Run agrees with
// the literal rewrite passes on the substituted text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <korvane/expression/Compiler.h>
#include <korvane/expression/Rewrite.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace
{

std::string LiteralRewrite(std::string Text)
{
    while (Text.size() > 1)
    {
        std::string Next = korvane::RewritePass(Text);
        if (Next == Text) break;
        Text = std::move(Next);
    }
    return Text;
}

void Check(bool Condition)
{
    if (!Condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    const std::size_t Break = Input.find('\n');
    const std::string Header = Break == std::string::npos ? std::string() : Input.substr(0, Break);
    const std::string Text = Break == std::string::npos ? Input : Input.substr(Break + 1);

    rtl::THeadlessBackend* Backend = rtl::HeadlessBackend();
    Backend->ClearTranscript();

    korvane::TCompiler Compiler;
    std::size_t From = 0;
    while (From < Header.size())
    {
        std::size_t Stop = std::min(Header.find(' ', From), Header.size());
        const std::string Entry = Header.substr(From, Stop - From);
        const std::size_t Equals = Entry.rfind('=');
        korvane::TKeyword Keyword;
        Keyword.Name = Entry.substr(0, Equals);
        Keyword.Value = Equals != std::string::npos && Entry.substr(Equals + 1) == "1";
        Compiler.AddKeyword(Keyword);
        From = Stop + 1;
    }

    const bool Accepted = Compiler.Compile(Text, true);
    Check(Accepted == (Compiler.ErrorCount() == 0));
    Check(static_cast<std::size_t>(Compiler.ErrorCount()) == Backend->Transcript().size());
    if (!Text.empty() && Accepted) Check(Compiler.Tokens().Count() > 0);

    const std::size_t Before = Backend->Transcript().size();
    const bool Result = Compiler.Run(Text);
    if (Accepted) Check(Backend->Transcript().size() == Before);

    // The same answer as the literal passes give, when the literal replay is affordable.
    if (Text.size() <= 512)
    {
        // As Run sees the text: blanks at its ends belong to no word.
        const std::string Prepared = rtl::Trim(Compiler.PrepareCode(Text));
        std::string Substituted;
        std::size_t At = 0;
        while (At <= Prepared.size())
        {
            std::size_t Stop = std::min(Prepared.find(' ', At), Prepared.size());
            const std::string Word = Prepared.substr(At, Stop - At);
            korvane::TSymbol Operator;
            bool Replaced = false;
            if (!Word.empty() && !korvane::OperatorSymbol(Word, Operator) && Compiler.ComponentDenot(Word))
                for (const korvane::TKeyword* Keyword : Compiler.Keywords())
                    if (Keyword->Name == Word)
                    {
                        Substituted += Keyword->Value ? '1' : '0';
                        Replaced = true;
                        break;
                    }
            if (!Replaced) Substituted += Word;
            if (Stop < Prepared.size()) Substituted += ' ';
            At = Stop + 1;
        }
        Check(Result == (LiteralRewrite(Substituted) == "1"));
        const korvane::TRewriteOutcome Outcome = korvane::Rewrite(Substituted);
        if (Outcome.Clean) Check(Outcome.Text == rtl::UpperCase(LiteralRewrite(Substituted)));
    }
    Backend->ClearTranscript();
    return 0;
}
