#include <korvane/platform/designer/ObjectInspector.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{

// One published property of one object, reached through the dotted path of its nested objects.
struct TPropRef
{
    TPersistent* Instance = nullptr;
    const TPropInfo* Prop = nullptr;
};

void CollectProps(TPersistent& Instance, const std::string& Prefix,
                  const std::function<void(const std::string&, const TPropRef&)>& Proc)
{
    for (const TPropInfo& P : Instance.Properties())
    {
        if (P.Kind == TPropKind::pkObject)
            CollectProps(P.GetObject(Instance), Prefix + P.Name + ".", Proc);
        else
            Proc(Prefix + P.Name, {&Instance, &P});
    }
}

TPropRef FindProp(TPersistent& Instance, const std::string& Name)
{
    TPropRef Found;
    CollectProps(Instance, "",
                 [&](const std::string& Path, const TPropRef& R)
                 {
                     if (!Found.Prop && SameText(Path, Name)) Found = R;
                 });
    return Found;
}

std::string SetText(const TPropInfo& P, std::int64_t Bits)
{
    std::string Text = "[";
    for (std::size_t I = 0; I < P.EnumNames.size() && I < 63; ++I)
        if (Bits & (std::int64_t(1) << I))
            Text += (Text.size() > 1 ? ", " : "") + std::string(P.EnumNames[I]);
    return Text + "]";
}

std::string ValueText(const TPropRef& R)
{
    const TPropInfo& P = *R.Prop;
    TPersistent& I = *R.Instance;
    switch (P.Kind)
    {
    case TPropKind::pkString:
        return P.GetString(I);
    case TPropKind::pkInteger:
    {
        const std::int64_t V = P.GetOrdinal(I);
        std::string Ident;
        if (P.IntToIdent && P.IntToIdent(V, Ident)) return Ident;
        return std::to_string(V);
    }
    case TPropKind::pkBoolean:
        return P.GetOrdinal(I) ? "True" : "False";
    case TPropKind::pkFloat:
        return FloatToStr(P.GetFloat(I));
    case TPropKind::pkEnum:
        return EnumName(P.EnumNames, P.GetOrdinal(I));
    case TPropKind::pkSet:
        return SetText(P, P.GetOrdinal(I));
    case TPropKind::pkStrings:
        return "(TStrings)";
    case TPropKind::pkComponent:
    {
        TComponent* C = P.GetComponent(I);
        return C ? C->Name() : std::string();
    }
    case TPropKind::pkObject:
        return "(" + P.GetObject(I).ClassName() + ")";
    case TPropKind::pkEvent:
        return P.GetMethodName(I);
    }
    return {};
}

void FillRow(TInspectorRow& Row, const TPropRef& R, TComponent* Root)
{
    const TPropInfo& P = *R.Prop;
    Row.Kind = P.Kind;
    Row.Attributes = paMultiSelect;
    switch (P.Kind)
    {
    case TPropKind::pkBoolean:
        Row.Values = {"False", "True"};
        break;
    case TPropKind::pkEnum:
        for (const char* N : P.EnumNames)
            Row.Values.push_back(N);
        break;
    case TPropKind::pkComponent:
        Row.Values.push_back("");
        for (int I = 0; Root && I < Root->ComponentCount(); ++I)
            if (!Root->Components(I)->Name().empty()) Row.Values.push_back(Root->Components(I)->Name());
        break;
    case TPropKind::pkStrings:
        Row.Attributes |= paReadOnly;
        break;
    default:
        break;
    }
    if (!Row.Values.empty()) Row.Attributes |= paValueList;
    if (SameText(Row.Name, "Name")) Row.Attributes &= static_cast<TPropertyAttributes>(~paMultiSelect);
}

std::vector<TPersistent*> SelectionList(TFormDesigner& D)
{
    return {D.Selection().begin(), D.Selection().end()};
}

// The common class of the selection, for looking registered editors up.
const TClassInfo& CommonClass(const std::vector<TComponent*>& Selection)
{
    const TClassInfo* Class = &Selection.front()->ClassType();
    for (TComponent* C : Selection)
        while (!C->InheritsFrom(*Class))
            Class = Class->Parent;
    return *Class;
}

std::unique_ptr<TPropertyEditor> RegisteredEditor(TFormDesigner& D, const std::string& Name,
                                                  const std::string& TypeName = {})
{
    if (D.Selection().empty()) return nullptr;
    return FindPropertyEditor(CommonClass(D.Selection()), Name, &D, SelectionList(D), TypeName);
}

std::string RegisteredType(const TClassInfo& Class, const std::string& Name)
{
    for (const TRegisteredProperty& P : RegisteredProperties(Class))
        if (SameText(P.PropertyName, Name)) return P.PropertyTypeName;
    return {};
}

void SetFromText(const TPropRef& R, const std::string& Text, TComponent* Root)
{
    const TPropInfo& P = *R.Prop;
    TPersistent& I = *R.Instance;
    auto Invalid = [&] { throw Exception("Invalid property value: '" + Text + "' for " + P.Name); };
    const std::string T = Trim(Text);
    switch (P.Kind)
    {
    case TPropKind::pkString:
        P.SetString(I, Text);
        return;
    case TPropKind::pkInteger:
    {
        std::int64_t V = 0;
        if (!TryStrToInt64(T, V) && !(P.IdentToInt && P.IdentToInt(T, V))) Invalid();
        P.SetOrdinal(I, V);
        return;
    }
    case TPropKind::pkBoolean:
        if (SameText(T, "True"))
            P.SetOrdinal(I, 1);
        else if (SameText(T, "False"))
            P.SetOrdinal(I, 0);
        else
            Invalid();
        return;
    case TPropKind::pkFloat:
    {
        double V = 0;
        if (!TryStrToFloat(T, V)) Invalid();
        P.SetFloat(I, V);
        return;
    }
    case TPropKind::pkEnum:
    {
        const int V = EnumOrdinal(P.EnumNames, T);
        if (V < 0) Invalid();
        P.SetOrdinal(I, V);
        return;
    }
    case TPropKind::pkSet:
    {
        if (T.size() < 2 || T.front() != '[' || T.back() != ']') Invalid();
        std::int64_t Bits = 0;
        const std::string Inner = T.substr(1, T.size() - 2);
        for (std::size_t Start = 0; Start <= Inner.size();)
        {
            std::size_t Comma = Inner.find(',', Start);
            if (Comma == std::string::npos) Comma = Inner.size();
            const std::string E = Trim(std::string_view(Inner).substr(Start, Comma - Start));
            Start = Comma + 1;
            if (E.empty()) continue;
            const int V = EnumOrdinal(P.EnumNames, E);
            if (V < 0) Invalid();
            Bits |= std::int64_t(1) << V;
        }
        P.SetOrdinal(I, Bits);
        return;
    }
    case TPropKind::pkComponent:
    {
        TComponent* Target = T.empty() ? nullptr : Root->FindComponent(T);
        if (!T.empty() && !Target) Invalid();
        if (!P.SetComponent(I, Target)) Invalid();
        return;
    }
    case TPropKind::pkEvent:
        if (!T.empty() && !IsValidIdent(T)) Invalid();
        P.BindMethod(I, T, nullptr); // the handler lives in the application's source
        return;
    case TPropKind::pkStrings:
    case TPropKind::pkObject:
        Invalid();
    }
}

} // namespace

std::vector<TInspectorRow> InspectorRows(TFormDesigner& D)
{
    std::vector<TInspectorRow> Rows;
    const auto& Selection = D.Selection();
    if (Selection.empty()) return Rows;
    const bool Several = Selection.size() > 1;
    CollectProps(*Selection.front(), "",
                 [&](const std::string& Name, const TPropRef& First)
                 {
                     TInspectorRow Row;
                     Row.Name = Name;
                     FillRow(Row, First, D.Root());
                     Row.Value = ValueText(First);
                     for (TComponent* C : Selection)
                     {
                         const TPropRef R = FindProp(*C, Name);
                         if (!R.Prop || R.Prop->Kind != First.Prop->Kind) return; // not common to all
                         if (ValueText(R) != Row.Value) Row.Value.clear();
                     }
                     if (auto Editor = RegisteredEditor(D, Name))
                     {
                         Row.Registered = true;
                         Row.Attributes = Editor->GetAttributes();
                         Row.Value = Editor->GetValue();
                     }
                     else if (Several && !(Row.Attributes & paMultiSelect))
                         return;
                     Rows.push_back(std::move(Row));
                 });
    for (const TRegisteredProperty& P : RegisteredProperties(CommonClass(Selection)))
    {
        const bool Published =
            std::any_of(Rows.begin(), Rows.end(),
                        [&](const TInspectorRow& R) { return SameText(R.Name, P.PropertyName); });
        if (Published || FindProp(*Selection.front(), P.PropertyName).Prop) continue;
        auto Editor = RegisteredEditor(D, P.PropertyName, P.PropertyTypeName);
        if (!Editor) continue; // several selected and it does not allow that
        TInspectorRow Row;
        Row.Name = P.PropertyName;
        Row.Kind = TPropKind::pkObject;
        Row.Registered = true;
        Row.Attributes = Editor->GetAttributes();
        Row.Value = Editor->GetValue();
        Rows.push_back(std::move(Row));
    }
    return Rows;
}

bool SetPropertyValue(TFormDesigner& D, const std::string& Name, const std::string& Text)
{
    if (D.Selection().empty()) return false;
    const std::string OldName = D.Selection().front()->Name();
    try
    {
        const std::string TypeName = RegisteredType(CommonClass(D.Selection()), Name);
        if (auto Editor = RegisteredEditor(D, Name, TypeName))
        {
            if (Editor->GetAttributes() & paReadOnly) return false;
            Editor->SetValue(Text);
        }
        else
        {
            if (D.Selection().size() > 1 && SameText(Name, "Name")) return false;
            for (TComponent* C : D.Selection())
            {
                const TPropRef R = FindProp(*C, Name);
                if (!R.Prop) return false;
                SetFromText(R, Text, D.Root());
            }
        }
    }
    catch (const Exception& E)
    {
        MessageDlg(E.Message(), TMsgDlgType::mtError, mbOK, 0);
        return false;
    }
    if (SameText(Name, "Name") && D.Selection().size() == 1)
        D.ComponentRenamed(OldName, D.Selection().front()->Name());
    D.Modified();
    return true;
}

bool EditProperty(TFormDesigner& D, const std::string& Name)
{
    if (D.Selection().empty()) return false;
    auto Editor = RegisteredEditor(D, Name, RegisteredType(CommonClass(D.Selection()), Name));
    if (!Editor || !(Editor->GetAttributes() & paDialog)) return false;
    Editor->Edit();
    return true;
}

} // namespace rtl
