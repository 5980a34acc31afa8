#include <korvane/qtwidgets/WidgetValidation.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/platform/runtime/Exceptions.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/validation/SettingsScope.h>

namespace korvane::qtwidgets
{

namespace
{

QString FromStd(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// The platform's memo text has CR LF line breaks; Qt's plain text has LF.
std::string ToMemoText(const QString& Text)
{
    QString Result = Text;
    Result.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return Result.toStdString();
}

// Undoes ToMemoText, so a text the run did not rewrite compares equal to the widget's own in
// CopyOut.
QString FromMemoText(const std::string& Text)
{
    QString Result = FromStd(Text);
    Result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return Result;
}

// A date-time edit's value as the rule's check reads it: written in the rule's own format, so that the
// rule's bounds apply to the value and not to how the widget happens to show it.
std::string ClockText(const QDateTimeEdit& Edit, const TValidComp* Rule)
{
    // Without a rule, or under one of another data type, the edit's shown text is used.
    const TDataType Type = Rule ? Rule->DataTypeRec.DataType : TDataType::dtNone;
    if (Type != TDataType::dtDate && Type != TDataType::dtTime && Type != TDataType::dtDateTime)
        return Edit.text().toStdString();
    const QDateTime Value = Edit.dateTime();
    const QDate D = Value.date();
    const QTime T = Value.time();
    const rtl::TDateTime Date = rtl::EncodeDate(D.year(), D.month(), D.day());
    const rtl::TDateTime Time = rtl::EncodeTime(T.hour(), T.minute(), T.second(), T.msec());
    // Opened before FS is read and kept until the text is formatted, so that the formats and
    // separators are those of the rule.
    const TRuleSettingsScope Scope(Rule->DataTypeRec.Date, Rule->DataTypeRec.Time);
    const rtl::TFormatSettings& FS = rtl::FormatSettings();
    if (Type == TDataType::dtDate) return rtl::FormatDateTime(FS.ShortDateFormat, Date);
    if (Type == TDataType::dtTime) return rtl::FormatDateTime(FS.ShortTimeFormat, Time);
    // The two halves were encoded separately; their sum is the full moment.
    return rtl::FormatDateTime(FS.ShortDateFormat + " " + FS.ShortTimeFormat, Date + Time);
}

QMessageBox::Icon BoxIcon(rtl::TMsgDlgType Type)
{
    switch (Type)
    {
    case rtl::TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case rtl::TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case rtl::TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    default:
        return QMessageBox::Information;
    }
}

void ShowBox(QWidget* Parent, rtl::TMsgDlgType Type, const std::string& Text)
{
    // The summary's messages each end with CR LF; a box shows lines.
    QString Shown = FromStd(Text);
    Shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The box belongs to the parent's top-level window and blocks until it is closed; without a
    // parent it stands alone. Trimming removes the break after the last message.
    QMessageBox Box(BoxIcon(Type), QCoreApplication::applicationName(), Shown.trimmed(), QMessageBox::Ok,
                    Parent ? Parent->window() : nullptr);
    Box.exec();
}

} // namespace

void TWidgetBoxPresenter::CompilerMessage(const std::string& Message)
{
    // FParent turns null if the widget is destroyed, and the box then opens without a parent.
    ShowBox(FParent, rtl::TMsgDlgType::mtError, Message);
}

void TWidgetBoxPresenter::Summary(rtl::TMsgDlgType DlgType, const std::string& Text)
{
    ShowBox(FParent, DlgType, Text);
}

TWidgetValidation::TWidgetValidation(TKorvane& Korvane, QWidget* Root)
    : FKorvane(Korvane),
      FForm(
          [&]() -> rtl::TCustomForm&
          {
              // FForm is a reference and must be bound in the initializer list, hence the lambda.
              // A validator without an owner gives a null cast and ends in the same exception as
              // one owned by something other than a form.
              auto* Form = dynamic_cast<rtl::TCustomForm*>(Korvane.Owner());
              if (!Form) throw std::invalid_argument("The validator " + Korvane.Name() + " is not on a form");
              return *Form;
          }()),
      FRoot(Root)
{
    if (!Root) throw std::invalid_argument("No root widget to validate");
    // Stays on after this object is gone; the destructor does not reset it.
    rtl::SetWarnHeadlessShow(true);
}

TWidgetValidation::~TWidgetValidation()
{
    Unbind();
}

// Also null when the widget was bound but has been destroyed since, as the binding holds a
// QPointer.
QWidget* TWidgetValidation::BoundWidget(const std::string& Name) const
{
    for (const TBinding& B : FBindings)
        if (B.StandIn->Name() == Name) return B.Widget;
    return nullptr;
}

void TWidgetValidation::Unbind()
{
    // The stand-ins before their holders, each given up by the form and freed here.
    auto Free = [this](rtl::TComponent* C)
    {
        // The form has to give the component up before it is deleted here, or it would still count
        // it among its own.
        FForm.RemoveComponent(C);
        std::unique_ptr<rtl::TComponent> Owned(C);
    };
    for (const TBinding& B : FBindings)
        Free(B.StandIn);
    for (rtl::TWinControl* Holder : FHolders)
        Free(Holder);
    // The pointers are dangling by now; clearing them lets Unbind run again, as it does in Bind
    // and then in the destructor.
    FBindings.clear();
    FHolders.clear();
}

void TWidgetValidation::Bind()
{
    Unbind();
    // The root may have been destroyed since construction. Nothing is bound then, but Validate
    // still runs the validator.
    if (!FRoot) return;
    // The first rule of each name that the form does not own already.
    std::unordered_map<std::string, const TValidComp*> Wanted;
    // try_emplace keeps the entry already there, so of several rules with one name the first in
    // list order supplies the data type.
    for (const TValidComp* Rule : *FKorvane.GetValidationList())
        if (!Rule->Name.empty() && !FForm.FindComponent(Rule->Name)) Wanted.try_emplace(Rule->Name, Rule);
    if (Wanted.empty()) return;
    // Searches all levels below the root; the root itself is not among the results.
    const QList<QWidget*> Widgets = FRoot->findChildren<QWidget*>();
    for (QWidget* W : Widgets)
    {
        const auto Found = Wanted.find(W->objectName().toStdString());
        if (Found == Wanted.end()) continue;
        rtl::TWinControl* StandIn = nullptr;
        rtl::TWinControl* Parent = &FForm;
        // QAbstractSpinBox also covers the number and the date and time edits, so they all get a
        // TEdit.
        if (qobject_cast<QLineEdit*>(W) || qobject_cast<QAbstractSpinBox*>(W))
            StandIn = new rtl::TEdit(&FForm);
        else if (qobject_cast<QTextEdit*>(W) || qobject_cast<QPlainTextEdit*>(W))
            StandIn = new rtl::TMemo(&FForm);
        else if (qobject_cast<QComboBox*>(W))
            StandIn = new rtl::TComboBox(&FForm);
        else if (qobject_cast<QCheckBox*>(W))
            StandIn = new rtl::TCheckBox(&FForm);
        else if (qobject_cast<QRadioButton*>(W))
        {
            auto* Holder = new rtl::TGroupBox(&FForm);
            Holder->SetParent(&FForm);
            // Recorded at once, so that Unbind frees the holder even if naming its radio button
            // fails below.
            FHolders.push_back(Holder);
            Parent = Holder;
            StandIn = new rtl::TRadioButton(&FForm);
        }
        // The name stays in Wanted, so a later widget with the same objectName can still be bound.
        if (!StandIn) continue; // a kind the run does not check: the rule is skipped as for a missing control
        try
        {
            StandIn->SetName(Found->first);
        }
        catch (const rtl::Exception&)
        {
            // A name no platform component may take: the rule goes unchecked, as for a missing control.
            FForm.RemoveComponent(StandIn);
            std::unique_ptr<rtl::TComponent> Discarded(StandIn);
            continue;
        }
        StandIn->SetParent(Parent);
        // Reads Found before the erase below invalidates it. The rule is held by pointer into the
        // validator's list and is good only while that list keeps it.
        FBindings.push_back({W, StandIn, Found->second});
        // One widget per name: further widgets with the same objectName find nothing and are
        // passed over.
        Wanted.erase(Found);
    }
}

void TWidgetValidation::CopyIn(const TBinding& B)
{
    QWidget* W = B.Widget;
    B.StandIn->SetVisible(W->isVisibleTo(FRoot));
    B.StandIn->SetEnabled(W->isEnabled());
    if (auto* Edit = qobject_cast<QLineEdit*>(W))
        dynamic_cast<rtl::TEdit&>(*B.StandIn).SetText(Edit->text().toStdString());
    else if (auto* Clock = qobject_cast<QDateTimeEdit*>(W))
        dynamic_cast<rtl::TEdit&>(*B.StandIn).SetText(ClockText(*Clock, B.Rule));
    else if (auto* Spin = qobject_cast<QSpinBox*>(W))
        dynamic_cast<rtl::TEdit&>(*B.StandIn).SetText(rtl::IntToStr(Spin->value()));
    else if (auto* Float = qobject_cast<QDoubleSpinBox*>(W))
        dynamic_cast<rtl::TEdit&>(*B.StandIn).SetText(rtl::FloatToStr(Float->value()));
    else if (auto* Other = qobject_cast<QAbstractSpinBox*>(W))
        dynamic_cast<rtl::TEdit&>(*B.StandIn).SetText(Other->text().toStdString());
    else if (auto* Text = qobject_cast<QTextEdit*>(W))
        dynamic_cast<rtl::TMemo&>(*B.StandIn).SetText(ToMemoText(Text->toPlainText()));
    else if (auto* Plain = qobject_cast<QPlainTextEdit*>(W))
        dynamic_cast<rtl::TMemo&>(*B.StandIn).SetText(ToMemoText(Plain->toPlainText()));
    else if (auto* Combo = qobject_cast<QComboBox*>(W))
    {
        auto& C = dynamic_cast<rtl::TComboBox&>(*B.StandIn);
        for (int I = 0; I < Combo->count(); ++I)
            C.Items().Add(Combo->itemText(I).toStdString());
        C.SetItemIndex(Combo->currentIndex());
    }
    else if (auto* Check = qobject_cast<QCheckBox*>(W))
        dynamic_cast<rtl::TCheckBox&>(*B.StandIn).SetChecked(Check->checkState() == Qt::Checked);
    else if (auto* Radio = qobject_cast<QRadioButton*>(W))
        dynamic_cast<rtl::TRadioButton&>(*B.StandIn).SetChecked(Radio->isChecked());
}

void TWidgetValidation::CopyOut(const TBinding& B)
{
    QWidget* W = B.Widget;
    if (auto* Edit = qobject_cast<QLineEdit*>(W))
    {
        const QString Text = FromStd(dynamic_cast<rtl::TEdit&>(*B.StandIn).Text());
        // Setting an equal text would still move the cursor and clear the undo history.
        if (Text != Edit->text()) Edit->setText(Text);
    }
    else if (auto* Float = qobject_cast<QDoubleSpinBox*>(W))
    {
        double Value;
        // A text that does not read as a number leaves the widget's value alone.
        if (rtl::TryStrToFloat(dynamic_cast<rtl::TEdit&>(*B.StandIn).Text(), Value) &&
            Value != Float->value())
            Float->setValue(Value);
    }
    else if (auto* Text = qobject_cast<QTextEdit*>(W))
    {
        const QString New = FromMemoText(dynamic_cast<rtl::TMemo&>(*B.StandIn).Text());
        // setPlainText drops formatting and undo history, so it is kept for texts that really
        // changed.
        if (New != Text->toPlainText()) Text->setPlainText(New);
    }
    else if (auto* Plain = qobject_cast<QPlainTextEdit*>(W))
    {
        const QString New = FromMemoText(dynamic_cast<rtl::TMemo&>(*B.StandIn).Text());
        if (New != Plain->toPlainText()) Plain->setPlainText(New);
    }
}

namespace
{
// Passes every message on, after the widgets got their rewritten texts: the checks are over by the
// first message, so the user sees the new texts beside the boxes, as on a platform form.
class TWriteBackPresenter : public TValidationPresenter
{
  public:
    // Target is held by reference and must outlive this presenter; the callback is kept as its own
    // copy.
    TWriteBackPresenter(TValidationPresenter& Target, std::function<void()> WriteBack)
        : FTarget(Target), FWriteBack(std::move(WriteBack))
    {
    }
    void CompilerMessage(const std::string& Message) override
    {
        Flush();
        FTarget.CompilerMessage(Message);
    }
    void Summary(rtl::TMsgDlgType DlgType, const std::string& Text) override
    {
        Flush();
        FTarget.Summary(DlgType, Text);
    }
    void Finished(const TValidationReport& Report) override
    {
        // Covers a run that ends without any message.
        Flush();
        FTarget.Finished(Report);
    }
    void ControlChecked(rtl::TWinControl& Control, const TRuleReport& Rule) override
    {
        // No flush here: controls are still being checked, and as the write-back happens only
        // once, an early one would miss later rewrites.
        FTarget.ControlChecked(Control, Rule);
    }

  private:
    void Flush()
    {
        // The callback is emptied before it is called, so it runs once, even if a widget's change
        // signal leads back here.
        if (FWriteBack) std::exchange(FWriteBack, nullptr)();
    }
    TValidationPresenter& FTarget;
    std::function<void()> FWriteBack;
};
} // namespace

bool TWidgetValidation::Validate(TSeverity Threshold)
{
    Bind();
    for (const TBinding& B : FBindings)
        CopyIn(B);
    // Boxes nobody would see on the headless backend become Qt boxes for the run.
    TWidgetBoxPresenter Boxes(FRoot);
    // Null stands for the default presenter, so what is restored after the run is null and not the
    // default's address.
    TValidationPresenter* Own =
        &FKorvane.Presenter() == &DefaultPresenter() ? nullptr : &FKorvane.Presenter();
    TValidationPresenter& Target = Own ? *Own : rtl::HeadlessBackend() ? Boxes : FKorvane.Presenter();
    auto WriteBack = [this]
    {
        // The widget is tested each time, since a slot reacting to an earlier write, or to
        // anything while a box is open, may have destroyed it.
        for (const TBinding& B : FBindings)
            if (B.Widget) CopyOut(B);
    };
    TWriteBackPresenter Forward(Target, WriteBack);
    FKorvane.SetPresenter(&Forward);
    struct TRestore
    {
        TKorvane& Korvane;
        TValidationPresenter* Own;
        // Restore is declared last and so destroyed first: the validator lets go of Forward before
        // Forward and Boxes end, also when the run throws.
        ~TRestore() { Korvane.SetPresenter(Own); }
    } Restore{FKorvane, Own};
    const bool Passed = FKorvane.Validate(Threshold);
    // Brings the texts back even if the presenter was never called; where they already match,
    // CopyOut changes nothing.
    WriteBack();
    return Passed;
}

} // namespace korvane::qtwidgets
