#pragma once
// Message boxes as tests expect them: readable in failure output, and made in one call.
#include <ostream>
#include <string>
#include <utility>

#include <korvane/platform/controls/Backend.h>

namespace rtl
{
inline void PrintTo(const TMessageRecord& Record, std::ostream* Out)
{
    *Out << MsgDlgTypeName(Record.DlgType) << " \"" << Record.Text << "\"";
}
} // namespace rtl

namespace korvane::test
{

inline rtl::TMessageRecord ErrorBox(std::string Text)
{
    return {rtl::TMsgDlgType::mtError, std::move(Text)};
}

inline rtl::TMessageRecord InfoBox(std::string Text)
{
    return {rtl::TMsgDlgType::mtInformation, std::move(Text)};
}

} // namespace korvane::test
