// Registration with the form designer and the editing flow behind the component editor and the
// property editor of Components.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DesignSupport.h"
#include <korvane/design/AvailableComponent.h>
#include <korvane/design/Registration.h>
#include <korvane/design/ValidationEditor.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/platform/designer/DesignIntf.h>

namespace korvane::test
{
namespace
{

namespace user = rtl::user;

// Checks what the design package registers and then drives the editing flow end to end, either
// through the looked-up component and property editors or by calling EditValidation directly. The
// fixture clears the shared design registry around each test and stores three rules in the
// component. A modal handler plays the user: it runs while the dialog is open and has to close it
// so that the call can return. Afterwards the tests compare the component's rules, its expression
// and the number of Modified calls.
class TCountingDesigner : public rtl::IFormDesigner
{
  public:
    // Compared with an exact number, so a second notification for one edit fails a test just as a
    // missing one does.
    int ModifiedCount = 0;
    void Modified() override { ++ModifiedCount; }
};

class Registration : public TDesignTest
{
  protected:
    void SetUp() override
    {
        TDesignTest::SetUp();
        // Cleared before Register, so that entries left by an earlier test cannot answer the
        // lookups made here.
        rtl::ClearDesignRegistry();
        Register();
        Validator->SetExpression("edtName and chkAgree");
        Validator->SetExpressionMessage("Please check the form.");
        Validator->SetExprSeverity(TSeverity::svWarning);
        // The order is deliberately unsorted and edtGone has no control on the form. A completed
        // flow therefore shows twice: edtName, edtGone, chkAgree becomes chkAgree, edtName.
        Validator->SetValidationList(Rules(StoredRule("edtName", "TEdit"), StoredRule("edtGone", "TEdit"),
                                           StoredRule("chkAgree", "TCheckBox")));
    }
    void TearDown() override
    {
        rtl::ClearDesignRegistry();
        TDesignTest::TearDown();
    }

    // Keeps the stored order, since the tests check sorting as well as content. The component is a
    // parameter so that one outside the form can be read too. It must have a list, because the
    // pointer is dereferenced unchecked.
    std::vector<std::string> RuleNames(const TKorvane& K) const
    {
        std::vector<std::string> Names;
        for (TValidComp* R : *K.GetValidationList())
            Names.push_back(R->Name);
        return Names;
    }
    // Compares names exactly and returns the component's own record, not a copy, so the pointer
    // also serves for identity checks. Returns null when no rule matches, and callers that
    // dereference the result rely on the rule being there.
    TValidComp* RuleNamed(const std::string& Name) const
    {
        for (TValidComp* R : *Validator->GetValidationList())
            if (R->Name == Name) return R;
        return nullptr;
    }

    // A member of the fixture, which gtest builds anew for each test, so the count starts at zero.
    TCountingDesigner Designer;
};

// ---- registration ----

TEST_F(Registration, RegisterPutsTheComponentOnItsPageWithBothEditors)
{
    // SetUp has already registered everything. Taking the class and the registry entries away
    // first makes the checks below depend on this second Register call.
    rtl::UnRegisterClass(TKorvane::StaticClass());
    rtl::ClearDesignRegistry();
    Register();
    EXPECT_EQ(rtl::PalettePages(), std::vector<std::string>{"Quarnel"});
    EXPECT_EQ(rtl::PaletteClasses("Quarnel"), std::vector<const rtl::TClassInfo*>{&TKorvane::StaticClass()});
    EXPECT_EQ(rtl::GetClass("TKorvane"), &TKorvane::StaticClass()); // the form reader can create it

    std::unique_ptr<rtl::TComponentEditor> Editor = rtl::FindComponentEditor(Validator, &Designer);
    // Fatal on failure, because the next line dereferences the editor.
    ASSERT_NE(dynamic_cast<TValidationEditor*>(Editor.get()), nullptr);
    EXPECT_EQ(Editor->GetVerbCount(), 0); // no context menu entries of its own: a double-click runs Edit

    std::unique_ptr<rtl::TPropertyEditor> Property =
        rtl::FindPropertyEditor(TKorvane::StaticClass(), "Components", &Designer, {Validator}, "TList");
    ASSERT_NE(dynamic_cast<TValidationProperty*>(Property.get()), nullptr);
    EXPECT_EQ(Property->GetAttributes(), rtl::paDialog);
    EXPECT_EQ(Property->GetValue(), "(Validate Components)");
    // Without a list the property still shows the same text: the value is a fixed caption and does
    // not depend on the rules.
    Validator->SetValidationList(nullptr);
    EXPECT_EQ(Property->GetValue(), "(Validate Components)");

    // Not offered for two selected components, nor for other properties.
    auto* Other = new TKorvane(Form.get());
    EXPECT_EQ(rtl::FindPropertyEditor(TKorvane::StaticClass(), "Components", &Designer, {Validator, Other},
                                      "TList"),
              nullptr);
    EXPECT_EQ(
        rtl::FindPropertyEditor(TKorvane::StaticClass(), "Expression", &Designer, {Validator}, "string"),
        nullptr);
    // Looking up editors and reading their values must not mark the form as modified.
    EXPECT_EQ(Designer.ModifiedCount, 0);
}

TEST(PaletteBitmap, IsA24By24SixteenColourBitmap)
{
    std::ifstream In(KORVANE_TEST_DATA "/../../korvane/package/TKORVANE.bmp", std::ios::binary);
    const std::string File((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    // The readers below do no bounds checks and reach up to byte 33. A file that could not be
    // opened gives an empty string and stops here.
    ASSERT_GE(File.size(), 54U);
    // Copied with memcpy because offsets such as 2, 10 and 18 are not aligned for a 32-bit read.
    // The bytes are taken in host order, which matches the little-endian format only on a
    // little-endian machine.
    auto U32 = [&](std::size_t At)
    {
        std::uint32_t V;
        std::memcpy(&V, File.data() + At, 4);
        return V;
    };
    auto U16 = [&](std::size_t At)
    {
        std::uint16_t V;
        std::memcpy(&V, File.data() + At, 2);
        return V;
    };
    EXPECT_EQ(File.substr(0, 2), "BM");
    // The header repeats the length of the file, so a truncated bitmap fails here.
    EXPECT_EQ(U32(2), File.size());
    EXPECT_EQ(U32(18), 24U);                  // width
    EXPECT_EQ(U32(22), 24U);                  // height
    EXPECT_EQ(U16(26), 1U);                   // planes
    EXPECT_EQ(U16(28), 4U);                   // bits a pixel: 16 colours
    EXPECT_EQ(U32(30), 0U);                   // uncompressed
    EXPECT_EQ(U32(10), 14U + 40U + 16U * 4U); // the pixels follow the sixteen palette entries
    // A row of 24 pixels at 4 bits is 12 bytes, already a multiple of four, so no padding is
    // added. 118 bytes of headers and palette plus 24 rows of 12 make 406.
    EXPECT_EQ(File.size(), U32(10) + 24U * 12U);
}

// ---- the editing flow ----

struct TEntryPoint
{
    // Becomes part of the gtest name, so it has to be unique and free of spaces and punctuation.
    const char* Name;
    std::function<void(TKorvane&, rtl::IFormDesigner&)> Edit;
};

// gtest finds this overload by argument type and prints the name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const TEntryPoint& Entry, std::ostream* Out)
{
    *Out << Entry.Name;
}

// Each lambda runs Edit on a temporary editor, which lives until the end of the full expression
// and so outlasts the dialog. The lookup result is not checked for null, so Register must have run
// before.
const std::vector<TEntryPoint> EntryPoints{
    {"DoubleClick", [](TKorvane& K, rtl::IFormDesigner& D) { rtl::FindComponentEditor(&K, &D)->Edit(); }},
    {"EllipsisButton", [](TKorvane& K, rtl::IFormDesigner& D)
     { rtl::FindPropertyEditor(TKorvane::StaticClass(), "Components", &D, {&K}, "TList")->Edit(); }},
};

// Double-clicking the component and the ellipsis button of Components run the same flow.
class EditingFlow : public Registration, public ::testing::WithParamInterface<TEntryPoint>
{
};

INSTANTIATE_TEST_SUITE_P(Entry, EditingFlow, ::testing::ValuesIn(EntryPoints),
                         [](const ::testing::TestParamInfo<TEntryPoint>& Info)
                         { return std::string(Info.param.Name); });

TEST_P(EditingFlow, ClosingRightAwayDropsVanishedRulesSortsAndMarksTheFormModified)
{
    const TEntryPoint& Entry = GetParam();
    {
        // Taken before the flow, to prove below that the records themselves return to the
        // component and not copies of them.
        TValidComp* Name = RuleNamed("edtName");
        TValidComp* Agree = RuleNamed("chkAgree");
        int Shown = 0;
        Headless().ModalHandler = [&](rtl::TCustomForm& F)
        {
            // The reference cast throws if some other form is shown, so a wrong dialog cannot pass
            // unnoticed.
            auto& Dialog = dynamic_cast<TfrmValidationEditor&>(F);
            ++Shown;
            EXPECT_EQ(Dialog.EditedForm, Form.get());
            EXPECT_EQ(Dialog.rchExpression->Text(), "edtName and chkAgree");
            EXPECT_EQ(Dialog.edtExprMessage->Text(), "Please check the form.");
            EXPECT_EQ(Dialog.cmbExprSeverity->Text(), "Warning");
            EXPECT_EQ(ItemTexts(*Dialog.lstComponent),
                      (std::vector<std::string>{"chkAgree : TCheckBox", "edtName : TEdit"}));
            user::CloseForm(Dialog);
        };
        Entry.Edit(*Validator, Designer);
        // The expectations inside the handler count only if it ran; without this check a dialog
        // that never opened would satisfy them.
        EXPECT_EQ(Shown, 1);
        EXPECT_EQ(RuleNames(*Validator), (std::vector<std::string>{"chkAgree", "edtName"}));
        EXPECT_EQ(Validator->GetValidationList()->Items(0), Agree); // the same records, in the dialog's order
        EXPECT_EQ(Validator->GetValidationList()->Items(1), Name);
        EXPECT_EQ(Validator->Expression(), "edtName and chkAgree");
        EXPECT_EQ(Validator->ExpressionMessage(), "Please check the form.");
        EXPECT_EQ(Validator->ExpressionSeverity(), TSeverity::svWarning);
        EXPECT_EQ(Designer.ModifiedCount, 1);
        EXPECT_EQ(Transcript(), std::vector<rtl::TMessageRecord>{});
    }
}

// Closing is the only way the dialog is left here, and it keeps the edits: there is no separate
// step of accepting them.
TEST_F(Registration, WhatTheDialogChangedIsInTheComponentThoughItWasOnlyClosed)
{
    Headless().ModalHandler = [&](rtl::TCustomForm& F)
    {
        auto& Dialog = dynamic_cast<TfrmValidationEditor&>(F);
        user::Pick(*Dialog.lstComponent, "edtName : TEdit");
        user::Retype(*Dialog.edtFieldName, "Your name");
        user::Pick(*Dialog.cmbSeverity, "Error");
        user::Pick(*Dialog.lstComponent, "chkAgree : TCheckBox");
        user::PressKey(*Dialog.lstComponent, rtl::VK_DELETE); // released in the dialog, not again later
        user::PressKey(*Dialog.lstComponent, rtl::VK_INSERT); // a picker
        // The global points to the picker opened last, so it is read only after the Insert key has
        // created one.
        rtl::TListBox& Offered = *frmAvailableComponent->lstComponent;
        user::DoubleClickItem(Offered, Offered.ItemIndexOf("cmbColour : TComboBox"));
        user::PressKey(*Dialog.lstComponent, rtl::VK_INSERT); // left open: destroyed with the dialog
        user::Retype(*Dialog.rchExpression, "edtName or cmbColour");
        user::Retype(*Dialog.edtExprMessage, "Nearly there.");
        // The trailing space belongs to the list entry; "None" without it is a different text.
        user::Pick(*Dialog.cmbExprSeverity, "None ");
        user::CloseForm(Dialog);
    };
    EditValidation(*Validator, &Designer);
    // edtGone was dropped, chkAgree removed by hand, and the added cmbColour sorts before edtName.
    EXPECT_EQ(RuleNames(*Validator), (std::vector<std::string>{"cmbColour", "edtName"}));
    EXPECT_EQ(RuleNamed("edtName")->FieldName, "Your name");
    EXPECT_EQ(RuleNamed("edtName")->Severity, TSeverity::svError);
    // No severity was picked for the added rule; it comes out as svError.
    EXPECT_EQ(RuleNamed("cmbColour")->Severity, TSeverity::svError);
    EXPECT_EQ(Validator->Expression(), "edtName or cmbColour");
    EXPECT_EQ(Validator->ExpressionMessage(), "Nearly there.");
    EXPECT_EQ(Validator->ExpressionSeverity(), TSeverity::svNone);
    EXPECT_EQ(frmAvailableComponent, nullptr);
    EXPECT_EQ(Designer.ModifiedCount, 1);
}

// An object inspector or designer that reads Components while the dialog is open sees every rule of
// the component as it stands; the list is replaced only when the dialog has closed.
TEST_F(Registration, ComponentsReadDuringTheDialogHoldsAllItsRulesAsTheyStand)
{
    const TValidationList* Before = Validator->GetValidationList();
    std::vector<std::string> DuringNames;
    std::string DuringFieldName;
    Headless().ModalHandler = [&](rtl::TCustomForm& F)
    {
        auto& Dialog = dynamic_cast<TfrmValidationEditor&>(F);
        EXPECT_EQ(RuleNames(*Validator), (std::vector<std::string>{"edtName", "edtGone", "chkAgree"}));
        user::Pick(*Dialog.lstComponent, "edtName : TEdit");
        user::Retype(*Dialog.edtFieldName, "Your name");
        user::Pick(*Dialog.lstComponent, "chkAgree : TCheckBox");
        user::PressKey(*Dialog.lstComponent, rtl::VK_DELETE);
        user::PressKey(*Dialog.lstComponent, rtl::VK_INSERT);
        rtl::TListBox& Offered = *frmAvailableComponent->lstComponent;
        user::DoubleClickItem(Offered, Offered.ItemIndexOf("cmbColour : TComboBox"));
        // Compares the address: after a removal and an addition the component still holds the very
        // list it had before.
        EXPECT_EQ(Validator->GetValidationList(), Before);
        // Copied as strings, since the list is replaced after closing. The copy still has
        // chkAgree, already removed in the dialog, and does not have cmbColour yet.
        DuringNames = RuleNames(*Validator);
        DuringFieldName = RuleNamed("edtName")->FieldName;
        user::CloseForm(Dialog);
    };
    EditValidation(*Validator, &Designer);
    EXPECT_EQ(DuringNames, (std::vector<std::string>{"edtName", "edtGone", "chkAgree"}));
    EXPECT_EQ(DuringFieldName, "Your name"); // the edit is in the component's own record at once
    EXPECT_EQ(RuleNames(*Validator), (std::vector<std::string>{"cmbColour", "edtName"}));
}

TEST_P(EditingFlow, AComponentNotOnAFormGetsTheErrorBoxAndStaysUnchanged)
{
    const TEntryPoint& Entry = GetParam();
    {
        // Has no owner and lives on the stack; it owns the component created next, which goes with
        // it.
        rtl::TDataModule Module(nullptr);
        auto* OnModule = new TKorvane(&Module);
        OnModule->SetExpression("edtName");
        // Running the flow would show in two ways: edtGone would be dropped, and it also sorts
        // before edtName.
        OnModule->SetValidationList(Rules(StoredRule("edtName", "TEdit"), StoredRule("edtGone", "TEdit")));
        TValidComp* First = OnModule->GetValidationList()->Items(0);
        bool Shown = false;
        Headless().ModalHandler = [&](rtl::TCustomForm& F)
        {
            Shown = true;
            user::CloseForm(F);
        };
        Entry.Edit(*OnModule, Designer);
        EXPECT_FALSE(Shown);
        EXPECT_EQ(Transcript(),
                  std::vector<rtl::TMessageRecord>{ErrorBox("The parent for TKorvane has to be TForm")});
        EXPECT_EQ(RuleNames(*OnModule), (std::vector<std::string>{"edtName", "edtGone"}));
        EXPECT_EQ(OnModule->GetValidationList()->Items(0), First);
        EXPECT_EQ(OnModule->Expression(), "edtName");
        EXPECT_EQ(Designer.ModifiedCount, 1); // marked modified all the same
    }
}

// The designer is optional: a null one must only skip the notification, while the rules are still
// sorted, filtered and stored.
TEST_F(Registration, WithoutADesignerTheFlowStillRuns)
{
    Headless().ModalHandler = [](rtl::TCustomForm& F) { user::CloseForm(F); };
    EditValidation(*Validator, nullptr);
    EXPECT_EQ(RuleNames(*Validator), (std::vector<std::string>{"chkAgree", "edtName"}));
}

} // namespace
} // namespace korvane::test
