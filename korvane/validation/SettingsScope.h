#pragma once
// A rule's date and time settings put in force for one scope, so that texts are read and written
// under them; on every path out of the scope every format setting is back as it was. Only the
// calling thread's settings change (FormatSettings.h): other threads never see the rule's formats.
// "System Default" leaves the platform's format or separator in place, and so does a separator of
// any other length than one character.
//   date format "dd/mm/yyyy", separator "-" under the platform's '/': ShortDateFormat "dd/mm/yyyy",
//   DateSeparator '-', DateFormatShown() "dd-mm-yyyy"
#include <string>

#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/validation/Records.h>

namespace korvane
{

class TRuleSettingsScope
{
  public:
    TRuleSettingsScope();
    explicit TRuleSettingsScope(const TTypeDate& Date) : TRuleSettingsScope() { Install(Date); }
    explicit TRuleSettingsScope(const TTypeTime& Time) : TRuleSettingsScope() { Install(Time); }
    TRuleSettingsScope(const TTypeDate& Date, const TTypeTime& Time) : TRuleSettingsScope()
    {
        Install(Date);
        Install(Time);
    }

    void Install(const TTypeDate& Date);
    void Install(const TTypeTime& Time);
    // The short format in force, its separator characters written as the rule's separator: messages
    // show the format as the rule's reader expects it.
    std::string DateFormatShown() const;
    std::string TimeFormatShown() const;

  private:
    rtl::TFormatSettingsGuard FRestore;
    char FDateSeparatorBefore;
    char FTimeSeparatorBefore;
};

} // namespace korvane
