/*
 * Keeps the compiler's keywords, tokens and error count, and drives the stages of a check.
 * Keywords must be added before Compile, because Scanner judges words by them; Parser then relies
 * on the token index that scanning filled.
 */
#include <korvane/expression/Compiler.h>

#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/platform/runtime/Translate.h>

namespace korvane
{

RTL_IMPLEMENT_ABSTRACT(TCompiler, rtl::TObject)

TCompiler::TCompiler() = default;

// Tokens go before keywords; the owning lists dispose of their records.
TCompiler::~TCompiler()
{
    FTokenIndex.clear();
    FTokens.Clear();
    // Its keys are views into the keyword records, so it is emptied before they are released.
    FKeywordIndex.clear();
    FKeywords.Clear();
}

void TCompiler::AddKeyword(const TKeyword& Keyword)
{
    std::string Name = rtl::UpperCase(Keyword.Name);
    if (FKeywordIndex.find(Name) != FKeywordIndex.end()) return;
    TKeyword* Stored =
        FKeywords.Add(std::make_unique<TKeyword>(TKeyword{std::move(Name), Keyword.Spare, Keyword.Value}));
    // The key must view the stored record's name; the local string has been moved from and dies on
    // return.
    FKeywordIndex.emplace(Stored->Name, Stored);
}

bool TCompiler::Compile(const std::string& Text, bool Silent)
{
    if (!Text.empty())
    {
        std::string Prepared = PrepareCode(Text);
        // The count is never reset, so an error from any earlier call also holds back these
        // stages.
        if (FErrorCount == 0) Scanner(Prepared);
        if (FErrorCount == 0) Parser(Prepared); // Prepared is a working copy; the parser consumes it
        if (FErrorCount == 0 && !Silent)
            rtl::MessageDlg(rtl::Tr("No errors were detected."), rtl::TMsgDlgType::mtInformation, rtl::mbOK,
                            0);
    }
    return FErrorCount == 0;
}

void TCompiler::Error(const std::string& Message)
{
    if (OnError)
        OnError(Message);
    else
        rtl::MessageDlg(Message, rtl::TMsgDlgType::mtError, rtl::mbOK, 0);
    ++FErrorCount;
}

bool TCompiler::IsToken(std::string_view Name) const
{
    return FTokenIndex.find(rtl::UpperCase(Name)) != FTokenIndex.end();
}

TSymbol TCompiler::SymbolOf(std::string_view Word) const
{
    // Unlike IsToken, this does no upper-casing: Word has to come from a prepared text.
    if (Word.empty()) return TSymbol::EmptyT;
    auto It = FTokenIndex.find(Word);
    return It == FTokenIndex.end() ? TSymbol::UnidentifiedT : It->second;
}

} // namespace korvane
