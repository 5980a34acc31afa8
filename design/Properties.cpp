/*
 * Runs the dialog that edits the data type of one rule and its settings. The constructor loads a
 * layout, binds its components to the fields, fills them from a TDataTypeRec and shows the boxes
 * for the chosen type; BuildSelection turns the controls back into a record. On closing,
 * FormCloseQuery first checks that this record can be written as a rule line, then runs the test
 * of the chosen type, which reports failures in message boxes. The item index of grpData is cast
 * to and from TDataType, so the items must stay in the order of the enumeration.
 */
#include "design/Properties.h"

#include <functional>
#include <string>
#include <string_view>

#include "design/layouts/PropertiesLayout.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Mask.h"
#include "platform/controls/RegisterPlatform.h"
#include "platform/controls/Spin.h"
#include "platform/controls/StdCtrls.h"
#include "platform/runtime/DateUtils.h"
#include "platform/runtime/FormatSettings.h"
#include "platform/runtime/SysUtils.h"
#include "validation/RuleText.h"

namespace korvane
{

RTL_IMPLEMENT_CLASS_INFO(TfrmProperties, rtl::TForm, nullptr, nullptr)

namespace
{

void ShowError(const char* Msg)
{
    rtl::MessageDlg(Msg, rtl::TMsgDlgType::mtError, rtl::mbOK, 0);
}

// The name must match exactly: the reader finds components ignoring case, a misspelt layout must not pass.
template <class T> void Bind(rtl::TComponent& Form, T*& Field, const char* Name)
{
    rtl::TComponent* Found = Form.FindComponent(Name);
    // A cast of null gives null, so this one test covers a missing component and one of the wrong
    // type, and Found can be used once Field is set.
    Field = dynamic_cast<T*>(Found);
    if (!Field || Found->Name() != Name)
        throw rtl::EComponentError(std::string("The layout of ") + Form.ClassName() + " has no " +
                                   T::StaticClass().Name + " named " + Name);
}

// The wording that differs between integers and floats; the zero and order messages below serve
// both.
struct TBoundTexts
{
    const char* LowerInvalid;
    const char* LowerNegative;
    const char* UpperInvalid;
    const char* UpperNegative;
};

const char* const LowerZero = "The lower boundary is not allowed to zero!";
const char* const UpperZero = "The upper boundary is not allowed to zero!";
const char* const OrderWrong = "The lower boundary should be less than or equal to the upper boundary!";

// The number bounds of ValidInt and ValidFlt: each bound that holds text must read as a number that
// the sign and zero settings allow; the order is tested only when nothing was wrong so far.
template <class T>
bool ValidNumberBounds(const std::string& LowerText, const std::string& UpperText, bool AllowNegative,
                       bool AllowZero, const std::function<bool(std::string_view, T&)>& Read,
                       const TBoundTexts& Texts)
{
    bool Valid = true;
    auto Test =
        [&](const std::string& Text, T& Value, const char* Invalid, const char* Negative, const char* Zero)
    {
        // Text that does not read leaves no number worth testing, so the sign and zero tests are
        // skipped and the bound gives one message.
        if (!Read(Text, Value))
        {
            ShowError(Invalid);
            Valid = false;
            return;
        }
        if (!AllowNegative && Value < 0)
        {
            ShowError(Negative);
            Valid = false;
        }
        if (!AllowZero && Value == 0)
        {
            ShowError(Zero);
            Valid = false;
        }
    };
    // These zeros are never compared: the order test needs both texts to be present and read.
    T Lower{};
    T Upper{};
    // An empty bound means no limit and passes unread, even where zero is not allowed.
    if (!LowerText.empty()) Test(LowerText, Lower, Texts.LowerInvalid, Texts.LowerNegative, LowerZero);
    if (!UpperText.empty()) Test(UpperText, Upper, Texts.UpperInvalid, Texts.UpperNegative, UpperZero);
    // Equal bounds pass. With "10" and "5" the order message appears; with "x" and "5" only the
    // message about the lower bound does.
    if (!LowerText.empty() && !UpperText.empty() && Valid && Lower > Upper)
    {
        ShowError(OrderWrong);
        Valid = false;
    }
    return Valid;
}

// The date or time half of the dialog, as ValidDate and ValidTime test it.
struct TMomentTest
{
    // The four texts are references, so the strings behind them must outlive the test; ValidDate
    // and ValidTime keep them in locals for that reason.
    const std::string& Format;
    const std::string& Separator;
    const std::string& LowerText;
    const std::string& UpperText;
    // Pointers to members pick which of the shared settings the test replaces, so one function
    // serves dates and times.
    std::string rtl::TFormatSettings::*FormatSetting;
    char rtl::TFormatSettings::*SeparatorSetting;
    const char* Special; // "Today" or "Now"
    // Gives both the sample for the format test and the value that Special stands for.
    rtl::TDateTime (*Current)();
    // Must throw EConvertError for text it cannot read; ValidMoment catches no other type.
    rtl::TDateTime (*Read)(std::string_view);
    std::string (*Write)(rtl::TDateTime);
    const char* FormatInvalid;
    const char* LowerInvalid;
    const char* UpperInvalid;
};

// Installs the rule's format and separator for the duration of the test; every path out restores them.
bool ValidMoment(const TMomentTest& T)
{
    rtl::TFormatSettingsGuard Restore;
    // A reference to the shared settings, not a copy: what is assigned below is what Read and
    // Write then work by.
    rtl::TFormatSettings& Settings = rtl::FormatSettings();
    bool Valid = true;
    try
    {
        // SystemDefault leaves the setting as it is, so the test then runs with the system's own
        // format.
        if (T.Format != SystemDefault) Settings.*T.FormatSetting = T.Format;
        // A separator of any other length than one is left to the system.
        if (T.Separator != SystemDefault && T.Separator.size() == 1)
            Settings.*T.SeparatorSetting = T.Separator[0];
        // The format is tested by a round trip: the current moment is written and read back, and
        // only a conversion error counts. The value itself is dropped.
        T.Read(T.Write(T.Current()));
    }
    catch (const rtl::EConvertError&)
    {
        ShowError(T.FormatInvalid);
        // The test goes on to the bounds, so a bad format and two bad bounds can give three
        // messages in one attempt to close.
        Valid = false;
    }
    auto ReadBound = [&](const std::string& Text, rtl::TDateTime& Value, const char* Invalid)
    {
        try
        {
            // Special is matched exactly, case included; any other spelling goes to Read as
            // ordinary text.
            Value = Text == T.Special ? T.Current() : T.Read(Text);
        }
        catch (const rtl::EConvertError&)
        {
            ShowError(Invalid);
            Valid = false;
        }
    };
    rtl::TDateTime Lower = 0;
    rtl::TDateTime Upper = 0;
    if (!T.LowerText.empty()) ReadBound(T.LowerText, Lower, T.LowerInvalid);
    if (!T.UpperText.empty()) ReadBound(T.UpperText, Upper, T.UpperInvalid);
    // Skipped after any earlier failure, as a bound that did not read is still 0 and would give a
    // false order message.
    if (!T.LowerText.empty() && !T.UpperText.empty() && Valid && Lower > Upper)
    {
        ShowError(OrderWrong);
        Valid = false;
    }
    return Valid;
}

} // namespace

// An empty Layout selects the built-in one. The methods and classes are registered before
// LoadLayout so that names in the layout can be resolved, and the controls are bound before
// ReadSelection, which uses the fields at once. A layout that does not fit makes the constructor
// throw.
TfrmProperties::TfrmProperties(rtl::TComponent* Owner, const TDataTypeRec& DataType, std::string_view Layout)
    : rtl::TForm(Owner)
{
    RegisterMethod("grpDataClick", &TfrmProperties::grpDataClick);
    RegisterMethod("FormCloseQuery", &TfrmProperties::FormCloseQuery);
    rtl::RegisterPlatformClasses();
    LoadLayout(Layout.empty() ? PropertiesLayout : Layout);
    BindControls();
    ReadSelection(DataType);
    // Reads the index back from grpData because ReadSelection may have chosen it itself, as it
    // does for a new rule.
    GroupBoxDisplay(grpData->ItemIndex());
}

// Every component here is required, labels included: a layout lacking one fails at the first that
// cannot be bound. A new field needs its line here before other methods may use it.
void TfrmProperties::BindControls()
{
    Bind(*this, grpData, "grpData");
    Bind(*this, grpText, "grpText");
    Bind(*this, Label2, "Label2");
    Bind(*this, spnMinLength, "spnMinLength");
    Bind(*this, Label3, "Label3");
    Bind(*this, mskMask, "mskMask");
    Bind(*this, grpCase, "grpCase");
    Bind(*this, grpFloat, "grpFloat");
    Bind(*this, chkFltNegative, "chkFltNegative");
    Bind(*this, Label4, "Label4");
    Bind(*this, spnDecimals, "spnDecimals");
    Bind(*this, chkFltZero, "chkFltZero");
    Bind(*this, Label6, "Label6");
    Bind(*this, edtFltLower, "edtFltLower");
    Bind(*this, Label7, "Label7");
    Bind(*this, edtFltUpper, "edtFltUpper");
    Bind(*this, grpInteger, "grpInteger");
    Bind(*this, chkIntNegative, "chkIntNegative");
    Bind(*this, chkIntZero, "chkIntZero");
    Bind(*this, Label8, "Label8");
    Bind(*this, edtIntLower, "edtIntLower");
    Bind(*this, Label9, "Label9");
    Bind(*this, edtIntUpper, "edtIntUpper");
    Bind(*this, grpDate, "grpDate");
    Bind(*this, Label1, "Label1");
    Bind(*this, cmbDateFormat, "cmbDateFormat");
    Bind(*this, Label14, "Label14");
    Bind(*this, cmbDateSeparator, "cmbDateSeparator");
    Bind(*this, Label10, "Label10");
    Bind(*this, cmbDateLower, "cmbDateLower");
    Bind(*this, Label11, "Label11");
    Bind(*this, cmbDateUpper, "cmbDateUpper");
    Bind(*this, grpTime, "grpTime");
    Bind(*this, Label5, "Label5");
    Bind(*this, cmbTimeFormat, "cmbTimeFormat");
    Bind(*this, Label15, "Label15");
    Bind(*this, cmbTimeSeparator, "cmbTimeSeparator");
    Bind(*this, Label12, "Label12");
    Bind(*this, cmbTimeLower, "cmbTimeLower");
    Bind(*this, Label13, "Label13");
    Bind(*this, cmbTimeUpper, "cmbTimeUpper");
}

// Fills only the controls of the record's own type; the others keep what the layout gave them, and
// the user sees that if they switch type.
void TfrmProperties::ReadSelection(const TDataTypeRec& DataType)
{
    auto ReadDate = [&]
    {
        cmbDateFormat->SetText(DataType.Date.Format);
        cmbDateSeparator->SetText(DataType.Date.Separator);
        cmbDateLower->SetText(DataType.Date.Lower);
        cmbDateUpper->SetText(DataType.Date.Upper);
    };
    auto ReadTime = [&]
    {
        cmbTimeFormat->SetText(DataType.Time.Format);
        cmbTimeSeparator->SetText(DataType.Time.Separator);
        cmbTimeLower->SetText(DataType.Time.Lower);
        cmbTimeUpper->SetText(DataType.Time.Upper);
    };
    // dtNone has no item in the group, so it is left to its case in the switch.
    if (DataType.DataType != TDataType::dtNone) grpData->SetItemIndex(static_cast<int>(DataType.DataType));
    switch (DataType.DataType)
    {
    case TDataType::dtText:
        spnMinLength->SetValue(DataType.Text.MinLength);
        mskMask->SetText(DataType.Text.Mask);
        grpCase->SetItemIndex(static_cast<int>(DataType.Text.CaseConversion));
        break;
    case TDataType::dtDateTime:
        ReadDate();
        ReadTime();
        break;
    case TDataType::dtDate:
        ReadDate();
        break;
    case TDataType::dtTime:
        ReadTime();
        break;
    case TDataType::dtFloat:
        chkFltNegative->SetChecked(DataType.Float.AllowNegative);
        chkFltZero->SetChecked(DataType.Float.AllowZero);
        spnDecimals->SetValue(DataType.Float.Decimals);
        edtFltLower->SetText(DataType.Float.Lower);
        edtFltUpper->SetText(DataType.Float.Upper);
        break;
    case TDataType::dtInteger:
        chkIntNegative->SetChecked(DataType.Integer.AllowNegative);
        chkIntZero->SetChecked(DataType.Integer.AllowZero);
        edtIntLower->SetText(DataType.Integer.Lower);
        edtIntUpper->SetText(DataType.Integer.Upper);
        break;
    case TDataType::dtNone:
        // A new rule opens on Text with no minimum and no mask.
        spnMinLength->SetValue(0);
        mskMask->SetText("");
        grpData->SetItemIndex(0);
        break;
    }
}

// Only the part belonging to the chosen type is copied, so settings typed under another type are
// not carried into the result.
TDataTypeRec TfrmProperties::BuildSelection() const
{
    TDataTypeRec Result;
    const int Index = grpData->ItemIndex();
    // No selection, index -1, or an index past the last type counts as Text, so the result is
    // never dtNone.
    Result.DataType = Index >= 0 && Index < static_cast<int>(TDataType::dtNone)
                          ? static_cast<TDataType>(Index)
                          : TDataType::dtText;
    auto BuildDate = [&]
    {
        // The values go in by position: format, separator, lower, upper. A change to the order of
        // the record's fields must be followed here and in BuildTime.
        Result.Date = {cmbDateFormat->Text(), cmbDateSeparator->Text(), cmbDateLower->Text(),
                       cmbDateUpper->Text()};
    };
    auto BuildTime = [&]
    {
        Result.Time = {cmbTimeFormat->Text(), cmbTimeSeparator->Text(), cmbTimeLower->Text(),
                       cmbTimeUpper->Text()};
    };
    switch (Result.DataType)
    {
    case TDataType::dtText:
        // Without a selection the index is -1, which is no case conversion; the first one is taken
        // instead.
        Result.Text.CaseConversion =
            static_cast<TCaseConversion>(grpCase->ItemIndex() < 0 ? 0 : grpCase->ItemIndex());
        Result.Text.MinLength = spnMinLength->Value();
        Result.Text.Mask = mskMask->Text();
        break;
    case TDataType::dtDateTime:
        BuildDate();
        BuildTime();
        break;
    case TDataType::dtDate:
        BuildDate();
        break;
    case TDataType::dtTime:
        BuildTime();
        break;
    case TDataType::dtFloat:
        Result.Float = {chkFltNegative->Checked(), chkFltZero->Checked(), spnDecimals->Value(),
                        edtFltLower->Text(), edtFltUpper->Text()};
        break;
    case TDataType::dtInteger:
        Result.Integer = {chkIntNegative->Checked(), chkIntZero->Checked(), edtIntLower->Text(),
                          edtIntUpper->Text()};
        break;
    case TDataType::dtNone:
        break;
    }
    return Result;
}

// Takes the item index of grpData. Index 1, date and time, shows both boxes, while 2 and 3 show
// one each; -1 leaves only grpData itself.
void TfrmProperties::GroupBoxDisplay(int DataType)
{
    grpText->SetVisible(DataType == 0);
    grpCase->SetVisible(DataType == 0);
    grpDate->SetVisible(DataType == 1 || DataType == 2);
    grpTime->SetVisible(DataType == 1 || DataType == 3);
    grpFloat->SetVisible(DataType == 4);
    grpInteger->SetVisible(DataType == 5);
    grpData->SetVisible(true);
    // The dialog border adds 29 to the stacked boxes.
    int Total = 0;
    // Runs after the visibility is set, as only visible boxes count. Two boxes of 60 and 100 would
    // give a form height of 189. A group box added to the layout is counted too, wherever it
    // stands.
    for (int I = 0; I < ComponentCount(); ++I)
        if (auto* Box = dynamic_cast<rtl::TCustomGroupBox*>(Components(I)); Box && Box->Visible())
            Total += Box->Height();
    SetHeight(Total + 29);
}

// Has nothing to refuse: the text settings have no pair of bounds to compare, and the separator is
// tested in FormCloseQuery.
bool TfrmProperties::ValidText()
{
    return true;
}

bool TfrmProperties::ValidDate()
{
    const std::string Format = cmbDateFormat->Text();
    const std::string Separator = cmbDateSeparator->Text();
    const std::string Lower = cmbDateLower->Text();
    const std::string Upper = cmbDateUpper->Text();
    // Read is a plain function pointer, so the lambda must stay without captures.
    return ValidMoment({Format, Separator, Lower, Upper, &rtl::TFormatSettings::ShortDateFormat,
                        &rtl::TFormatSettings::DateSeparator, BoundToday, &rtl::Date,
                        [](std::string_view S) { return rtl::StrToDate(S); }, &rtl::DateToStr,
                        "The format is not a valid date format!", "The lower boundary is not a valid date!",
                        "The upper boundary is not a valid date!"});
}

// The same test as ValidDate, with the time settings and "Now" as the special bound.
bool TfrmProperties::ValidTime()
{
    const std::string Format = cmbTimeFormat->Text();
    const std::string Separator = cmbTimeSeparator->Text();
    const std::string Lower = cmbTimeLower->Text();
    const std::string Upper = cmbTimeUpper->Text();
    // TimeToStr writes by the long time format: the installed short format only shapes what is read.
    return ValidMoment({Format, Separator, Lower, Upper, &rtl::TFormatSettings::ShortTimeFormat,
                        &rtl::TFormatSettings::TimeSeparator, BoundNow, &rtl::Time,
                        [](std::string_view S) { return rtl::StrToTime(S); }, &rtl::TimeToStr,
                        "The format is not a valid time format!", "The lower boundary is not a valid time!",
                        "The upper boundary is not a valid time!"});
}

// Tests the bounds against the two check boxes only; spnDecimals plays no part, so a bound may
// have more decimals than the rule asks for.
bool TfrmProperties::ValidFlt()
{
    return ValidNumberBounds<double>(
        edtFltLower->Text(), edtFltUpper->Text(), chkFltNegative->Checked(), chkFltZero->Checked(),
        [](std::string_view S, double& Value) { return rtl::TryStrToFloat(S, Value); },
        {"The lower boundary is not a valid float!",
         "The lower boundary is not allowed to be a negative float!",
         "The upper boundary is not a valid float!",
         "The upper boundary is not allowed to be a negative float!"});
}

bool TfrmProperties::ValidInt()
{
    return ValidNumberBounds<std::int32_t>(
        edtIntLower->Text(), edtIntUpper->Text(), chkIntNegative->Checked(), chkIntZero->Checked(),
        [](std::string_view S, std::int32_t& Value) { return rtl::TryStrToInt(S, Value); },
        {"The lower boundary is not a valid integer!",
         "The lower boundary is not allowed to be a negative integer!",
         "The upper boundary is not a valid integer!",
         "The upper boundary is not allowed to be a negative integer!"});
}

// Connected by the name registered in the constructor, so renaming it means changing that string
// and the layout as well.
void TfrmProperties::grpDataClick(rtl::TObject* /*Sender*/)
{
    GroupBoxDisplay(grpData->ItemIndex());
}

void TfrmProperties::FormCloseQuery(rtl::TObject* /*Sender*/, bool& CanClose)
{
    // A rule line has no escape for its separator: a setting holding ";" could not be stored.
    TValidComp Probe;
    Probe.DataTypeRec = BuildSelection();
    try
    {
        // The written line is dropped: all that matters is whether writing throws. This comes
        // before the type's own test, so a setting that cannot be stored gives this one message
        // and nothing else.
        WriteCompData(Probe);
    }
    catch (const rtl::EWriteError&)
    {
        rtl::MessageDlg(SemicolonMessage, rtl::TMsgDlgType::mtError, rtl::mbOK, 0);
        CanClose = false;
        return;
    }
    // These numbers are the same item indexes that GroupBoxDisplay uses; a new type needs a case
    // in both.
    switch (grpData->ItemIndex())
    {
    case 0:
        CanClose = ValidText();
        break;
    case 1:
        CanClose = ValidDate() && ValidTime();
        break; // the time is tested once the date passes
    case 2:
        CanClose = ValidDate();
        break;
    case 3:
        CanClose = ValidTime();
        break;
    case 4:
        CanClose = ValidFlt();
        break;
    case 5:
        CanClose = ValidInt();
        break;
    // With nothing selected CanClose keeps the value the caller passed in.
    default:
        break;
    }
}

} // namespace korvane
