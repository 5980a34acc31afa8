// Evaluation: names become digits as whole words, then the rewrite passes decide.
#include <korvane/expression/Compiler.h>
#include <korvane/expression/Rewrite.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace korvane
{

bool TCompiler::Run(const std::string& Text)
{
    // Blanks at the ends (a line break typed after the expression) are no part of its first or last
    // word, as scanning and every rewrite pass see it.
    const std::string Prepared = rtl::Trim(PrepareCode(Text));
    // Exactly the words that scanning takes for component names are replaced, so EDIT1 leaves
    // EDIT10 alone and a control named A leaves AND alone.
    std::string Substituted;
    Substituted.reserve(Prepared.size());
    std::size_t From = 0;
    while (From <= Prepared.size())
    {
        std::size_t Stop = std::min(Prepared.find(' ', From), Prepared.size());
        std::string_view Word = std::string_view(Prepared).substr(From, Stop - From);
        TSymbol Operator;
        if (!Word.empty() && !OperatorSymbol(Word, Operator) && ComponentDenot(Word))
            Substituted.push_back(FKeywordIndex.find(Word)->second->Value ? '1' : '0');
        else
            Substituted.append(Word);
        if (Stop < Prepared.size()) Substituted.push_back(' ');
        From = Stop + 1;
    }
    return RewritesToTrue(Substituted);
}

std::string TCompiler::ResolveValues(std::string_view Text) const
{
    return RewritePass(Text);
}

} // namespace korvane
