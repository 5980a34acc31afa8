/*
 * Runs the dialog in which a developer edits the rules and the expression of one component. Each
 * item of lstComponent carries a raw pointer to its rule, and FSelectedIndex tells which rule the
 * change handlers write to. The caller sets EditedForm, calls SetList, shows the dialog and takes
 * the rules back with GetList; in between, rules join through AddRule and leave through
 * acnRemoveExecute. The expression is composed at FCaretPos, and btnEvaluateClick checks it
 * against the names listed at that moment.
 */
#include <korvane/design/ValidationEditor.h>

#include <algorithm>

#include <korvane/design/AvailableComponent.h>
#include <korvane/design/DataTypeDialog.h>
#include <korvane/design/LayoutBind_p.h>
#include <korvane/design/LayoutText_p.h>
#include <korvane/design/layouts/ValidationEditorLayout.h>
#include <korvane/expression/Compiler.h>
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/FormControls.h>
#include <korvane/validation/Summary.h>

namespace korvane
{

RTL_IMPLEMENT_CLASS_INFO(TfrmValidationEditor, rtl::TForm, nullptr, nullptr)

std::string RuleItemText(const std::string& Name, const std::string& ClassName)
{
    return Name + " : " + ClassName;
}

TfrmValidationEditor::TfrmValidationEditor(rtl::TComponent* Owner) : rtl::TForm(Owner)
{
    using T = TfrmValidationEditor;
    // The layout refers to its handlers by these names, so they are registered before LoadLayout
    // binds them.
    RegisterMethod("FormCreate", &T::FormCreate);
    RegisterMethod("lstComponentClick", &T::lstComponentClick);
    RegisterMethod("lstComponentDblClick", &T::lstComponentDblClick);
    RegisterMethod("lstComponentKeyUp", &T::lstComponentKeyUp);
    RegisterMethod("cmbSeverityChange", &T::cmbSeverityChange);
    RegisterMethod("edtFieldNameChange", &T::edtFieldNameChange);
    RegisterMethod("btnAdvancedClick", &T::btnAdvancedClick);
    RegisterMethod("acnAddExecute", &T::acnAddExecute);
    RegisterMethod("acnRemoveExecute", &T::acnRemoveExecute);
    RegisterMethod("btnInsertComponentClick", &T::btnInsertComponentClick);
    RegisterMethod("btnAndClick", &T::btnAndClick);
    RegisterMethod("btnOrClick", &T::btnOrClick);
    RegisterMethod("btnNotClick", &T::btnNotClick);
    RegisterMethod("btnXorClick", &T::btnXorClick);
    RegisterMethod("btnBracketClick", &T::btnBracketClick);
    RegisterMethod("btnEvaluateClick", &T::btnEvaluateClick);
    RegisterMethod("rchExpressionEnter", &T::rchExpressionEnter);
    RegisterMethod("rchExpressionExit", &T::rchExpressionExit);
    LoadLayout(ValidationEditorLayout, DialogLayoutOptions());
    TranslateLayout(*this);

    GroupBox2 = BindComponent<rtl::TGroupBox>(*this, "GroupBox2");
    lstComponent = BindComponent<rtl::TListBox>(*this, "lstComponent");
    Splitter1 = BindComponent<rtl::TSplitter>(*this, "Splitter1");
    GroupBox3 = BindComponent<rtl::TGroupBox>(*this, "GroupBox3");
    Label1 = BindComponent<rtl::TLabel>(*this, "Label1");
    lblComponentName = BindComponent<rtl::TLabel>(*this, "lblComponentName");
    Label3 = BindComponent<rtl::TLabel>(*this, "Label3");
    cmbSeverity = BindComponent<rtl::TComboBox>(*this, "cmbSeverity");
    Label2 = BindComponent<rtl::TLabel>(*this, "Label2");
    edtFieldName = BindComponent<rtl::TEdit>(*this, "edtFieldName");
    btnAdvanced = BindComponent<rtl::TButton>(*this, "btnAdvanced");
    GroupBox4 = BindComponent<rtl::TGroupBox>(*this, "GroupBox4");
    lblSummary = BindComponent<rtl::TLabel>(*this, "lblSummary");
    GroupBox1 = BindComponent<rtl::TGroupBox>(*this, "GroupBox1");
    rchExpression = BindComponent<rtl::TRichEdit>(*this, "rchExpression");
    Label6 = BindComponent<rtl::TLabel>(*this, "Label6");
    edtExprMessage = BindComponent<rtl::TEdit>(*this, "edtExprMessage");
    Label5 = BindComponent<rtl::TLabel>(*this, "Label5");
    cmbExprSeverity = BindComponent<rtl::TComboBox>(*this, "cmbExprSeverity");
    btnInsertComponent = BindComponent<rtl::TBitBtn>(*this, "btnInsertComponent");
    btnEvaluate = BindComponent<rtl::TBitBtn>(*this, "btnEvaluate");
    btnAnd = BindComponent<rtl::TBitBtn>(*this, "btnAnd");
    btnOr = BindComponent<rtl::TBitBtn>(*this, "btnOr");
    btnNot = BindComponent<rtl::TBitBtn>(*this, "btnNot");
    btnXor = BindComponent<rtl::TBitBtn>(*this, "btnXor");
    btnBracket = BindComponent<rtl::TBitBtn>(*this, "btnBracket");
    popComponent = BindComponent<rtl::TPopupMenu>(*this, "popComponent");
    AddComponent1 = BindComponent<rtl::TMenuItem>(*this, "AddComponent1");
    RemoveComponent1 = BindComponent<rtl::TMenuItem>(*this, "RemoveComponent1");
    acnComponent = BindComponent<rtl::TActionList>(*this, "acnComponent");
    acnAdd = BindComponent<rtl::TAction>(*this, "acnAdd");
    acnRemove = BindComponent<rtl::TAction>(*this, "acnRemove");
    // Has to follow LoadLayout: it walks the controls the layout created and must see which of
    // them already have a key handler.
    CloseOnEscape(*this);
}

// Installs the handler on Control, then recurses into its windowed children. A control that keeps
// its own handler still has its children visited.
void TfrmValidationEditor::CloseOnEscape(rtl::TWinControl& Control)
{
    // Controls with key handlers of their own keep them.
    if (!Control.OnKeyDown)
        Control.OnKeyDown = [this](rtl::TObject*, rtl::Word& Key, rtl::TShiftState Shift)
        {
            // Only a bare Escape closes; combined with Shift, Ctrl or Alt the key passes through
            // untouched.
            if (Key != rtl::VK_ESCAPE || Shift != 0) return;
            Key = 0;
            // Handed on to the containers around the control, the same press closes once.
            if (Visible() && ModalResult() == 0) Close();
        };
    for (int I = 0; I < Control.ControlCount(); ++I)
        if (auto* Child = dynamic_cast<rtl::TWinControl*>(Control.Controls(I))) CloseOnEscape(*Child);
}

// The items only refer to rules; FAdded releases the dialog's own.
TfrmValidationEditor::~TfrmValidationEditor()
{
    // The list box outlives FAdded: members go right after this body, child controls only with the
    // base class. Emptying it here keeps it from holding pointers to released rules.
    if (lstComponent) lstComponent->Items().Clear();
}

// ---- the rule list ----

void TfrmValidationEditor::SetList(TValidationList& List)
{
    FSource = &List;
    for (TValidComp* R : List)
    {
        // Without a form no control can be matched, so nothing is listed and every rule stays in
        // List.
        if (!EditedForm) break;
        for (int I = 0; I < EditedForm->ComponentCount(); ++I)
        {
            rtl::TComponent* C = EditedForm->Components(I);
            if (!dynamic_cast<rtl::TWinControl*>(C) || C->Name() != R->Name) continue;
            const std::string Text = RuleItemText(*R);
            // Of two rules with the same name and class only the first is listed. The second stays
            // in List, and GetList will not hand it over.
            if (lstComponent->ItemIndexOf(Text) < 0) lstComponent->Items().AddObject(Text, R);
            break; // names are unique among the form's components
        }
    }
}

std::unique_ptr<TValidationList> TfrmValidationEditor::GetList()
{
    auto Result = std::make_unique<TValidationList>();
    rtl::TStringList& Items = lstComponent->Items();
    Result->Reserve(Items.Count()); // so that no rule is lost between its two owners
    for (int I = 0; I < Items.Count(); ++I)
    {
        // An item does not record who owns its rule, so the dialog's own list is asked first and
        // SetList's list second. Extract releases the record without destroying it, so the pointer
        // stays valid for Result.
        std::unique_ptr<TValidComp> R = FAdded.Extract(Rule(I));
        if (!R && FSource) R = FSource->Extract(Rule(I));
        if (R) Result->Add(std::move(R));
    }
    // Only after the loop, because Rule(I) reads its pointers from these items.
    Items.Clear();
    FSelectedIndex = -1;
    FSource = nullptr;
    return Result;
}

bool TfrmValidationEditor::AddRule(std::unique_ptr<TValidComp> Rule)
{
    // Taken before the rule is moved into FAdded, after which the parameter is empty.
    const std::string Text = RuleItemText(*Rule);
    if (lstComponent->ItemIndexOf(Text) >= 0) return false;
    // Remembered by pointer because the insertion can shift indexes: with "edtB : TEdit" selected
    // at 0, adding "edtA : TEdit" moves it to 1, and IndexOfObject finds it there.
    TValidComp* Selected = SelectedRule();
    lstComponent->Items().AddObject(Text, FAdded.Add(std::move(Rule)));
    if (Selected) FSelectedIndex = lstComponent->Items().IndexOfObject(Selected);
    return true;
}

TValidComp* TfrmValidationEditor::Rule(int Index) const
{
    // The cast is unchecked: Index must be an existing item, and only TValidComp pointers may be
    // stored as item objects.
    return static_cast<TValidComp*>(lstComponent->Items().Objects(Index));
}

// Goes by FSelectedIndex, not by the list box's own ItemIndex, so it answers for the rule last
// clicked.
TValidComp* TfrmValidationEditor::SelectedRule() const
{
    if (lstComponent->Items().Count() == 0 || FSelectedIndex < 0 ||
        FSelectedIndex >= lstComponent->Items().Count())
        return nullptr;
    return Rule(FSelectedIndex);
}

bool TfrmValidationEditor::ShowAdvanced(const std::string& Name) const
{
    return EditedForm && OwnsEditControl(*EditedForm, Name);
}

// ---- handlers ----

void TfrmValidationEditor::FormCreate(rtl::TObject*)
{
    FSelectedIndex = -1;
    FCaretPos = 0;
}

void TfrmValidationEditor::lstComponentClick(rtl::TObject*)
{
    const int I = lstComponent->ItemIndex();
    if (I < 0) return;
    // Must precede the filling of the boxes. Setting edtFieldName runs edtFieldNameChange, which
    // writes to the selected rule; with the old index still in place, this rule's field name would
    // land in the previous one.
    FSelectedIndex = I;
    const TValidComp& R = *Rule(I);
    lblComponentName->SetCaption(R.Name);
    // The enum value doubles as the item index, so the combo box must list the severities in the
    // order of TSeverity; cmbSeverityChange converts back the same way.
    cmbSeverity->SetItemIndex(static_cast<int>(R.Severity));
    edtFieldName->SetText(R.FieldName);
    lblSummary->SetCaption(Summary(R.DataTypeRec));
    btnAdvanced->SetEnabled(ShowAdvanced(lblComponentName->Caption()));
}

void TfrmValidationEditor::lstComponentDblClick(rtl::TObject*)
{
    const int I = lstComponent->ItemIndex();
    if (I < 0) return;
    FSelectedIndex = I;
    Insert(Rule(I)->Name);
}

void TfrmValidationEditor::lstComponentKeyUp(rtl::TObject* Sender, rtl::Word& Key, rtl::TShiftState)
{
    if (Key == rtl::VK_DELETE)
        acnRemoveExecute(Sender);
    else if (Key == rtl::VK_INSERT)
        acnAddExecute(Sender);
}

void TfrmValidationEditor::cmbSeverityChange(rtl::TObject*)
{
    TValidComp* R = SelectedRule();
    const int Index = cmbSeverity->ItemIndex();
    // An index of -1 means no choice and must not be cast to a severity.
    if (!R || Index < 0) return;
    R->Severity = static_cast<TSeverity>(Index);
}

void TfrmValidationEditor::edtFieldNameChange(rtl::TObject*)
{
    // ";" separates the fields of a stored rule, so it is refused as it is typed.
    const std::string Typed = edtFieldName->Text();
    if (Typed.find(';') != std::string::npos)
    {
        // The caret is read before SetText can move it, then set back by the number of semicolons
        // removed in front of it. For "ab;c" with the caret at 3, Before is 1, the text becomes
        // "abc" and the caret goes to 2.
        const int Caret = edtFieldName->SelStart();
        const int Before = static_cast<int>(std::count(
            Typed.begin(),
            Typed.begin() + std::min<std::size_t>(static_cast<std::size_t>(std::max(Caret, 0)), Typed.size()),
            ';'));
        std::string Kept = Typed;
        Kept.erase(std::remove(Kept.begin(), Kept.end(), ';'), Kept.end());
        edtFieldName->SetText(Kept); // changes the text again: this handler stores it
        edtFieldName->SetSelStart(Caret - Before);
        return;
    }
    if (TValidComp* R = SelectedRule()) R->FieldName = Typed;
}

void TfrmValidationEditor::btnAdvancedClick(rtl::TObject*)
{
    TValidComp* R = SelectedRule();
    if (!R) return;
    auto Dialog = std::make_unique<TfrmProperties>(this, R->DataTypeRec);
    Dialog->ShowModal();
    // The result of ShowModal is not consulted: however the dialog was closed, its selection
    // replaces the rule's data type. It must be read before the dialog is released.
    R->DataTypeRec = Dialog->BuildSelection();
    Dialog.reset();
    lblSummary->SetCaption(Summary(R->DataTypeRec));
}

void TfrmValidationEditor::acnAddExecute(rtl::TObject*)
{
    // Owned by this dialog, so a picker still open goes with it.
    frmAvailableComponent = new TfrmAvailableComponent(this, EditedForm);
    // Show does not wait for the picker, so this editor stays usable while it is open.
    frmAvailableComponent->Show();
}

void TfrmValidationEditor::acnRemoveExecute(rtl::TObject*)
{
    rtl::TStringList& Items = lstComponent->Items();
    int I = 0;
    while (I < Items.Count())
    {
        if (!lstComponent->Selected(I))
        {
            ++I;
            continue;
        }
        // No rule is selected from here on, so clearing the boxes changes no rule.
        FSelectedIndex = -1;
        ClearDetails();
        // The pointer is fetched while the item still exists, and the item goes before the rule is
        // released, so the list never refers to a dead record.
        TValidComp* R = Rule(I);
        Items.Delete(I);
        FAdded.Remove(R); // a rule of SetList's list stays there, no longer handed on
    }
    FSelectedIndex = -1;
}

// Call with FSelectedIndex at -1: emptying the field name box runs its change handler, which would
// otherwise store the empty text in the selected rule.
void TfrmValidationEditor::ClearDetails()
{
    lblComponentName->SetCaption("");
    cmbSeverity->SetItemIndex(-1);
    edtFieldName->SetText("");
    lblSummary->SetCaption("");
}

// ---- composing the expression ----

std::string TfrmValidationEditor::AddText(const std::string& S)
{
    std::string Text = rchExpression->Text();
    // The saved position may lie outside the text, so it is clamped to 0 and the length. With "A
    // B" and position 1, inserting " and " gives "A and  B" and moves the position to 6.
    const std::size_t At = FCaretPos < 0 ? 0 : std::min(static_cast<std::size_t>(FCaretPos), Text.size());
    Text.insert(At, S);
    FCaretPos += static_cast<int>(S.size());
    return Text;
}

void TfrmValidationEditor::Insert(const std::string& S)
{
    // AddText only computes the new text and advances the position; the box changes here.
    rchExpression->SetText(AddText(S));
}

void TfrmValidationEditor::btnInsertComponentClick(rtl::TObject*)
{
    if (TValidComp* R = SelectedRule()) Insert(R->Name);
}

void TfrmValidationEditor::btnAndClick(rtl::TObject*)
{
    // The spaces keep the operator a word of its own, since the compiler splits the text at
    // spaces; doubled spaces are reduced when it prepares the text.
    Insert(" and ");
}
void TfrmValidationEditor::btnOrClick(rtl::TObject*)
{
    Insert(" or ");
}
void TfrmValidationEditor::btnNotClick(rtl::TObject*)
{
    Insert(" not ");
}
void TfrmValidationEditor::btnXorClick(rtl::TObject*)
{
    Insert(" xor ");
}
void TfrmValidationEditor::btnBracketClick(rtl::TObject*)
{
    // Needs no spaces, as the compiler sets parentheses apart itself. The position ends up behind
    // the closing one.
    Insert("()");
}

void TfrmValidationEditor::rchExpressionExit(rtl::TObject*)
{
    // Clicking the list or a button takes the focus away, so the position is kept for the
    // insertion that follows.
    FCaretPos = rchExpression->SelStart();
}

void TfrmValidationEditor::rchExpressionEnter(rtl::TObject*)
{
    // Insertions move FCaretPos while the box is without focus; this puts the caret behind the
    // last inserted text.
    rchExpression->SetSelStart(FCaretPos);
}

void TfrmValidationEditor::btnEvaluateClick(rtl::TObject*)
{
    // A new compiler for each check, because tokens and errors would otherwise add up from one
    // press to the next.
    auto Compiler = std::make_unique<TCompiler>();
    TKeyword Keyword;
    for (int I = 0; I < lstComponent->Items().Count(); ++I)
    {
        // Only the name matters for a syntax check. One record serves all rounds, since AddKeyword
        // stores its own copy.
        Keyword.Name = Rule(I)->Name;
        Compiler->AddKeyword(Keyword);
    }
    (void)Compiler->Compile(rchExpression->Text(), false);
}

} // namespace korvane
