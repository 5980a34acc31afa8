#pragma once
// TKorvane: the non-visual validator placed on a form. It holds the form's rules, one boolean
// expression over them with its own message and severity, and the events around a validation run.
// Its owner supplies the controls the rules are for.
#include <memory>
#include <string>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/Lists.h>
#include <korvane/validation/Records.h>
#include <korvane/validation/Report.h>

namespace rtl
{
class TWinControl;
class TReader;
class TWriter;
class TPropertyTable;
} // namespace rtl

namespace korvane
{

class TValidationPresenter;

// The rule list and the error list own their records.
using TValidationList = rtl::TObjectList<TValidComp>;
using TErrorList = rtl::TObjectList<TErrorComp>;

class TKorvane : public rtl::TComponent
{
    RTL_CLASS(TKorvane)
  public:
    explicit TKorvane(rtl::TComponent* Owner);
    ~TKorvane() override;
    static const rtl::TPropertyTable& Published();

    // Always "1.0.0"; writing it does nothing, so a stored version is ignored on reading.
    const std::string& Version() const { return FVersion; }
    void SetVersion(const std::string& Value);
    const std::string& Expression() const { return FExpression; }
    void SetExpression(const std::string& Value) { FExpression = Value; }
    bool ValidateVisible() const { return FValidateVisible; }
    void SetValidateVisible(bool Value) { FValidateVisible = Value; }
    TSeverity ExpressionSeverity() const { return FExpressionSeverity; }
    void SetExprSeverity(TSeverity Value) { FExpressionSeverity = Value; }
    const std::string& ExpressionMessage() const { return FExpressionMessage; }
    void SetExpressionMessage(const std::string& Value) { FExpressionMessage = Value; }
    const rtl::TNotifyEvent& BeforeValidate() const { return FBeforeValidate; }
    void SetBeforeValidate(rtl::TNotifyEvent Value) { FBeforeValidate = std::move(Value); }
    const rtl::TNotifyEvent& AfterValidate() const { return FAfterValidate; }
    void SetAfterValidate(rtl::TNotifyEvent Value) { FAfterValidate = std::move(Value); }

    // The rule list object itself (the Components property).
    TValidationList* GetValidationList() const { return FValidationList.get(); }
    // Takes the given list and its rules; the previous list is freed with its rules. A null list stands
    // for an empty one.
    void SetValidationList(std::unique_ptr<TValidationList> List);
    // Appends a rule to the list, which takes it; EListError for a null rule.
    TValidComp& AddRule(std::unique_ptr<TValidComp> Rule);

    // Whether the owner is a form that owns an edit control of exactly that name.
    bool HasAdvancedProperty(const std::string& Name) const;
    // Whether the owner is a form that owns a control of exactly that name whose own Visible is true.
    bool IsComponentVisible(const std::string& Name) const;

    // One validation run under a threshold: true when the form passed.
    bool Validate(TSeverity Threshold);
    // The run's steps, public so that they can be driven one at a time.
    bool ValidateExpression(TSeverity Threshold);
    bool ValidateComp(rtl::TWinControl& Control, const TValidComp& Rule, TSeverity Threshold);
    // The error entries of the latest run, read-only.
    const TErrorList& ErrorList() const { return *FErrorList; }
    // What the latest run did, rule by rule (empty before the first run).
    const TValidationReport& LastReport() const { return FLastReport; }
    // Where the runs' messages go; null (the default) shows the classic boxes. Not owned: it must
    // outlive the validator or be reset to null first.
    void SetPresenter(TValidationPresenter* Value) { FPresenter = Value; }
    TValidationPresenter& Presenter() const;
    // Format settings of this validator's own: during each of its runs (Validate, and CheckComp driven
    // alone) they are the running thread's settings, so that its rules' "System Default" formats and
    // separators resolve to them; afterwards the thread's settings are back as they were. Null (the
    // default) until set: the runs then use the thread's settings as they are.
    void SetFormatSettings(const rtl::TFormatSettings& Value);
    void ResetFormatSettings() { FFormatSettings.reset(); }
    const rtl::TFormatSettings* FormatSettings() const { return FFormatSettings.get(); }
    // Checks one control against one rule as the run does, appending its error entry unless told not
    // to; true when the check found a fault. Report, when given, receives the outcome, the message and
    // the texts.
    bool CheckComp(rtl::TWinControl& Control, const TValidComp& Rule, TRuleReport* Report,
                   bool AppendEntry = true);

    // The form-file line of each rule, in the order the rules were read; edits do not follow it.
    const std::vector<int>& RuleLines() const { return FRuleLines; }

    void DefineProperties(rtl::TFiler& Filer) override;
    void WriteData(rtl::TWriter& Writer);
    void ReadData(rtl::TReader& Reader);

  private:
    // The run's steps: check each control by its rules, combine the results with the expression's
    // (dropping the messages of rules that count as valid), show what is left.
    void CheckControls(TSeverity Threshold);
    bool CombineResults(bool ExpressionResult);
    void ShowMessages();
    // The validator's settings installed on the running thread for one scope; nothing without them.
    class TRunSettings
    {
      public:
        explicit TRunSettings(const TKorvane& Validator);
        ~TRunSettings();
        TRunSettings(const TRunSettings&) = delete;
        TRunSettings& operator=(const TRunSettings&) = delete;

      private:
        std::unique_ptr<rtl::TFormatSettingsGuard> FRestore;
    };

    std::string FExpression;
    std::string FExpressionMessage;
    bool FValidateVisible = true;
    TSeverity FExpressionSeverity = TSeverity::svNone;
    std::string FVersion = "1.0.0";
    std::unique_ptr<TValidationList> FValidationList;
    std::unique_ptr<TErrorList> FErrorList;
    std::vector<int> FRuleLines;
    rtl::TNotifyEvent FBeforeValidate;
    rtl::TNotifyEvent FAfterValidate;
    TValidationPresenter* FPresenter = nullptr;
    std::unique_ptr<rtl::TFormatSettings> FFormatSettings;
    TValidationReport FLastReport;
};

// Registers TKorvane with the form reader.
void RegisterValidationClasses();

} // namespace korvane
