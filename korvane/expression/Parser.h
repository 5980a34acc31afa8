#pragma once
// TParser: a holder for lists of token and keyword texts; Parse does nothing with them.
#include <memory>
#include <string_view>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/runtime/Lists.h>

namespace korvane
{

class TParser : public rtl::TObject
{
    RTL_CLASS(TParser)

  public:
    TParser();
    ~TParser() override;
    TParser(const TParser&) = delete;
    TParser& operator=(const TParser&) = delete;

    // Replace the held strings (and their attached objects) by copies of List's; List stays the caller's.
    void SetTokens(const rtl::TStringList& List);
    void SetKeywords(const rtl::TStringList& List);
    void Parse(std::string_view Text);

    const rtl::TStringList& Tokens() const { return *FTokens; }
    const rtl::TStringList& Keywords() const { return *FKeywords; }

  private:
    std::unique_ptr<rtl::TStringList> FTokens;
    std::unique_ptr<rtl::TStringList> FKeywords;
};

} // namespace korvane
