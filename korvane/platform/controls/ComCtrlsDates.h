#pragma once
// The date-and-time picker and the month calendar. Dates are classic date-times: days since
// 30 December 1899 with the time of day as the fraction (DateUtils.h).
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{

enum class TDateTimeKind : std::uint8_t
{
    dtkDate,
    dtkTime
};
inline constexpr const char* DateTimeKindNames[] = {"dtkDate", "dtkTime"};
enum class TDTDateFormat : std::uint8_t
{
    dfShort,
    dfLong
};
inline constexpr const char* DTDateFormatNames[] = {"dfShort", "dfLong"};
enum class TDTDateMode : std::uint8_t
{
    dmComboBox,
    dmUpDown
};
inline constexpr const char* DTDateModeNames[] = {"dmComboBox", "dmUpDown"};
enum class TDTCalAlignment : std::uint8_t
{
    dtaLeft,
    dtaRight
};
inline constexpr const char* DTCalAlignmentNames[] = {"dtaLeft", "dtaRight"};

// Date and Time are two views of one value, as the classic picker has them: setting Date keeps the time
// of day, setting Time keeps the day; both read back the whole value.
class TDateTimePicker : public TWinControl
{
    RTL_CLASS(TDateTimePicker)
  public:
    explicit TDateTimePicker(TComponent* Owner);
    static const TPropertyTable& Published();
    double DateTime() const { return FDateTime; }
    void SetDateTime(double Value);
    double Date() const { return FDateTime; }
    void SetDate(double Value);
    double Time() const { return FDateTime; }
    void SetTime(double Value);
    TDateTimeKind Kind() const { return FKind; }
    void SetKind(TDateTimeKind Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    // The user picked a value: DateTime changes and OnChange fires.
    void UserSetDateTime(double Value);

    TDTCalAlignment CalAlignment = TDTCalAlignment::dtaLeft;
    TDTDateFormat DateFormat = TDTDateFormat::dfShort;
    TDTDateMode DateMode = TDTDateMode::dmComboBox;
    std::string Format;
    double MaxDate = 0;
    double MinDate = 0;
    bool ParseInput = false;
    bool ShowCheckbox = false;
    TNotifyEvent OnChange;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnUserInput;

  private:
    double FDateTime = 0;
    TDateTimeKind FKind = TDateTimeKind::dtkDate;
    bool FChecked = true;
};

enum class TCalDayOfWeek : std::uint8_t
{
    dowMonday,
    dowTuesday,
    dowWednesday,
    dowThursday,
    dowFriday,
    dowSaturday,
    dowSunday,
    dowLocaleDefault
};
inline constexpr const char* CalDayOfWeekNames[] = {"dowMonday",   "dowTuesday",      "dowWednesday",
                                                    "dowThursday", "dowFriday",       "dowSaturday",
                                                    "dowSunday",   "dowLocaleDefault"};

class TMonthCalendar : public TWinControl
{
    RTL_CLASS(TMonthCalendar)
  public:
    explicit TMonthCalendar(TComponent* Owner);
    static const TPropertyTable& Published();
    double Date() const { return FDate; }
    void SetDate(double Value);

    bool AutoSize = false;
    double EndDate = 0;
    TCalDayOfWeek FirstDayOfWeek = TCalDayOfWeek::dowLocaleDefault;
    double MaxDate = 0;
    double MinDate = 0;
    bool MultiSelect = false;
    bool ShowToday = true;
    bool ShowTodayCircle = true;
    bool WeekNumbers = false;
    TNotifyEvent OnGetMonthInfo;

  private:
    double FDate = 0;
};

} // namespace rtl
