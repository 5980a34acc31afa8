#pragma once
// The data type dialog: edits one rule's data conversion and refuses to close while the settings of
// the chosen type could not be converted by the run-time checks.
//
// The settings live in the controls only: the constructor puts the record in, BuildSelection reads
// the chosen type's settings out (the other types' fields come back empty, zero or false). A rule of
// dtNone opens on "Text" and comes back as dtText unless another type is chosen.
#include <string_view>

#include <korvane/platform/controls/Forms.h>
#include <korvane/validation/DataTypeChecks.h>
#include <korvane/validation/Records.h>

namespace rtl
{
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TMaskEdit;
class TRadioGroup;
class TSpinEdit;
} // namespace rtl

namespace korvane
{

class TfrmProperties : public rtl::TForm
{
    RTL_CLASS(TfrmProperties)
  public:
    // Loads the layout, then ReadSelection(DataType), then GroupBoxDisplay of the chosen item.
    // Layout is the embedded one but for tests of the binding; a control missing from it raises
    // EComponentError, a handler it names that the form lacks EReadError.
    TfrmProperties(rtl::TComponent* Owner, const TDataTypeRec& DataType, std::string_view Layout = {});

    void ReadSelection(const TDataTypeRec& DataType);
    TDataTypeRec BuildSelection() const;
    // Shows the group boxes of an item of grpData and fits the form's outer height to them:
    // 0 (Text) 236, 1 (Date and Time) 320, 2 (Date) 216, 3 (Time) 216, 4 (Float) 214, 5 (Integer) 196.
    void GroupBoxDisplay(int DataType);

    // Each shows an error box for every invalid setting, carrying on after it, and returns whether
    // none was shown. ValidDate and ValidTime put back the platform's date and time settings.
    bool ValidText();
    bool ValidDate();
    bool ValidTime();
    bool ValidFlt();
    bool ValidInt();

    // Handlers named in the layout.
    void grpDataClick(rtl::TObject* Sender);
    void FormCloseQuery(rtl::TObject* Sender, bool& CanClose);

    // The layout's controls, owned by the form.
    rtl::TRadioGroup* grpData = nullptr;
    rtl::TGroupBox* grpText = nullptr;
    rtl::TLabel* Label2 = nullptr;
    rtl::TSpinEdit* spnMinLength = nullptr;
    rtl::TLabel* Label3 = nullptr;
    rtl::TMaskEdit* mskMask = nullptr;
    rtl::TRadioGroup* grpCase = nullptr;
    rtl::TGroupBox* grpFloat = nullptr;
    rtl::TCheckBox* chkFltNegative = nullptr;
    rtl::TLabel* Label4 = nullptr;
    rtl::TSpinEdit* spnDecimals = nullptr;
    rtl::TCheckBox* chkFltZero = nullptr;
    rtl::TLabel* Label6 = nullptr;
    rtl::TEdit* edtFltLower = nullptr;
    rtl::TLabel* Label7 = nullptr;
    rtl::TEdit* edtFltUpper = nullptr;
    rtl::TGroupBox* grpInteger = nullptr;
    rtl::TCheckBox* chkIntNegative = nullptr;
    rtl::TCheckBox* chkIntZero = nullptr;
    rtl::TLabel* Label8 = nullptr;
    rtl::TEdit* edtIntLower = nullptr;
    rtl::TLabel* Label9 = nullptr;
    rtl::TEdit* edtIntUpper = nullptr;
    rtl::TGroupBox* grpDate = nullptr;
    rtl::TLabel* Label1 = nullptr;
    rtl::TComboBox* cmbDateFormat = nullptr;
    rtl::TLabel* Label14 = nullptr;
    rtl::TComboBox* cmbDateSeparator = nullptr;
    rtl::TLabel* Label10 = nullptr;
    rtl::TComboBox* cmbDateLower = nullptr;
    rtl::TLabel* Label11 = nullptr;
    rtl::TComboBox* cmbDateUpper = nullptr;
    rtl::TGroupBox* grpTime = nullptr;
    rtl::TLabel* Label5 = nullptr;
    rtl::TComboBox* cmbTimeFormat = nullptr;
    rtl::TLabel* Label15 = nullptr;
    rtl::TComboBox* cmbTimeSeparator = nullptr;
    rtl::TLabel* Label12 = nullptr;
    rtl::TComboBox* cmbTimeLower = nullptr;
    rtl::TLabel* Label13 = nullptr;
    rtl::TComboBox* cmbTimeUpper = nullptr;

  private:
    void BindControls();
};

} // namespace korvane
