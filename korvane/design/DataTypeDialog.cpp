/*
 * Carries one rule's conversion settings from a TDataTypeRec into a form's controls and back, and
 * tests them before the form may close. Construction has a fixed order: handlers are registered,
 * the layout is read, the control pointers are bound, the record is copied in and the boxes of its
 * type are shown. From then on the item index of grpData decides which boxes are visible, which
 * fields BuildSelection fills and which settings are tested on closing. That index and TDataType
 * are cast into each other, so the radio items, the enumerators and the numbers in GroupBoxDisplay
 * must keep one order.
 */
#include <korvane/design/DataTypeDialog.h>

#include <string>
#include <string_view>

#include <korvane/design/LayoutBind_p.h>
#include <korvane/design/LayoutText_p.h>
#include <korvane/design/layouts/DataTypeDialogLayout.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Mask.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/DataTypeChecks.h>

namespace korvane
{

RTL_IMPLEMENT_CLASS_INFO(TfrmProperties, rtl::TForm, nullptr, nullptr)

namespace
{

void ShowError(const char* Msg)
{
    rtl::MessageDlg(Msg, rtl::TMsgDlgType::mtError, rtl::mbOK, 0);
}

// Shows every message of a test in its own error box, in order; true when there was none.
bool ShowAll(const TMessages& Messages)
{
    for (const std::string& Message : Messages)
        ShowError(Message.c_str());
    return Messages.empty();
}

} // namespace

TfrmProperties::TfrmProperties(rtl::TComponent* Owner, const TDataTypeRec& DataType, std::string_view Layout)
    : rtl::TForm(Owner)
{
    // Both handlers are registered before LoadLayout, because the layout refers to them by name
    // and reading it fails on a name the form does not know.
    RegisterMethod("grpDataClick", &TfrmProperties::grpDataClick);
    RegisterMethod("FormCloseQuery", &TfrmProperties::FormCloseQuery);
    LoadLayout(Layout.empty() ? DataTypeDialogLayout : Layout, DialogLayoutOptions());
    TranslateLayout(*this);
    // The control pointers are null up to here, so nothing that touches a control may move above
    // this call.
    BindControls();
    ReadSelection(DataType);
    // Called outright, so that the boxes and the height fit the chosen item whether or not setting
    // the index raised a click.
    GroupBoxDisplay(grpData->ItemIndex());
}

// Each string must equal the control's name in the layout. A control renamed on one side only
// stops the constructor with an exception instead of leaving a null pointer behind.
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

// Fills only the controls that belong to the record's type; the others keep what they held. That
// does no harm to the result, as BuildSelection reads the chosen type's controls alone.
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
    // The enumerator's number is the radio item: dtFloat selects item 4, for which GroupBoxDisplay
    // shows grpFloat. dtNone has no item of its own and is dealt with in its case below.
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

TDataTypeRec TfrmProperties::BuildSelection() const
{
    TDataTypeRec Result;
    const int Index = grpData->ItemIndex();
    // No chosen item (-1) becomes dtText, and so does an index at or past dtNone, so dtNone is
    // never returned. Item 5 gives dtInteger.
    Result.DataType = Index >= 0 && Index < static_cast<int>(TDataType::dtNone)
                          ? static_cast<TDataType>(Index)
                          : TDataType::dtText;
    auto BuildDate = [&]
    {
        // Filled by position, so the order must stay that of the record's fields: format,
        // separator, lower, upper. All four are strings, and a swapped pair would still compile.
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
        // With no item chosen in grpCase the index is -1, which is no conversion; the first one is
        // taken instead.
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
        // By position again: the negative flag comes before the zero flag, and exchanging these
        // two would go unnoticed by the compiler.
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

// A number outside 0 to 5, such as the -1 of no choice, hides every type's box and leaves grpData
// alone.
void TfrmProperties::GroupBoxDisplay(int DataType)
{
    grpText->SetVisible(DataType == 0);
    grpCase->SetVisible(DataType == 0);
    // Item 1, date and time, shares the boxes of items 2 and 3 rather than having one of its own.
    grpDate->SetVisible(DataType == 1 || DataType == 2);
    grpTime->SetVisible(DataType == 1 || DataType == 3);
    grpFloat->SetVisible(DataType == 4);
    grpInteger->SetVisible(DataType == 5);
    grpData->SetVisible(true);
    // The dialog border adds 29 to the stacked boxes.
    int Total = 0;
    // Only visible boxes count, so the visibility must be settled first. The radio groups are
    // group boxes too, so grpData and grpCase are included. With 83 for grpData and 104 for each
    // of the date and time boxes, Date gives 83 + 104 + 29 = 216, and Date and Time 83 + 208 + 29
    // = 320.
    for (int I = 0; I < ComponentCount(); ++I)
        if (auto* Box = dynamic_cast<rtl::TCustomGroupBox*>(Components(I)); Box && Box->Visible())
            Total += Box->Height();
    SetHeight(Total + 29);
}

bool TfrmProperties::ValidText()
{
    return true;
}

// Tests what the date controls hold whichever item of grpData is chosen. The time, float and
// integer tests below do likewise, while FormCloseQuery goes by the chosen type.
bool TfrmProperties::ValidDate()
{
    return ShowAll(DateSettingsMessages(
        {cmbDateFormat->Text(), cmbDateSeparator->Text(), cmbDateLower->Text(), cmbDateUpper->Text()}));
}

bool TfrmProperties::ValidTime()
{
    return ShowAll(TimeSettingsMessages(
        {cmbTimeFormat->Text(), cmbTimeSeparator->Text(), cmbTimeLower->Text(), cmbTimeUpper->Text()}));
}

bool TfrmProperties::ValidFlt()
{
    return ShowAll(FloatSettingsMessages({chkFltNegative->Checked(), chkFltZero->Checked(),
                                          spnDecimals->Value(), edtFltLower->Text(), edtFltUpper->Text()}));
}

bool TfrmProperties::ValidInt()
{
    return ShowAll(IntegerSettingsMessages(
        {chkIntNegative->Checked(), chkIntZero->Checked(), edtIntLower->Text(), edtIntUpper->Text()}));
}

// Only visibility and height change here, so settings typed for one type are still there when the
// user switches away and back.
void TfrmProperties::grpDataClick(rtl::TObject* /*Sender*/)
{
    GroupBoxDisplay(grpData->ItemIndex());
}

// Works on the built record, not on all the controls: a bad float limit left in a hidden box does
// not hold the form open once Date is chosen.
void TfrmProperties::FormCloseQuery(rtl::TObject* /*Sender*/, bool& CanClose)
{
    // The chosen type's settings as they would be stored; a date and time rule tests its time settings
    // once the date settings pass.
    CanClose = ShowAll(DataTypeMessages(BuildSelection()));
}

} // namespace korvane
