/*
 * Implements a date-time picker and a month calendar: their starting values, property tables and
 * setters. The picker keeps one double, the day in its whole part and the time of day in its
 * fraction, and SetDate and SetTime each replace one part and pass the sum to SetDateTime.
 * UserSetDateTime is the route for input by the user and the one place here that calls OnChange.
 * Each property table is built on the first call of Published() and reused after that.
 */
#include <korvane/platform/controls/ComCtrlsDates.h>

#include <cmath>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/runtime/DateUtils.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TDateTimePicker, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TMonthCalendar, TWinControl)

namespace
{
// Shared by both tables. The defaults named here, clWindow and a tab stop of true, match what the
// two constructors set, so change them together.
void AddBasics(TPropertyTable& T)
{
    props::Align(T);
    props::Color(T, clWindow);
    props::CommonWin(T);
    props::Enabled(T);
    props::Font(T);
    props::ParentColor(T, false);
    props::ParentFont(T);
    props::PopupMenu(T);
    props::TabOrder(T);
    props::TabStop(T, true);
    props::Visible(T);
    props::MouseEvents(T);
    props::FocusEvents(T);
}

double DayOf(double Value)
{
    return std::trunc(Value);
}

// The sign is dropped because before day zero the time of day counts away from zero: -1.25 is day
// -1 with the time 0.25, which is 6:00.
double TimeOf(double Value)
{
    return std::fabs(Value - std::trunc(Value));
}
} // namespace

TDateTimePicker::TDateTimePicker(TComponent* Owner) : TWinControl(Owner), FDateTime(Now())
{
    SetBoundsDefault(186, 21);
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
}

const TPropertyTable& TDateTimePicker::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TDateTimePicker;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        // Date and Time both read back the whole value, and each setter takes only its own part.
        // Reading 45000.75 into both gives day 45000 and time 0.75, in either order.
        T.Enum("CalAlignment", &C::CalAlignment, &C::CalAlignment, DTCalAlignmentNames, 0)
            .Float("Date", &C::Date, &C::SetDate)
            .Float("Time", &C::Time, &C::SetTime)
            .Boolean("Checked", &C::Checked, &C::SetChecked, true)
            .Enum("DateFormat", &C::DateFormat, &C::DateFormat, DTDateFormatNames, 0)
            .Enum("DateMode", &C::DateMode, &C::DateMode, DTDateModeNames, 0)
            .String("Format", &C::Format, &C::Format)
            .Enum("Kind", &C::Kind, &C::SetKind, DateTimeKindNames, 0)
            .Float("MaxDate", &C::MaxDate, &C::MaxDate)
            .Float("MinDate", &C::MinDate, &C::MinDate)
            .Boolean("ParseInput", &C::ParseInput, &C::ParseInput, false)
            .Boolean("ShowCheckbox", &C::ShowCheckbox, &C::ShowCheckbox, false);
        AddBasics(T);
        T.Event("OnChange", &C::OnChange)
            .Event("OnCloseUp", &C::OnCloseUp)
            .Event("OnDropDown", &C::OnDropDown)
            .Event("OnUserInput", &C::OnUserInput);
        return T;
    }();
    return Table;
}

void TDateTimePicker::SetDateTime(double Value)
{
    SetAndNotify(FDateTime, Value, TChange::Date);
}

void TDateTimePicker::SetDate(double Value)
{
    // On a negative day the time is subtracted: day -2 with the time 0.25 is -2.25. Adding it
    // would give -1.75, which truncates to day -1.
    SetDateTime(DayOf(Value) + (DayOf(Value) < 0 ? -TimeOf(FDateTime) : TimeOf(FDateTime)));
}

void TDateTimePicker::SetTime(double Value)
{
    // A whole part in Value is ignored, so 3.5 sets noon. The sign follows the day that is kept:
    // noon on -2.25 gives -2.5.
    SetDateTime(DayOf(FDateTime) + (DayOf(FDateTime) < 0 ? -TimeOf(Value) : TimeOf(Value)));
}

void TDateTimePicker::SetKind(TDateTimeKind Value)
{
    SetAndNotify(FKind, Value, TChange::Kind);
}

void TDateTimePicker::SetChecked(bool Value)
{
    SetAndNotify(FChecked, Value, TChange::Checked);
}

void TDateTimePicker::UserSetDateTime(double Value)
{
    if (SetAndNotify(FDateTime, Value, TChange::Date)) OnChange(this);
}

// Starts at today with the time cut off, while the picker starts at the full current date and
// time.
TMonthCalendar::TMonthCalendar(TComponent* Owner) : TWinControl(Owner), FDate(DayOf(Now()))
{
    SetBoundsDefault(191, 154);
    SetColorDefault(clWindow, false);
    SetTabStopDefault(true);
}

const TPropertyTable& TMonthCalendar::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TMonthCalendar;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        // The default 7 of FirstDayOfWeek is the ordinal of dowLocaleDefault, the field's starting
        // value.
        T.Boolean("AutoSize", &C::AutoSize, &C::AutoSize, false)
            .Float("Date", &C::Date, &C::SetDate)
            .Float("EndDate", &C::EndDate, &C::EndDate)
            .Enum("FirstDayOfWeek", &C::FirstDayOfWeek, &C::FirstDayOfWeek, CalDayOfWeekNames, 7)
            .Float("MaxDate", &C::MaxDate, &C::MaxDate)
            .Float("MinDate", &C::MinDate, &C::MinDate)
            .Boolean("MultiSelect", &C::MultiSelect, &C::MultiSelect, false)
            .Boolean("ShowToday", &C::ShowToday, &C::ShowToday, true)
            .Boolean("ShowTodayCircle", &C::ShowTodayCircle, &C::ShowTodayCircle, true)
            .Boolean("WeekNumbers", &C::WeekNumbers, &C::WeekNumbers, false);
        AddBasics(T);
        T.Event("OnGetMonthInfo", &C::OnGetMonthInfo);
        return T;
    }();
    return Table;
}

void TMonthCalendar::SetDate(double Value)
{
    SetAndNotify(FDate, Value, TChange::Date);
}

} // namespace rtl
