/*
 * Turns the designer's selection into inspector rows and writes edited text back into the selected
 * components. Properties are reached through the published property tables, with nested objects
 * flattened into dotted names. A property editor registered for the common class of the selection
 * goes before this built-in handling, both for showing and for setting. Nothing is kept between
 * calls: rows are a snapshot taken from the designer, and SetPropertyValue ends in Modified, whose
 * notification lets a window fetch new ones.
 */
#include <korvane/design/ObjectInspector.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace korvane
{

namespace
{

// One published property of one object, reached through the dotted path of its nested objects.
struct TPropRef
{
    // Both are plain pointers: the reference owns nothing and holds only as long as the object
    // does. Instance is the nested object that has the property, not the selected component.
    rtl::TPersistent* Instance = nullptr;
    const rtl::TPropInfo* Prop = nullptr;
};

void CollectProps(rtl::TPersistent& Instance, const std::string& Prefix,
                  const std::function<void(const std::string&, const TPropRef&)>& Proc)
{
    for (const rtl::TPropInfo& P : Instance.Properties())
    {
        // An object property gives no entry itself; its own properties follow under its name, so
        // Size inside Font is reported as Font.Size.
        if (P.Kind == rtl::TPropKind::pkObject)
            CollectProps(P.GetObject(Instance), Prefix + P.Name + ".", Proc);
        else
            Proc(Prefix + P.Name, {&Instance, &P});
    }
}

// Looks a dotted name up, ignoring case, and the first match wins. Prop stays null when the object
// has no such property, which callers test before using the result.
TPropRef FindProp(rtl::TPersistent& Instance, const std::string& Name)
{
    TPropRef Found;
    CollectProps(Instance, "",
                 [&](const std::string& Path, const TPropRef& R)
                 {
                     if (!Found.Prop && rtl::SameText(Path, Name)) Found = R;
                 });
    return Found;
}

std::string SetText(const rtl::TPropInfo& P, std::int64_t Bits)
{
    std::string Text = "[";
    for (std::size_t I = 0; I < P.EnumNames.size() && I < 63; ++I)
        if (Bits & (std::int64_t(1) << I))
            Text += (Text.size() > 1 ? ", " : "") + std::string(P.EnumNames[I]);
    return Text + "]";
}

std::string ValueText(const TPropRef& R)
{
    const rtl::TPropInfo& P = *R.Prop;
    rtl::TPersistent& I = *R.Instance;
    switch (P.Kind)
    {
    case rtl::TPropKind::pkString:
        return P.GetString(I);
    case rtl::TPropKind::pkInteger:
    {
        const std::int64_t V = P.GetOrdinal(I);
        std::string Ident;
        // A value with a known identifier is shown by it, and SetFromText accepts that identifier
        // again.
        if (P.IntToIdent && P.IntToIdent(V, Ident)) return Ident;
        return std::to_string(V);
    }
    case rtl::TPropKind::pkBoolean:
        return P.GetOrdinal(I) ? "True" : "False";
    case rtl::TPropKind::pkFloat:
        return rtl::FloatToStr(P.GetFloat(I));
    case rtl::TPropKind::pkEnum:
        return rtl::EnumName(P.EnumNames, P.GetOrdinal(I));
    case rtl::TPropKind::pkSet:
        return SetText(P, P.GetOrdinal(I));
    case rtl::TPropKind::pkStrings:
        return "(TStrings)";
    case rtl::TPropKind::pkComponent:
    {
        rtl::TComponent* C = P.GetComponent(I);
        // An unset reference reads as empty text, which is also the text that clears it.
        return C ? C->Name() : std::string();
    }
    case rtl::TPropKind::pkObject:
        return "(" + P.GetObject(I).ClassName() + ")";
    case rtl::TPropKind::pkEvent:
        return P.GetMethodName(I);
    }
    return {};
}

// Fills in what the inspector needs to offer for a value. Row.Name has to be set before the call,
// since the Name property is recognised by it.
void FillRow(TInspectorRow& Row, const TPropRef& R, rtl::TComponent* Root)
{
    const rtl::TPropInfo& P = *R.Prop;
    Row.Kind = P.Kind;
    Row.Attributes = rtl::paMultiSelect;
    switch (P.Kind)
    {
    case rtl::TPropKind::pkBoolean:
        Row.Values = {"False", "True"};
        break;
    case rtl::TPropKind::pkEnum:
        for (const char* N : P.EnumNames)
            Row.Values.push_back(N);
        break;
    case rtl::TPropKind::pkComponent:
        // The empty entry clears the reference. The list holds all named components of the root,
        // whatever their class; SetComponent decides later whether the chosen one fits.
        Row.Values.push_back("");
        for (int I = 0; Root && I < Root->ComponentCount(); ++I)
            if (!Root->Components(I)->Name().empty()) Row.Values.push_back(Root->Components(I)->Name());
        break;
    case rtl::TPropKind::pkStrings:
        Row.Attributes |= rtl::paReadOnly;
        break;
    default:
        break;
    }
    if (!Row.Values.empty()) Row.Attributes |= rtl::paValueList;
    // Component names have to differ within an owner, so Name cannot be set for several components
    // at once.
    if (rtl::SameText(Row.Name, "Name"))
        Row.Attributes &= static_cast<rtl::TPropertyAttributes>(~rtl::paMultiSelect);
}

std::vector<rtl::TPersistent*> SelectionList(TFormDesigner& D)
{
    return {D.Selection().begin(), D.Selection().end()};
}

// The common class of the selection, for looking registered editors up.
const rtl::TClassInfo& CommonClass(const std::vector<rtl::TComponent*>& Selection)
{
    // Starts with the class of the first component and climbs until each of the others inherits
    // from it. The selection must not be empty.
    const rtl::TClassInfo* Class = &Selection.front()->ClassType();
    for (rtl::TComponent* C : Selection)
        while (!C->InheritsFrom(*Class))
            Class = Class->Parent;
    return *Class;
}

// Null means that the built-in handling applies. TypeName is needed for properties that are
// registered but not published, where no property table can tell the type.
std::unique_ptr<rtl::TPropertyEditor> RegisteredEditor(TFormDesigner& D, const std::string& Name,
                                                       const std::string& TypeName = {})
{
    if (D.Selection().empty()) return nullptr;
    return rtl::FindPropertyEditor(CommonClass(D.Selection()), Name, &D, SelectionList(D), TypeName);
}

std::string RegisteredType(const rtl::TClassInfo& Class, const std::string& Name)
{
    for (const rtl::TRegisteredProperty& P : rtl::RegisteredProperties(Class))
        if (rtl::SameText(P.PropertyName, Name)) return P.PropertyTypeName;
    return {};
}

void SetFromText(const TPropRef& R, const std::string& Text, rtl::TComponent* Root)
{
    const rtl::TPropInfo& P = *R.Prop;
    rtl::TPersistent& I = *R.Instance;
    auto Invalid = [&] { throw rtl::Exception("Invalid property value: '" + Text + "' for " + P.Name); };
    // The trimmed text is used for every kind except strings, where blanks at the ends belong to
    // the value.
    const std::string T = rtl::Trim(Text);
    switch (P.Kind)
    {
    case rtl::TPropKind::pkString:
        P.SetString(I, Text);
        return;
    case rtl::TPropKind::pkInteger:
    {
        std::int64_t V = 0;
        // A number is tried first, then an identifier if the property knows any.
        if (!rtl::TryStrToInt64(T, V) && !(P.IdentToInt && P.IdentToInt(T, V))) Invalid();
        P.SetOrdinal(I, V);
        return;
    }
    case rtl::TPropKind::pkBoolean:
        if (rtl::SameText(T, "True"))
            P.SetOrdinal(I, 1);
        else if (rtl::SameText(T, "False"))
            P.SetOrdinal(I, 0);
        else
            Invalid();
        return;
    case rtl::TPropKind::pkFloat:
    {
        double V = 0;
        if (!rtl::TryStrToFloat(T, V)) Invalid();
        P.SetFloat(I, V);
        return;
    }
    case rtl::TPropKind::pkEnum:
    {
        const int V = rtl::EnumOrdinal(P.EnumNames, T);
        if (V < 0) Invalid();
        P.SetOrdinal(I, V);
        return;
    }
    case rtl::TPropKind::pkSet:
    {
        if (T.size() < 2 || T.front() != '[' || T.back() != ']') Invalid();
        std::int64_t Bits = 0;
        const std::string Inner = T.substr(1, T.size() - 2);
        // Splits at the commas: with the names a, b and c the text [a, c] gives 1 + 4 = 5. Empty
        // parts are skipped, so [] gives 0. The property is set after the loop, so an unknown name
        // leaves the old value in place.
        for (std::size_t Start = 0; Start <= Inner.size();)
        {
            std::size_t Comma = Inner.find(',', Start);
            if (Comma == std::string::npos) Comma = Inner.size();
            const std::string E = rtl::Trim(std::string_view(Inner).substr(Start, Comma - Start));
            Start = Comma + 1;
            if (E.empty()) continue;
            const int V = rtl::EnumOrdinal(P.EnumNames, E);
            if (V < 0) Invalid();
            Bits |= std::int64_t(1) << V;
        }
        P.SetOrdinal(I, Bits);
        return;
    }
    case rtl::TPropKind::pkComponent:
    {
        // Empty text clears the reference. A name the root does not own is refused, and so is a
        // component that SetComponent does not take.
        rtl::TComponent* Target = T.empty() ? nullptr : Root->FindComponent(T);
        if (!T.empty() && !Target) Invalid();
        if (!P.SetComponent(I, Target)) Invalid();
        return;
    }
    case rtl::TPropKind::pkEvent:
        if (!T.empty() && !rtl::IsValidIdent(T)) Invalid();
        P.BindMethod(I, T, nullptr); // the handler lives in the application's source
        return;
    case rtl::TPropKind::pkStrings:
    // Lists and whole objects have no text form here, so typed text is refused.
    case rtl::TPropKind::pkObject:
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
    // The first selected component sets the order and the candidates; a row survives if each of
    // the others has a property of the same name and kind.
    CollectProps(*Selection.front(), "",
                 [&](const std::string& Name, const TPropRef& First)
                 {
                     TInspectorRow Row;
                     Row.Name = Name;
                     FillRow(Row, First, D.Root());
                     Row.Value = ValueText(First);
                     for (rtl::TComponent* C : Selection)
                     {
                         const TPropRef R = FindProp(*C, Name);
                         if (!R.Prop || R.Prop->Kind != First.Prop->Kind) return; // not common to all
                         // Different values in the selection show as an empty value.
                         if (ValueText(R) != Row.Value) Row.Value.clear();
                     }
                     // A registered editor replaces the attributes and the value worked out so
                     // far.
                     if (auto Editor = RegisteredEditor(D, Name))
                     {
                         Row.Registered = true;
                         Row.Attributes = Editor->GetAttributes();
                         Row.Value = Editor->GetValue();
                     }
                     else if (Several && !(Row.Attributes & rtl::paMultiSelect))
                         return;
                     Rows.push_back(std::move(Row));
                 });
    // Second pass, for properties that exist only by registration, such as Components of TKorvane.
    // They have no published property to read, so the editor supplies everything.
    for (const rtl::TRegisteredProperty& P : rtl::RegisteredProperties(CommonClass(Selection)))
    {
        const bool Published =
            std::any_of(Rows.begin(), Rows.end(),
                        [&](const TInspectorRow& R) { return rtl::SameText(R.Name, P.PropertyName); });
        // The search in the component matters as well: a published property that the first pass
        // dropped, as not shared by the selection, must not return here.
        if (Published || FindProp(*Selection.front(), P.PropertyName).Prop) continue;
        auto Editor = RegisteredEditor(D, P.PropertyName, P.PropertyTypeName);
        if (!Editor) continue; // several selected and it does not allow that
        TInspectorRow Row;
        Row.Name = P.PropertyName;
        Row.Kind = rtl::TPropKind::pkObject;
        Row.Registered = true;
        Row.Attributes = Editor->GetAttributes();
        Row.Value = Editor->GetValue();
        Rows.push_back(std::move(Row));
    }
    return Rows;
}

// Sets the property on the whole selection, through its registered editor or directly. Errors from
// either way are shown in a message and give false; the form is marked as modified only after
// success.
bool SetPropertyValue(TFormDesigner& D, const std::string& Name, const std::string& Text)
{
    if (D.Selection().empty()) return false;
    try
    {
        const std::string TypeName = RegisteredType(CommonClass(D.Selection()), Name);
        if (auto Editor = RegisteredEditor(D, Name, TypeName))
        {
            if (Editor->GetAttributes() & rtl::paReadOnly) return false;
            Editor->SetValue(Text);
        }
        else
        {
            if (D.Selection().size() > 1 && rtl::SameText(Name, "Name")) return false;
            for (rtl::TComponent* C : D.Selection())
            {
                const TPropRef R = FindProp(*C, Name);
                if (!R.Prop) return false;
                SetFromText(R, Text, D.Root());
            }
        }
    }
    catch (const rtl::Exception& E)
    {
        rtl::MessageDlg(E.Message(), rtl::TMsgDlgType::mtError, rtl::mbOK, 0);
        return false;
    }
    D.Modified();
    return true;
}

bool EditProperty(TFormDesigner& D, const std::string& Name)
{
    if (D.Selection().empty()) return false;
    auto Editor = RegisteredEditor(D, Name, RegisteredType(CommonClass(D.Selection()), Name));
    // Only an editor with a dialog can be opened. It reports changes to the designer itself, so
    // true means that the dialog ran, not that something changed.
    if (!Editor || !(Editor->GetAttributes() & rtl::paDialog)) return false;
    Editor->Edit();
    return true;
}

} // namespace korvane
