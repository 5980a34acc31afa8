#pragma once
// TfrmValidationEditor: the design-time dialog on one TKorvane's rules and expression.
//
// The dialog works on the rule records themselves: what the developer changes in a rule is in the
// record at once. Each record has one owner at a time. The rules SetList lists stay in the list they
// came from (the component's list, which therefore still answers with all its rules while the dialog is
// open); the rules the control picker adds are the dialog's. Removing an item releases a rule the dialog
// owns and leaves the others to their list, which no longer hands them on. GetList takes every listed
// rule out of its owner into a new list; whatever the dialog still owns when it is destroyed goes with it.
//
// Insertions into the expression go to the caret position saved when the expression box last lost the
// focus. With "A" in the box and the caret never placed: "and " then "not" give " and  not A".
#include <memory>
#include <string>

#include <korvane/platform/controls/Forms.h>
#include <korvane/validation/Korvane.h>

namespace rtl
{
class TGroupBox;
class TListBox;
class TSplitter;
class TLabel;
class TComboBox;
class TEdit;
class TButton;
class TBitBtn;
class TRichEdit;
class TPopupMenu;
class TMenuItem;
class TActionList;
class TAction;
} // namespace rtl

namespace korvane
{

// The text of a rule in the design-time lists: "edtName : TEdit".
std::string RuleItemText(const std::string& Name, const std::string& ClassName);
inline std::string RuleItemText(const TValidComp& Rule)
{
    return RuleItemText(Rule.Name, Rule.ClassName);
}

class TfrmValidationEditor : public rtl::TForm
{
    RTL_CLASS(TfrmValidationEditor)
  public:
    explicit TfrmValidationEditor(rtl::TComponent* Owner);
    ~TfrmValidationEditor() override;

    // The form whose controls the rules are for; not owned. Set before SetList.
    rtl::TComponent* EditedForm = nullptr;

    // Lists every rule of List whose control is a windowed control of EditedForm (exact name), under its
    // stored class name, once per item text. List keeps all its rules and owns the listed ones until
    // GetList, so it must stay as it is until then: cleared or freed meanwhile, it takes the listed
    // rules with it.
    void SetList(TValidationList& List);
    // The listed rules, in list order, in a new list: those of SetList's list are taken out of it (what
    // it keeps are the rules not listed, dropped when the caller replaces that list by this one), the
    // picker's come from the dialog. The list box is emptied, since the rules are the caller's now.
    std::unique_ptr<TValidationList> GetList();
    // The expression text with S inserted after the first FCaretPos characters (at the end when the
    // text is shorter); advances FCaretPos by the length of S.
    std::string AddText(const std::string& S);
    // Whether EditedForm owns an edit control named exactly Name.
    bool ShowAdvanced(const std::string& Name) const;
    // Lists a new rule, which the dialog owns from now on, unless its item text is listed already
    // (ignoring case), in which case it is released. The selected rule stays selected wherever the
    // sorted insertion moves it. True when listed.
    bool AddRule(std::unique_ptr<TValidComp> Rule);

    // The rule of the item at Index.
    TValidComp* Rule(int Index) const;
    int SelectedIndex() const { return FSelectedIndex; }
    int CaretPos() const { return FCaretPos; }

    // The layout's controls; the dialog owns them.
    rtl::TGroupBox* GroupBox2 = nullptr;
    rtl::TListBox* lstComponent = nullptr;
    rtl::TSplitter* Splitter1 = nullptr;
    rtl::TGroupBox* GroupBox3 = nullptr;
    rtl::TLabel* Label1 = nullptr;
    rtl::TLabel* lblComponentName = nullptr;
    rtl::TLabel* Label3 = nullptr;
    rtl::TComboBox* cmbSeverity = nullptr;
    rtl::TLabel* Label2 = nullptr;
    rtl::TEdit* edtFieldName = nullptr;
    rtl::TButton* btnAdvanced = nullptr;
    rtl::TGroupBox* GroupBox4 = nullptr;
    rtl::TLabel* lblSummary = nullptr;
    rtl::TGroupBox* GroupBox1 = nullptr;
    rtl::TRichEdit* rchExpression = nullptr;
    rtl::TLabel* Label6 = nullptr;
    rtl::TEdit* edtExprMessage = nullptr;
    rtl::TLabel* Label5 = nullptr;
    rtl::TComboBox* cmbExprSeverity = nullptr;
    rtl::TBitBtn* btnInsertComponent = nullptr;
    rtl::TBitBtn* btnEvaluate = nullptr;
    rtl::TBitBtn* btnAnd = nullptr;
    rtl::TBitBtn* btnOr = nullptr;
    rtl::TBitBtn* btnNot = nullptr;
    rtl::TBitBtn* btnXor = nullptr;
    rtl::TBitBtn* btnBracket = nullptr;
    rtl::TPopupMenu* popComponent = nullptr;
    rtl::TMenuItem* AddComponent1 = nullptr;
    rtl::TMenuItem* RemoveComponent1 = nullptr;
    rtl::TActionList* acnComponent = nullptr;
    rtl::TAction* acnAdd = nullptr;
    rtl::TAction* acnRemove = nullptr;

    // Handlers bound by the layout.
    void FormCreate(rtl::TObject* Sender);
    void lstComponentClick(rtl::TObject* Sender);
    void lstComponentDblClick(rtl::TObject* Sender);
    void lstComponentKeyUp(rtl::TObject* Sender, rtl::Word& Key, rtl::TShiftState Shift);
    void cmbSeverityChange(rtl::TObject* Sender);
    void edtFieldNameChange(rtl::TObject* Sender);
    void btnAdvancedClick(rtl::TObject* Sender);
    void acnAddExecute(rtl::TObject* Sender);
    void acnRemoveExecute(rtl::TObject* Sender);
    void btnInsertComponentClick(rtl::TObject* Sender);
    void btnAndClick(rtl::TObject* Sender);
    void btnOrClick(rtl::TObject* Sender);
    void btnNotClick(rtl::TObject* Sender);
    void btnXorClick(rtl::TObject* Sender);
    void btnBracketClick(rtl::TObject* Sender);
    void btnEvaluateClick(rtl::TObject* Sender);
    void rchExpressionEnter(rtl::TObject* Sender);
    void rchExpressionExit(rtl::TObject* Sender);

  private:
    // Escape closes the editor from any control.
    void CloseOnEscape(rtl::TWinControl& Control);
    // The selected rule, or null when none is selected.
    TValidComp* SelectedRule() const;
    void Insert(const std::string& S);
    void ClearDetails();

    TValidationList* FSource = nullptr; // SetList's list: owns the rules listed from it
    TValidationList FAdded;             // the rules the picker added
    int FSelectedIndex = -1;
    int FCaretPos = 0;
};

} // namespace korvane
