#include <korvane/validation/Korvane.h>

#include <algorithm>
#include <climits>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/FormControls.h>
#include <korvane/validation/RuleText.h>

namespace korvane
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TKorvane, rtl::TComponent)

const rtl::TPropertyTable& TKorvane::Published()
{
    // No default and no stored condition: Version, ValidateVisible and ExpressionSeverity are always
    // written, the texts when not empty, the events when assigned. The rules travel as "Component".
    static const rtl::TPropertyTable Table =
        rtl::TPropertyTable::Derive(rtl::TComponent::Published())
            .String("Version", &TKorvane::Version, &TKorvane::SetVersion)
            .String("Expression", &TKorvane::Expression, &TKorvane::SetExpression)
            .Boolean("ValidateVisible", &TKorvane::ValidateVisible, &TKorvane::SetValidateVisible)
            .Enum("ExpressionSeverity", &TKorvane::ExpressionSeverity, &TKorvane::SetExprSeverity,
                  SeverityNames)
            .String("ExpressionMessage", &TKorvane::ExpressionMessage, &TKorvane::SetExpressionMessage)
            .Event("BeforeValidate", &TKorvane::FBeforeValidate)
            .Event("AfterValidate", &TKorvane::FAfterValidate);
    return Table;
}

TKorvane::TKorvane(rtl::TComponent* Owner)
    : rtl::TComponent(Owner), FValidationList(std::make_unique<TValidationList>()),
      FErrorList(std::make_unique<TErrorList>())
{
}

// The owning lists dispose of every rule and entry, in list order.
TKorvane::~TKorvane() = default;

void TKorvane::SetVersion(const std::string& /*Value*/)
{
}

void TKorvane::SetValidationList(std::unique_ptr<TValidationList> List)
{
    if (List.get() == FValidationList.get())
    {
        (void)List.release(); // the same object: nothing changes hands
        return;
    }
    if (!List) List = std::make_unique<TValidationList>();
    // Components is from now on the very object the caller handed over.
    FValidationList = std::move(List);
}

TValidComp& TKorvane::AddRule(std::unique_ptr<TValidComp> Rule)
{
    if (!Rule) throw rtl::EListError("TKorvane::AddRule: no rule given");
    return *FValidationList->Add(std::move(Rule));
}

bool TKorvane::HasAdvancedProperty(const std::string& Name) const
{
    rtl::TComponent* Form = Owner();
    return dynamic_cast<rtl::TCustomForm*>(Form) && OwnsEditControl(*Form, Name);
}

bool TKorvane::IsComponentVisible(const std::string& Name) const
{
    rtl::TComponent* Form = Owner();
    if (!dynamic_cast<rtl::TCustomForm*>(Form)) return false;
    auto* Control = dynamic_cast<const rtl::TControl*>(OwnedComponent(*Form, Name));
    return Control && Control->Visible();
}

void TKorvane::DefineProperties(rtl::TFiler& Filer)
{
    rtl::TComponent::DefineProperties(Filer);
    Filer.DefineProperty(
        "Component", [this](rtl::TReader& Reader) { ReadData(Reader); },
        [this](rtl::TWriter& Writer) { WriteData(Writer); }, true);
}

void TKorvane::WriteData(rtl::TWriter& Writer)
{
    Writer.WriteListBegin();
    std::string Line; // one buffer for every line
    for (const TValidComp* Rule : *FValidationList)
    {
        WriteCompData(*Rule, Line);
        Writer.WriteString(Line);
    }
    Writer.WriteListEnd();
}

void TKorvane::ReadData(rtl::TReader& Reader)
{
    // The file's rules replace whatever rules the component held. A bad line raises; the rules of
    // the lines before it stay in the list.
    FValidationList->Clear();
    FRuleLines.clear();
    Reader.ReadListBegin();
    // Room for a line a value: a large form's lists do not grow by doubling at its peak.
    const std::size_t Lines = Reader.ValuesLeft();
    FValidationList->Reserve(static_cast<int>(std::min<std::size_t>(Lines, INT_MAX)));
    FRuleLines.reserve(Lines);
    TRuleReader Rules;
    while (!Reader.EndOfList())
    {
        // Moved out of the reader's value where it can be, so each line is freed once read.
        const std::string Line = Reader.ReadString();
        FValidationList->Add(Rules.Read(Line));
        FRuleLines.push_back(Reader.Line());
    }
    Reader.ReadListEnd();
}

void RegisterValidationClasses()
{
    rtl::RegisterClass(TKorvane::StaticClass());
}

} // namespace korvane
