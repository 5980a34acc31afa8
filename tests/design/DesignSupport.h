#pragma once
// Shared by the design-time tests: an edited form with one control of each kind that matters, a
// validator on it, and the headless backend with its message boxes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/MessageBoxes.h"
#include <korvane/design/ValidationEditor.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Mask.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Korvane.h>

namespace korvane::test
{

template <class T> T* AddControl(rtl::TWinControl& Parent, const std::string& Name)
{
    auto* Control = new T(&Parent); // the form owns it
    Control->SetName(Name);
    Control->SetParent(&Parent);
    return Control;
}

// A rule as it is stored, before the dialog sees it.
inline std::unique_ptr<TValidComp> StoredRule(const std::string& Name, const std::string& ClassName,
                                              TSeverity Severity = TSeverity::svWarning)
{
    auto Rule = std::make_unique<TValidComp>();
    Rule->Name = Name;
    Rule->ClassName = ClassName;
    Rule->FieldName = "Field " + Name;
    Rule->Severity = Severity;
    Rule->DataTypeRec.DataType = TDataType::dtNone;
    return Rule;
}

// The item texts of a list box, in order.
inline std::vector<std::string> ItemTexts(const rtl::TCustomListBox& List)
{
    std::vector<std::string> Result;
    for (int I = 0; I < List.Items().Count(); ++I)
        Result.push_back(List.Items()[I]);
    return Result;
}

// The edited form: edtName, edtAge (edits), mskDate (mask edit), cmbColour (combo box), chkAgree (check
// box), rbYes (radio button), lstChoices (list box), grpKind (radio group), btnGo (button),
// lblTitle (label) and the validator valMain.
class TDesignTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        Form = std::make_unique<rtl::TForm>(nullptr);
        Form->SetName("frmSignup");
        Form->SetBounds(400, 120, 300, 300);
        AddControl<rtl::TEdit>(*Form, "edtName");
        AddControl<rtl::TEdit>(*Form, "edtAge");
        AddControl<rtl::TMaskEdit>(*Form, "mskDate");
        AddControl<rtl::TComboBox>(*Form, "cmbColour");
        AddControl<rtl::TCheckBox>(*Form, "chkAgree");
        AddControl<rtl::TRadioButton>(*Form, "rbYes");
        AddControl<rtl::TListBox>(*Form, "lstChoices");
        AddControl<rtl::TRadioGroup>(*Form, "grpKind");
        AddControl<rtl::TButton>(*Form, "btnGo");
        AddControl<rtl::TLabel>(*Form, "lblTitle");
        Validator = new TKorvane(Form.get());
        Validator->SetName("valMain");
    }
    void TearDown() override { rtl::SetBackend(nullptr); }

    static rtl::THeadlessBackend& Headless() { return *rtl::HeadlessBackend(); }
    const std::vector<rtl::TMessageRecord>& Transcript() { return Headless().Transcript(); }

    // A new owning list holding the given rules.
    template <class... TRules> static std::unique_ptr<TValidationList> Rules(TRules... Given)
    {
        auto List = std::make_unique<TValidationList>();
        (List->Add(std::move(Given)), ...);
        return List;
    }

    // A dialog on the form, filled from List (which keeps what the dialog does not list).
    std::unique_ptr<TfrmValidationEditor> OpenEditor(TValidationList& List)
    {
        auto Editor = std::make_unique<TfrmValidationEditor>(nullptr);
        Editor->EditedForm = Form.get();
        Editor->SetList(List);
        Editor->Show();
        return Editor;
    }

    std::unique_ptr<rtl::TForm> Form;
    TKorvane* Validator = nullptr; // owned by Form
};

} // namespace korvane::test
