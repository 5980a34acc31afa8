#pragma once
// A validator's rules run against an application's own Qt widgets, found by objectName under a root
// widget: the same checks, text rewrites, expression and message boxes as on the platform's forms.
//
// How: for each rule whose name is the objectName of a supported widget under Root, the binding puts a
// stand-in platform control of that name on the validator's form, copies the widget's state into it,
// runs TKorvane::Validate and writes the rewritten texts back into the widgets. So the run logic
// (grouping into boxes, the expression, rules skipped for a missing or hidden control) is the
// validator's own, not a copy of it. The validator's owner must be a form (as a form file read with
// LoadFormFile gives it: `object Form1: TForm ... object Korvane1: TKorvane ... end end`); the form is
// never shown. A rule whose name the form already owns keeps that platform control.
//
// The widgets and their stand-ins:
//   QLineEdit                       TEdit       text in, rewritten text back
//   QTextEdit, QPlainTextEdit       TMemo       plain text in (line breaks as CR LF), rewritten text back
//   QSpinBox, QDoubleSpinBox        TEdit       the value as the platform writes it; a rewritten float
//                                               becomes the value
//   QDateEdit, QTimeEdit,           TEdit       under a date, time or date-and-time rule the value
//   QDateTimeEdit                               written in the rule's format (so its bounds apply), else
//                                               the shown text; nothing written back (the widget keeps
//                                               a value, not a text)
//   QComboBox                       TComboBox   its items and current index (-1: nothing chosen)
//   QCheckBox, QRadioButton         TCheckBox,  ticked or not (a partly ticked box is not ticked)
//                                   TRadioButton
// A widget counts as visible and enabled as it would when Root is shown (isVisibleTo(Root)), so that
// ValidateVisible skips hidden widgets as it skips hidden controls. The rules are checked in the order
// of the widgets under Root (depth first, as Designer writes them), the rules of one widget in list order.
//
// Messages go to the validator's presenter when it has one; else, while the platform runs headless (no
// Qt backend installed), to TWidgetBoxPresenter, real Qt message boxes over Root's window; with the Qt
// backend installed the classic boxes are Qt boxes already.
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include <korvane/validation/Korvane.h>
#include <korvane/validation/Presenter.h>

namespace rtl
{
class TCustomForm;
class TWinControl;
} // namespace rtl

namespace korvane::qtwidgets
{

// The validator's boxes as modal QMessageBoxes: one per compiler error, one per non-empty severity.
class TWidgetBoxPresenter : public TValidationPresenter
{
  public:
    explicit TWidgetBoxPresenter(QWidget* Parent = nullptr) : FParent(Parent) {}
    void CompilerMessage(const std::string& Message) override;
    void Summary(rtl::TMsgDlgType DlgType, const std::string& Text) override;

  private:
    QPointer<QWidget> FParent;
};

class TWidgetValidation
{
  public:
    // Neither is owned; both must outlive the binding. Throws std::invalid_argument when the validator
    // is not on a form or Root is null. Turns on the headless backend's warning (rtl::SetWarnHeadlessShow):
    // a process with Qt widgets that shows a platform form headless shows nothing.
    TWidgetValidation(TKorvane& Korvane, QWidget* Root);
    ~TWidgetValidation();
    TWidgetValidation(const TWidgetValidation&) = delete;
    TWidgetValidation& operator=(const TWidgetValidation&) = delete;

    // Binds the widgets afresh (they may have come or gone since), runs the validator, writes back.
    bool Validate(TSeverity Threshold);
    const TValidationReport& LastReport() const { return FKorvane.LastReport(); }
    TKorvane& Korvane() const { return FKorvane; }
    // The widget bound to a rule's name in the latest run, or null.
    QWidget* BoundWidget(const std::string& Name) const;

  private:
    struct TBinding
    {
        QPointer<QWidget> Widget;
        rtl::TWinControl* StandIn; // owned by the validator's form
        const TValidComp* Rule;    // the first rule for the widget, for its data type
    };
    void Bind();
    void Unbind();
    void CopyIn(const TBinding& B);
    void CopyOut(const TBinding& B);

    TKorvane& FKorvane;
    rtl::TCustomForm& FForm;
    QPointer<QWidget> FRoot;
    std::vector<TBinding> FBindings;
    // Unnamed panels that hold one stand-in radio button each, so that ticking one does not untick the
    // others (Qt groups radio buttons by their own parents).
    std::vector<rtl::TWinControl*> FHolders;
};

} // namespace korvane::qtwidgets
