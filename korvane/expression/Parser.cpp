/*
 * Copies the caller's token and keyword lists into two lists of its own; each setter clears its
 * list first, so a second call replaces rather than appends.
 */
#include <korvane/expression/Parser.h>

namespace korvane
{

RTL_IMPLEMENT_ABSTRACT(TParser, rtl::TObject)

TParser::TParser()
    : FTokens(std::make_unique<rtl::TStringList>()), FKeywords(std::make_unique<rtl::TStringList>())
{
}

TParser::~TParser() = default;

void TParser::SetTokens(const rtl::TStringList& List)
{
    FTokens->Clear();
    FTokens->AddStrings(List);
}

void TParser::SetKeywords(const rtl::TStringList& List)
{
    FKeywords->Clear();
    FKeywords->AddStrings(List);
}

void TParser::Parse(std::string_view /*Text*/)
{
}

} // namespace korvane
