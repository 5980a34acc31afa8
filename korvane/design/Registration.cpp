/*
 * Connects the validation component TKorvane to the form designer. Register hands the platform a
 * component editor, a property editor, a palette entry and two notifications. Both editors lead to
 * EditValidation, which loads the rules and the expression into a dialog, runs it and copies the
 * result back. The notifications keep rules in step with the form when a control is renamed or
 * deleted, since rules refer to controls by name.
 */
#include <korvane/design/Registration.h>

#include <memory>

#include <korvane/design/ValidationEditor.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/platform/runtime/Translate.h>
#include <korvane/validation/Korvane.h>

namespace korvane
{

RTL_IMPLEMENT_ABSTRACT(TValidationEditor, rtl::TComponentEditor)
RTL_IMPLEMENT_ABSTRACT(TValidationProperty, rtl::TPropertyEditor)

namespace
{
void CopyBack(TfrmValidationEditor& Dialog, TKorvane& Component)
{
    const int Severity = Dialog.cmbExprSeverity->ItemIndex();
    // A list without a chosen entry has the index -1; the component then keeps its severity. The
    // range check also guards the cast.
    if (Severity >= 0 && Severity <= MaxSeverity) Component.SetExprSeverity(static_cast<TSeverity>(Severity));
    Component.SetExpressionMessage(Dialog.edtExprMessage->Text());
    // GetList takes the listed rules out of the component's list; what that list keeps (the rules the
    // dialog did not list or removed) goes with it.
    Component.SetValidationList(Dialog.GetList());
    Component.SetExpression(Dialog.rchExpression->Text());
}
// The expression's words as its compiler reads them: runs between blanks and parentheses, in any case.
std::string RenameWord(const std::string& Expression, const std::string& OldName, const std::string& NewName)
{
    auto Separates = [](char C) { return C == ' ' || C == '(' || C == ')'; };
    std::string Renamed;
    for (std::size_t I = 0; I < Expression.size();)
    {
        if (Separates(Expression[I]))
        {
            Renamed += Expression[I++];
            continue;
        }
        // Takes the word up to the next separator and compares it whole: renaming Edit1 to edtName
        // turns (Edit1 and Edit10) into (edtName and Edit10). Blanks and parentheses are copied
        // one by one, so the spacing stays as typed.
        std::size_t End = I;
        while (End < Expression.size() && !Separates(Expression[End]))
            ++End;
        const std::string Word = Expression.substr(I, End - I);
        Renamed += rtl::SameText(Word, OldName) ? NewName : Word;
        I = End;
    }
    return Renamed;
}

template <class F> void ForEachValidator(rtl::TComponent& Root, F Proc)
{
    // Looks at the components Root owns directly, not at those of nested owners.
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* Validator = dynamic_cast<TKorvane*>(Root.Components(I))) Proc(*Validator);
}
} // namespace

void RuleControlRenamed(rtl::TComponent& Root, const std::string& OldName, const std::string& NewName)
{
    ForEachValidator(Root,
                     [&](TKorvane& Validator)
                     {
                         bool Had = false;
                         TValidationList& Rules = *Validator.GetValidationList();
                         for (int I = 0; I < Rules.Count(); ++I)
                             if (TValidComp* Rule = Rules[I]; Rule->Name == OldName)
                             {
                                 Rule->Name = NewName;
                                 // A field name never changed from the control's goes along.
                                 if (Rule->FieldName == OldName) Rule->FieldName = NewName;
                                 Had = true;
                             }
                         // The expression is changed only if one of this validator's rules used
                         // the old name; otherwise an equal word in it is left alone.
                         if (Had)
                             Validator.SetExpression(RenameWord(Validator.Expression(), OldName, NewName));
                     });
}

void RuleControlDeleted(rtl::TComponent& Root, const std::string& Name)
{
    ForEachValidator(Root,
                     [&](TKorvane& Validator)
                     {
                         TValidationList& Rules = *Validator.GetValidationList();
                         // Runs backwards, because Delete moves the later rules down and a forward
                         // loop would skip the one after each deleted rule.
                         for (int I = Rules.Count() - 1; I >= 0; --I)
                             if (Rules[I]->Name == Name) Rules.Delete(I);
                     });
}

// Runs the dialog for one component. Designer may be null, and then no change is reported.
void EditValidation(TKorvane& Component, rtl::IFormDesigner* Designer)
{
    // Created without an owner, so the pointer here alone decides when the dialog is destroyed.
    auto Dialog = std::make_unique<TfrmValidationEditor>(nullptr);
    rtl::TComponent* Form = Component.Owner();
    // The dialog works on the form that owns the component. A null owner fails this cast too and
    // ends in the message.
    if (!dynamic_cast<rtl::TForm*>(Form))
        rtl::MessageDlg(rtl::Tr("The parent for TKorvane has to be TForm"), rtl::TMsgDlgType::mtError,
                        rtl::mbOK, 0);
    else
    {
        Dialog->EditedForm = Form;
        Dialog->rchExpression->SetText(Component.Expression());
        Dialog->SetList(*Component.GetValidationList());
        Dialog->edtExprMessage->SetText(Component.ExpressionMessage());
        Dialog->cmbExprSeverity->SetItemIndex(static_cast<int>(Component.ExpressionSeverity()));
        try
        {
            // The result is not looked at: however the dialog is closed, its contents are copied
            // back.
            Dialog->ShowModal();
        }
        catch (...)
        {
            // The rules the picker added are the dialog's until they are copied back: keep them.
            CopyBack(*Dialog, Component);
            if (Designer) Designer->Modified();
            throw;
        }
        CopyBack(*Dialog, Component);
    }
    // Comes after CopyBack, which still reads the dialog's controls and its rule list.
    Dialog.reset(); // pickers still open go with it
    if (Designer) Designer->Modified();
}

// Reached from the designer's double click through EditComponent.
void TValidationEditor::Edit()
{
    if (auto* Validator = dynamic_cast<TKorvane*>(Component()))
        EditValidation(*Validator, Designer());
    else if (Designer())
        Designer()->Modified();
}

// Reached from the inspector's EditProperty, and works on the first selected component.
void TValidationProperty::Edit()
{
    if (auto* Validator = dynamic_cast<TKorvane*>(GetComponent(0)))
        EditValidation(*Validator, Designer());
    else if (Designer())
        Designer()->Modified();
}

rtl::TPropertyAttributes TValidationProperty::GetAttributes()
{
    // The dialog flag is what EditProperty asks for before it calls Edit. Without the flag for
    // multiple selection the property is meant for one component at a time.
    return rtl::paDialog;
}

std::string TValidationProperty::GetValue()
{
    // A fixed text for the inspector row; the rules themselves appear in the dialog.
    return "(Validate Components)";
}

void Register()
{
    rtl::RegisterComponentEditor<TValidationEditor>(TKorvane::StaticClass());
    // The type and property names given here are what RegisteredProperties later reports, and by
    // them the inspector finds this editor.
    rtl::RegisterPropertyEditor<TValidationProperty>("TList", TKorvane::StaticClass(), "Components");
    rtl::RegisterComponents("Quarnel", {&TKorvane::StaticClass()});
    rtl::RegisterComponentNotifications(RuleControlRenamed, RuleControlDeleted);
}

} // namespace korvane
