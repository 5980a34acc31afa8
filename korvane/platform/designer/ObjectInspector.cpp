/*
 * Turns the designer's selection into the rows of an object inspector and writes edited text back
 * into the selected components. Reading builds a tree from published properties, values kept from
 * the form file, collections and registered editors, cuts it down to what the selection shares,
 * and flattens it into rows. Writing finds its target by a row's dotted name: a registered editor
 * first, then the property, a set element, and last a kept value. The setters end in the
 * designer's Modified, and text they cannot read raises an exception that is shown as an error
 * box. Rows are copies, so they have to be built again after a change.
 */
#include <korvane/platform/designer/ObjectInspector.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ComCtrlsBars.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/ComCtrlsViews.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/Graphics.h>
#include <korvane/platform/controls/ImgList.h>
#include <korvane/platform/designer/PropertyDialogs.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{

// One published property of one object, reached through the dotted path of its nested objects.
struct TPropRef
{
    // The object that directly holds Prop: for Font.Style it is the font, not the component. Both
    // pointers are null when nothing was found, and they are borrowed, so they must not outlive
    // the object.
    TPersistent* Instance = nullptr;
    const TPropInfo* Prop = nullptr;
};

// The property at a dotted path (Font.Style), nested objects included; empty when there is none.
TPropRef FindProp(TPersistent& Instance, std::string_view Name)
{
    // Goes down one part at a time: for Font.Style the first round finds Font and moves to the
    // font object, the second finds Style there and returns it.
    TPersistent* Object = &Instance;
    while (true)
    {
        const std::size_t Dot = Name.find('.');
        const std::string_view Part = Name.substr(0, Dot);
        const TPropInfo* Found = nullptr;
        for (const TPropInfo& P : Object->Properties())
            if (SameText(P.Name, Part))
            {
                Found = &P;
                break;
            }
        if (!Found) return {};
        if (Dot == std::string_view::npos) return {Object, Found};
        // Only nested objects can be entered. Font.Style.fsBold therefore gives an empty result,
        // since Style is a set, and SetElement deals with such names.
        if (Found->Kind != TPropKind::pkObject) return {};
        Object = &Found->GetObject(*Object);
        Name = Name.substr(Dot + 1);
    }
}

std::string SetText(const TPropInfo& P, std::int64_t Bits)
{
    std::string Text = "[";
    for (std::size_t I = 0; I < P.EnumNames.size() && I < 63; ++I)
        if (Bits & (std::int64_t(1) << I))
            Text += (Text.size() > 1 ? ", " : "") + std::string(P.EnumNames[I]);
    return Text + "]";
}

bool IsColor(const TPropInfo& P)
{
    using TToIdent = bool (*)(std::int64_t, std::string&);
    if (!P.IntToIdent) return false;
    // target gives the stored function only when it is a plain pointer of exactly this type.
    // Otherwise the property's name decides, and it has to end in Color.
    const TToIdent* Target = P.IntToIdent.target<TToIdent>();
    return (Target && *Target == &ColorToIdent) ||
           (P.Name.size() >= 5 && SameText(std::string_view(P.Name).substr(P.Name.size() - 5), "Color"));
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
        // Colours come first because they have a hexadecimal form for values without a name; other
        // integers show their identifier if there is one, else the decimal number.
        if (IsColor(P)) return ColorText(V);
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
        // Only a marker for the row; StringsText fetches the lines themselves.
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

// The image list an ImageIndex picks from: the component's own Images, else that of what it sits in
// (a tool button's tool bar, a menu item's menu, an action's action list).
TCustomImageList* ImagesOf(TPersistent& Instance)
{
    TComponent* C = dynamic_cast<TComponent*>(&Instance);
    // Starts with the component itself. An Images property that is not set does not end the
    // search, which goes on to the parent, eight levels at most. An instance that is not a
    // component has no list.
    for (int Up = 0; C && Up < 8; ++Up, C = C->GetParentComponent())
        if (const TPropRef R = FindProp(*C, "Images"); R.Prop && R.Prop->Kind == TPropKind::pkComponent)
            if (auto* List = dynamic_cast<TCustomImageList*>(R.Prop->GetComponent(*C))) return List;
    return nullptr;
}

// A component's collections by the name the form file gives them, with the class name the inspector
// shows for them ((TListColumns)). They are defined properties, not published ones.
struct TCollectionRef
{
    // The name is what CollectionOf compares with; the collection itself belongs to the component.
    const char* Name;
    const char* ClassName;
    TCollection* Collection;
};

std::vector<TCollectionRef> Collections(TComponent& C)
{
    // Both the inspector's rows and the collection functions below go through this list, so a
    // class added here gets both.
    if (auto* List = dynamic_cast<TListView*>(&C)) return {{"Columns", "TListColumns", &List->Columns()}};
    if (auto* Bar = dynamic_cast<TStatusBar*>(&C)) return {{"Panels", "TStatusPanels", &Bar->Panels()}};
    if (auto* Header = dynamic_cast<THeaderControl*>(&C))
        return {{"Sections", "THeaderSections", &Header->Sections()}};
    return {};
}

void FillRow(TInspectorRow& Row, const TPropRef& R, TComponent* Root)
{
    // Row.Name has to be set before the call, as the last line here tests it. Row.Editor keeps its
    // default for kinds that do not set one.
    const TPropInfo& P = *R.Prop;
    Row.Kind = P.Kind;
    Row.Attributes = paMultiSelect;
    switch (P.Kind)
    {
    case TPropKind::pkBoolean:
        Row.Values = {"False", "True"};
        Row.Editor = TRowEditor::reCheckBox;
        break;
    case TPropKind::pkEnum:
        for (const char* N : P.EnumNames)
            Row.Values.push_back(N);
        Row.Editor = TRowEditor::reList;
        break;
    case TPropKind::pkComponent:
        // The empty first choice clears the reference: SetFromText turns empty text into null.
        Row.Values.push_back("");
        // Lists each named component of the root, whatever its class; SetFromText raises an error
        // when the property does not accept the one chosen.
        for (int I = 0; Root && I < Root->ComponentCount(); ++I)
            if (!Root->Components(I)->Name().empty()) Row.Values.push_back(Root->Components(I)->Name());
        Row.Editor = TRowEditor::reList;
        break;
    case TPropKind::pkInteger:
        if (IsColor(P))
        {
            Row.Editor = TRowEditor::reColor;
            Row.Values = ColorNames();
            Row.Attributes |= paDialog; // the colour dialog for a custom one
        }
        else if (SameText(P.Name, "ImageIndex"))
            if (TCustomImageList* Images = ImagesOf(*R.Instance))
            {
                Row.Editor = TRowEditor::reImage;
                Row.Attributes |= paDialog; // the picker that shows the pictures
                // Starts at -1, no picture: a list of three images offers -1, 0, 1 and 2.
                for (int I = -1; I < Images->Count(); ++I)
                    Row.Values.push_back(std::to_string(I));
            }
        break;
    case TPropKind::pkStrings:
        Row.Attributes |= paDialog;
        Row.Editor = TRowEditor::reStrings;
        break;
    case TPropKind::pkSet:
        Row.Expandable = true;
        break;
    case TPropKind::pkObject:
        Row.Attributes |= paReadOnly;
        if (dynamic_cast<TFont*>(&P.GetObject(*R.Instance))) Row.Attributes |= paDialog; // the font dialog
        Row.Editor = TRowEditor::reSubObject;
        Row.Expandable = true;
        break;
    default:
        break;
    }
    // A colour row has values to offer as well, but is not marked as a value list.
    if (!Row.Values.empty() && Row.Editor != TRowEditor::reColor) Row.Attributes |= paValueList;
    // A name belongs to one component, so this row must go when several are selected. The whole
    // dotted name is compared, which leaves Font.Name alone.
    if (SameText(Row.Name, "Name")) Row.Attributes &= static_cast<TPropertyAttributes>(~paMultiSelect);
}

// A row and the rows nested in it (a nested object's properties, a set's elements).
struct TNode
{
    TInspectorRow Row;
    std::vector<TNode> Children;
};

bool ByCaption(const TNode& A, const TNode& B)
{
    // Compares the part after the last dot, ignoring case, so nested rows sort by what they show.
    return CompareText(A.Row.Caption(), B.Row.Caption()) < 0;
}

std::vector<TNode> ObjectNodes(TPersistent& Instance, const std::string& Prefix, int Depth, TComponent* Root)
{
    std::vector<TNode> Nodes;
    for (const TPropInfo& P : Instance.Properties())
    {
        TNode N;
        // The full path from the component, such as Font.Style: the setters find the property
        // again by this name alone.
        N.Row.Name = Prefix + P.Name;
        N.Row.Depth = Depth;
        const TPropRef R{&Instance, &P};
        FillRow(N.Row, R, Root);
        N.Row.Value = ValueText(R);
        // Nested objects add their own name and a dot to the prefix. The recursion ends only where
        // an object has no further nested ones, so published objects must not lead back to
        // themselves.
        if (P.Kind == TPropKind::pkObject)
            N.Children = ObjectNodes(P.GetObject(Instance), N.Row.Name + ".", Depth + 1, Root);
        else if (P.Kind == TPropKind::pkSet)
        {
            // An element is not a property of its own: its row is a boolean made from one bit,
            // named like Font.Style.fsBold, and SetElement finds the bit again from that name.
            const std::int64_t Bits = P.GetOrdinal(Instance);
            for (std::size_t I = 0; I < P.EnumNames.size() && I < 63; ++I)
            {
                TNode E;
                E.Row.Name = N.Row.Name + "." + P.EnumNames[I];
                E.Row.Depth = Depth + 1;
                E.Row.Kind = TPropKind::pkBoolean;
                E.Row.Attributes = paMultiSelect | paValueList;
                E.Row.Values = {"False", "True"};
                E.Row.Editor = TRowEditor::reCheckBox;
                E.Row.Value = Bits & (std::int64_t(1) << I) ? "True" : "False";
                N.Children.push_back(std::move(E)); // in the set's order, as the classic inspector
            }
        }
        Nodes.push_back(std::move(N));
    }
    // Sorts this level only. The rows of nested objects were sorted by their own call.
    std::stable_sort(Nodes.begin(), Nodes.end(), ByCaption);
    return Nodes;
}

// A kept value as a form file line holds it: lists on one line.
std::string KeptText(const TFormProperty& Property)
{
    // Lets the form writer format the value: a throwaway object with the single property V is
    // written out, and the text between " V = " and the last "end" is cut out again.
    TFormObject Object;
    Object.Name = "X";
    Object.ClassName = "TX";
    TFormProperty Copy;
    Copy.Name = "V";
    Copy.Values = Property.Values;
    Object.Properties.push_back(std::move(Copy));
    const std::string Text = WriteFormText(Object, TFormLayout::flCanonical);
    const std::size_t Start = Text.find(" V = ");
    const std::size_t End = Text.rfind("\nend");
    if (Start == std::string::npos || End == std::string::npos || End < Start) return {};
    std::string Value;
    // The 5 is the length of " V = ".
    std::string_view Rest = std::string_view(Text).substr(Start + 5, End - Start - 5);
    while (!Rest.empty())
    {
        const std::size_t Line = Rest.find('\n');
        // Lines are trimmed and joined by one space, so a list written over several lines fits in
        // one row.
        Value += (Value.empty() ? "" : " ") + Trim(Rest.substr(0, Line));
        Rest = Line == std::string_view::npos ? std::string_view() : Rest.substr(Line + 1);
    }
    return Value;
}

bool IsEventName(std::string_view Name)
{
    // OnClick counts, in any case of the first two letters; "On" alone and dotted names do not.
    return Name.size() > 2 && (Name[0] == 'O' || Name[0] == 'o') && (Name[1] == 'n' || Name[1] == 'N') &&
           Name.find('.') == std::string_view::npos;
}

TStreamedData::TKeptProperty* FindKept(TComponent& C, const std::string& Name)
{
    // The result points into the component's streamed data, so SetKept changes the value in place.
    // Null when the component has no such data or no property of that name.
    if (TStreamedData* S = C.Streamed())
        for (TStreamedData::TKeptProperty& K : S->Properties)
            if (SameText(K.Property.Name, Name)) return &K;
    return nullptr;
}

// A stand-in's properties are those it was read with: its model is not what is saved.
bool StandsIn(const TComponent& C)
{
    return C.Streamed() && C.Streamed()->AsRead;
}

std::vector<TNode> ComponentNodes(TComponent& C, TComponent* Root)
{
    std::vector<TNode> Nodes = ObjectNodes(C, "", 0, Root);
    if (StandsIn(C)) std::erase_if(Nodes, [](const TNode& N) { return !SameText(N.Row.Name, "Name"); });
    if (TStreamedData* S = C.Streamed())
        for (const TStreamedData::TKeptProperty& K : S->Properties)
        {
            // A row already there wins over a kept value of the same name, so a name stands for
            // one row.
            if (std::any_of(Nodes.begin(), Nodes.end(),
                            [&](const TNode& N) { return SameText(N.Row.Name, K.Property.Name); }))
                continue;
            TNode N;
            N.Row.Name = K.Property.Name;
            N.Row.Kind = IsEventName(K.Property.Name) ? TPropKind::pkEvent : TPropKind::pkString;
            N.Row.Kept = true;
            N.Row.Value = KeptText(K.Property);
            Nodes.push_back(std::move(N));
        }
    if (!StandsIn(C))
        for (const TCollectionRef& Ref : Collections(C))
        {
            TNode N;
            // Read-only as text: the value is just the class name in brackets, and the items are
            // edited in a dialog.
            N.Row.Name = Ref.Name;
            N.Row.Kind = TPropKind::pkObject;
            N.Row.Attributes = paDialog | paReadOnly;
            N.Row.Editor = TRowEditor::reCollection;
            N.Row.Value = std::string("(") + Ref.ClassName + ")";
            Nodes.push_back(std::move(N));
        }
    // Sorted once more, since the kept properties and collections were added at the end.
    std::stable_sort(Nodes.begin(), Nodes.end(), ByCaption);
    return Nodes;
}

void Flatten(const std::vector<TNode>& Nodes, std::vector<TInspectorRow>& Rows)
{
    for (const TNode& N : Nodes)
    {
        Rows.push_back(N.Row);
        // Set before the recursion, which appends rows: afterwards back() would be another row.
        Rows.back().Expanded = !N.Children.empty();
        Flatten(N.Children, Rows);
    }
}

void Flatten(const std::vector<TNode>& Nodes, const TInspectorView& View, std::vector<TInspectorRow>& Rows)
{
    const std::string Filter = LowerCase(View.Filter);
    for (const TNode& N : Nodes)
    {
        if (!Filter.empty())
        {
            std::vector<TInspectorRow> Inner;
            // While a filter is set the expanded names do not matter. The inner rows are tried
            // first, and a row stays if one of them does or if its own name matches: "bold" keeps
            // Font, Font.Style and Font.Style.fsBold. The whole dotted name is searched, so "font"
            // keeps the rows under Font too.
            Flatten(N.Children, View, Inner);
            if (Inner.empty() && LowerCase(N.Row.Name).find(Filter) == std::string::npos) continue;
            Rows.push_back(N.Row);
            Rows.back().Expanded = !Inner.empty();
            Rows.insert(Rows.end(), Inner.begin(), Inner.end());
            continue;
        }
        Rows.push_back(N.Row);
        Rows.back().Expanded = !N.Children.empty() && View.IsExpanded(N.Row.Name);
        // A closed row hides everything below it, even inner rows whose names are still marked as
        // expanded.
        if (Rows.back().Expanded) Flatten(N.Children, View, Rows);
    }
}

std::vector<TPersistent*> SelectionList(TFormDesigner& D)
{
    return {D.Selection().begin(), D.Selection().end()};
}

// The common class of the selection, for looking registered editors up.
const TClassInfo& CommonClass(const std::vector<TComponent*>& Selection)
{
    // The selection must not be empty. Starts from the first component's class and climbs to the
    // parent class until each component inherits from it, TComponent at the latest.
    const TClassInfo* Class = &Selection.front()->ClassType();
    for (TComponent* C : Selection)
        while (!C->InheritsFrom(*Class))
            Class = Class->Parent;
    return *Class;
}

std::unique_ptr<TPropertyEditor> RegisteredEditor(TFormDesigner& D, const std::string& Name,
                                                  const std::string& TypeName = {})
{
    // CommonClass needs at least one component.
    if (D.Selection().empty()) return nullptr;
    return FindPropertyEditor(CommonClass(D.Selection()), Name, &D, SelectionList(D), TypeName);
}

std::string RegisteredType(const TClassInfo& Class, const std::string& Name)
{
    // The type name that a property was registered with, or empty; looking up its editor takes
    // both.
    for (const TRegisteredProperty& P : RegisteredProperties(Class))
        if (SameText(P.PropertyName, Name)) return P.PropertyTypeName;
    return {};
}

// A custom colour as the colour row shows it: $00BBGGRR.
bool HexValue(std::string_view T, std::int64_t& V)
{
    // A dollar sign and one to eight digits, so the value stays within 32 bits. $FF gives 15 * 16
    // + 15 = 255. V may have been changed even when the result is false.
    if (T.size() < 2 || T.size() > 9 || T[0] != '$') return false;
    V = 0;
    for (char C : T.substr(1))
    {
        const int Digit = C >= '0' && C <= '9'   ? C - '0'
                          : C >= 'a' && C <= 'f' ? C - 'a' + 10
                          : C >= 'A' && C <= 'F' ? C - 'A' + 10
                                                 : -1;
        if (Digit < 0) return false;
        V = V * 16 + Digit;
    }
    return true;
}

void SetFromText(const TPropRef& R, const std::string& Text, TComponent* Root)
{
    const TPropInfo& P = *R.Prop;
    TPersistent& I = *R.Instance;
    // Always throws, so the code after a call to it can rely on the text being good.
    auto Invalid = [&] { throw Exception("Invalid property value: '" + Text + "' for " + P.Name); };
    const std::string T = Trim(Text);
    switch (P.Kind)
    {
    case TPropKind::pkString:
        // Takes the text as typed: spaces around it are part of a string, while the other simple
        // kinds use the trimmed T.
        P.SetString(I, Text);
        return;
    case TPropKind::pkInteger:
    {
        std::int64_t V = 0;
        // Tried in turn: a decimal number, an identifier the property knows, then the $ form that
        // ColorText writes.
        if (!TryStrToInt64(T, V) && !(P.IdentToInt && P.IdentToInt(T, V)) && !HexValue(T, V)) Invalid();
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
        // The text replaces the whole set, so elements not named are cleared.
        if (T.size() < 2 || T.front() != '[' || T.back() != ']') Invalid();
        std::int64_t Bits = 0;
        const std::string Inner = T.substr(1, T.size() - 2);
        // An element ends at a comma or at the end of the text. Elements with the ordinals 0 and 2
        // give 1 | 4 = 5; [] makes one round with an empty element, which is skipped, and gives 0.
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
        // Empty text clears the reference. A name the root does not know is an error, and so is a
        // component that SetComponent refuses.
        TComponent* Target = T.empty() ? nullptr : Root->FindComponent(T);
        if (!T.empty() && !Target) Invalid();
        if (!P.SetComponent(I, Target)) Invalid();
        return;
    }
    case TPropKind::pkEvent:
        // Empty text takes the handler away; anything else has to be a valid identifier.
        if (!T.empty() && !IsValidIdent(T)) Invalid();
        P.BindMethod(I, T, nullptr); // the handler lives in the application's source
        return;
    case TPropKind::pkStrings:
        P.GetStrings(I).SetText(Text);
        return;
    case TPropKind::pkObject:
        // A nested object has no text form; its own properties are set one by one.
        Invalid();
    }
}

void Common(std::vector<TNode>& Nodes, const std::vector<TInspectorRow>& Other)
{
    // Other is the flat list of another component's rows at all depths, so one list serves the
    // nested calls too, as the names are full paths.
    std::erase_if(Nodes,
                  [&](TNode& N)
                  {
                      auto It =
                          std::find_if(Other.begin(), Other.end(),
                                       [&](const TInspectorRow& R) { return SameText(R.Name, N.Row.Name); });
                      // A property of the same name but another kind is not shared. With the same
                      // kind and different values the row stays but shows nothing: buttons 75 and
                      // 90 wide share a Width row with an empty value.
                      if (It == Other.end() || It->Kind != N.Row.Kind) return true;
                      if (It->Value != N.Row.Value) N.Row.Value.clear();
                      Common(N.Children, Other);
                      return false;
                  });
}

void Registered(TFormDesigner& D, std::vector<TNode>& Nodes, bool Several)
{
    std::erase_if(Nodes,
                  [&](TNode& N)
                  {
                      // Kept values are edited as form text, not through a registered editor.
                      if (N.Row.Kept) return false;
                      if (auto Editor = RegisteredEditor(D, N.Row.Name))
                      {
                          // The registered editor's attributes and value replace those from
                          // FillRow. The row's own editor changes only if there is a dialog.
                          N.Row.Registered = true;
                          N.Row.Attributes = Editor->GetAttributes();
                          N.Row.Value = Editor->GetValue();
                          if (N.Row.Attributes & paDialog) N.Row.Editor = TRowEditor::reDialog;
                      }
                      else if (Several && !(N.Row.Attributes & paMultiSelect))
                          return true;
                      // Inner rows are looked up by their full name, such as Font.Style, and can
                      // be dropped on their own.
                      Registered(D, N.Children, Several);
                      return false;
                  });
}

// The rows common to the selection as a tree, with registered editors and kept properties.
std::vector<TNode> SelectionNodes(TFormDesigner& D)
{
    const auto& Selection = D.Selection();
    if (Selection.empty()) return {};
    const bool Several = Selection.size() > 1;
    // Kept values and collections are shown for a single component only; several selected show
    // just their published properties.
    std::vector<TNode> Nodes = Several ? ObjectNodes(*Selection.front(), "", 0, D.Root())
                                       : ComponentNodes(*Selection.front(), D.Root());
    for (std::size_t I = 1; I < Selection.size(); ++I)
    {
        std::vector<TInspectorRow> Other;
        Flatten(ObjectNodes(*Selection[I], "", 0, D.Root()), Other);
        Common(Nodes, Other);
    }
    // Has to follow the comparison: a registered editor works on the whole selection and gives its
    // own value, which Common must not clear.
    Registered(D, Nodes, Several);
    for (const TRegisteredProperty& P : RegisteredProperties(CommonClass(Selection)))
    {
        const bool Shown = std::any_of(Nodes.begin(), Nodes.end(),
                                       [&](const TNode& N) { return SameText(N.Row.Name, P.PropertyName); });
        // Adds properties that are registered but not published. One that is published and was
        // dropped above is not brought back here.
        if (Shown || FindProp(*Selection.front(), P.PropertyName).Prop) continue;
        auto Editor = RegisteredEditor(D, P.PropertyName, P.PropertyTypeName);
        if (!Editor) continue; // several selected and it does not allow that
        TNode N;
        N.Row.Name = P.PropertyName;
        N.Row.Kind = TPropKind::pkObject;
        N.Row.Registered = true;
        N.Row.Attributes = Editor->GetAttributes();
        N.Row.Value = Editor->GetValue();
        N.Row.Editor = N.Row.Attributes & paDialog ? TRowEditor::reDialog : TRowEditor::reText;
        Nodes.push_back(std::move(N));
    }
    std::stable_sort(Nodes.begin(), Nodes.end(), ByCaption);
    return Nodes;
}

// A kept value replaced by typed text, read as a form file would hold it.
void SetKept(TStreamedData::TKeptProperty& Kept, const std::string& Text)
{
    auto Invalid = [&]
    { throw Exception("Invalid property value: '" + Text + "' for " + Kept.Property.Name); };
    // The text is put into a line of form text below, so a line break could add lines of its own.
    // An empty value has no form text at all.
    if (Trim(Text).empty() || Text.find_first_of("\r\n") != std::string::npos) Invalid();
    TFormObject Parsed;
    try
    {
        Parsed = ParseForm("object X: TX\n  V = " + Text + "\nend\n");
    }
    catch (const Exception&)
    {
        // The parser's message would speak of the made-up object, so the usual one for a bad value
        // replaces it.
        Invalid();
    }
    // Text can parse and still hold more than one value; just the property V may come out. The
    // kept property is not touched until this has passed.
    if (Parsed.Properties.size() != 1 || !Parsed.Children.empty() || Parsed.Properties[0].Name != "V")
        Invalid();
    Kept.Property.Values = std::move(Parsed.Properties[0].Values);
    Kept.Property.Source.reset(); // written in the canonical layout now
}

// A set's element row, Font.Style.fsBold: the set and the element's bit.
bool SetElement(TPersistent& C, const std::string& Name, TPropRef& Set, int& Bit)
{
    // The last dot divides Font.Style.fsBold into the set Font.Style and the element fsBold.
    const std::size_t Dot = Name.rfind('.');
    if (Dot == std::string::npos) return false;
    Set = FindProp(C, std::string_view(Name).substr(0, Dot));
    if (!Set.Prop || Set.Prop->Kind != TPropKind::pkSet) return false;
    Bit = EnumOrdinal(Set.Prop->EnumNames, Name.substr(Dot + 1));
    // The same limit as in SetText, so a bit that has no row cannot be set through one.
    return Bit >= 0 && Bit < 63;
}

} // namespace

std::string TInspectorRow::Caption() const
{
    // A kept name is shown whole: with a dot in it, it has no parent row to tell where it belongs.
    const std::size_t Dot = Kept ? std::string::npos : Name.rfind('.');
    return Dot == std::string::npos ? Name : Name.substr(Dot + 1);
}

bool TInspectorView::IsExpanded(const std::string& Name) const
{
    // Names are stored in lower case; Toggle and this must agree on that.
    return Expanded.count(LowerCase(Name)) > 0;
}

void TInspectorView::Toggle(const std::string& Name)
{
    const std::string Key = LowerCase(Name);
    // erase gives the number removed: 0 means the name was closed, so it is added.
    if (!Expanded.erase(Key)) Expanded.insert(Key);
}

std::vector<TInspectorRow> InspectorRows(TFormDesigner& D)
{
    std::vector<TInspectorRow> Rows;
    Flatten(SelectionNodes(D), Rows);
    return Rows;
}

std::vector<TInspectorRow> InspectorRows(TFormDesigner& D, const TInspectorView& View)
{
    std::vector<TNode> Nodes = SelectionNodes(D);
    const bool Events = View.Page == TInspectorPage::ipEvents;
    // Pages are divided by the outermost rows; a nested row goes with its parent whatever its own
    // kind.
    std::erase_if(Nodes, [&](const TNode& N) { return (N.Row.Kind == TPropKind::pkEvent) != Events; });
    std::vector<TInspectorRow> Rows;
    Flatten(Nodes, View, Rows);
    return Rows;
}

std::vector<std::string> HandlerNames(TFormDesigner& D)
{
    std::vector<std::string> Names;
    TComponent* Root = D.Root();
    if (!Root) return Names;
    const std::function<void(const std::vector<TNode>&)> Collect = [&](const std::vector<TNode>& Nodes)
    {
        for (const TNode& N : Nodes)
        {
            if (N.Row.Kind == TPropKind::pkEvent && !N.Row.Value.empty()) Names.push_back(N.Row.Value);
            Collect(N.Children);
        }
    };
    // Goes through ComponentNodes rather than the published properties alone, so that handlers
    // named only in kept values are found too.
    Collect(ComponentNodes(*Root, Root));
    for (int I = 0; I < Root->ComponentCount(); ++I)
        Collect(ComponentNodes(*Root->Components(I), Root));
    std::sort(Names.begin(), Names.end(),
              [](const std::string& A, const std::string& B) { return CompareText(A, B) < 0; });
    // unique drops only neighbours that are equal, which is why the names are sorted first, also
    // without regard to case.
    Names.erase(std::unique(Names.begin(), Names.end(),
                            [](const std::string& A, const std::string& B) { return SameText(A, B); }),
                Names.end());
    return Names;
}

bool SetPropertyValue(TFormDesigner& D, const std::string& Name, const std::string& Text)
{
    if (D.Selection().empty()) return false;
    // Taken before the change, as the packages are told both the old and the new name.
    const std::string OldName = D.Selection().front()->Name();
    try
    {
        const std::string TypeName = RegisteredType(CommonClass(D.Selection()), Name);
        if (auto Editor = RegisteredEditor(D, Name, TypeName))
        {
            // A read-only property is refused without an error box.
            if (Editor->GetAttributes() & paReadOnly) return false;
            Editor->SetValue(Text);
        }
        else
        {
            if (D.Selection().size() > 1 && SameText(Name, "Name")) return false;
            // For each component the property itself comes first, then a set element. A kept value
            // is changed only when one component is selected, and a name that fits none of these
            // ends with false.
            for (TComponent* C : D.Selection())
            {
                TPropRef R = FindProp(*C, Name);
                int Bit = 0;
                if (R.Prop && R.Prop->Kind != TPropKind::pkObject && !StandsIn(*C))
                    SetFromText(R, Text, D.Root());
                else if (!R.Prop && SetElement(*C, Name, R, Bit))
                {
                    const std::string T = Trim(Text);
                    if (!SameText(T, "True") && !SameText(T, "False"))
                        throw Exception("Invalid property value: '" + Text + "' for " + Name);
                    // Changes one bit and leaves the rest, so each component keeps its other
                    // elements: 5 with mask 2 set becomes 7, and 5 with mask 4 cleared becomes 1.
                    const std::int64_t Mask = std::int64_t(1) << Bit;
                    const std::int64_t Bits = R.Prop->GetOrdinal(*R.Instance);
                    R.Prop->SetOrdinal(*R.Instance, SameText(T, "True") ? Bits | Mask : Bits & ~Mask);
                }
                else if (auto* Kept = D.Selection().size() == 1 ? FindKept(*C, Name) : nullptr)
                    SetKept(*Kept, Text);
                else
                    return false;
            }
        }
    }
    catch (const Exception& E)
    {
        MessageDlg(E.Message(), TMsgDlgType::mtError, mbOK, 0);
        return false;
    }
    // The packages hear of the new name before Modified makes the step.
    if (SameText(Name, "Name") && D.Selection().size() == 1)
        D.ComponentRenamed(OldName, D.Selection().front()->Name());
    D.Modified();
    return true;
}

std::string StringsText(TFormDesigner& D, const std::string& Name)
{
    if (D.Selection().empty()) return {};
    const TPropRef R = FindProp(*D.Selection().front(), Name);
    if (!R.Prop || R.Prop->Kind != TPropKind::pkStrings) return {};
    // Line ends become \n and one last line end is dropped: "a\r\nb\r\n" gives "a\nb". An empty
    // last line survives, since only one is removed.
    std::string Text = StringReplace(R.Prop->GetStrings(*R.Instance).Text(), "\r\n", "\n", rfReplaceAll);
    if (!Text.empty() && Text.back() == '\n') Text.pop_back();
    return Text;
}

bool EditProperty(TFormDesigner& D, const std::string& Name)
{
    if (D.Selection().empty()) return false;
    // A registered editor goes before the built-in dialogs. True then says that it ran, not that
    // the value changed.
    if (auto Editor = RegisteredEditor(D, Name, RegisteredType(CommonClass(D.Selection()), Name)))
    {
        if (!(Editor->GetAttributes() & paDialog)) return false;
        Editor->Edit();
        return true;
    }
    // Asked before FindProp, which would not find a collection: collections are not published
    // properties.
    if (CollectionOf(D, Name)) return EditCollection(D, Name);
    TComponent& First = *D.Selection().front();
    const TPropRef R = FindProp(First, Name);
    if (!R.Prop || StandsIn(First)) return false;
    const TPropInfo& P = *R.Prop;
    if (P.Kind == TPropKind::pkStrings)
    {
        std::string Text = StringsText(D, Name);
        // False when the dialog is cancelled; otherwise the text takes the same path as typed text
        // and goes to the whole selection.
        return StringListDialog(Text) && SetPropertyValue(D, Name, Text);
    }
    if (P.Kind == TPropKind::pkObject)
    {
        auto* Font = dynamic_cast<TFont*>(&P.GetObject(*R.Instance));
        // A font is the only nested object with a dialog here.
        if (!Font) return false;
        TFont Chosen = *Font;
        if (!FontDialog(Chosen)) return false;
        // Only what the dialog changed, so that each selected font keeps the rest of its own.
        D.BeginChange();
        for (TComponent* C : D.Selection())
            if (const TPropRef Own = FindProp(*C, Name); Own.Prop && Own.Prop->Kind == TPropKind::pkObject)
                if (auto* F = dynamic_cast<TFont*>(&Own.Prop->GetObject(*Own.Instance)))
                {
                    if (Chosen.Name() != Font->Name()) F->SetName(Chosen.Name());
                    if (Chosen.Height() != Font->Height()) F->SetHeight(Chosen.Height());
                    if (Chosen.Style() != Font->Style()) F->SetStyle(Chosen.Style());
                    if (Chosen.Color() != Font->Color()) F->SetColor(Chosen.Color());
                }
        D.Modified();
        D.EndChange();
        return true;
    }
    if (P.Kind != TPropKind::pkInteger) return false;
    if (IsColor(P))
    {
        auto Color = static_cast<TColor>(P.GetOrdinal(*R.Instance));
        // The colour goes back as a name or in $ form, both of which SetFromText reads.
        return CustomColorDialog(Color) && SetPropertyValue(D, Name, ColorText(Color));
    }
    if (!SameText(P.Name, "ImageIndex")) return false;
    TCustomImageList* Images = ImagesOf(*R.Instance);
    const int Old = static_cast<int>(P.GetOrdinal(*R.Instance));
    int Index = Old;
    // No image list, a cancelled dialog or the same index all give false and leave no undo step.
    return Images && ImageIndexDialog(*Images, Index) && Index != Old &&
           SetPropertyValue(D, Name, std::to_string(Index));
}

TCollection* CollectionOf(TFormDesigner& D, const std::string& Name)
{
    // The callers below ask for the collection anew each time, because it belongs to a component
    // that Undo can replace.
    if (D.Selection().size() != 1 || StandsIn(*D.Selection().front())) return nullptr;
    for (const TCollectionRef& Ref : Collections(*D.Selection().front()))
        if (SameText(Ref.Name, Name)) return Ref.Collection;
    return nullptr;
}

std::string CollectionItemText(const TCollection& Collection, int Index)
{
    // Index is not checked here; it must be from 0 to Count() - 1.
    TCollectionItem& Item = *Collection.Items(Index);
    std::string Text;
    // The first of these properties with a text names the item, as in "0 - Price". When all are
    // missing or empty the class name is used: "1 - TListColumn".
    for (const char* Shown : {"Caption", "Text", "DisplayName", "Name"})
        if (const TPropRef R = FindProp(Item, Shown); R.Prop && R.Prop->Kind == TPropKind::pkString)
        {
            Text = R.Prop->GetString(Item);
            if (!Text.empty()) break;
        }
    return std::to_string(Index) + " - " + (Text.empty() ? Item.ClassName() : Text);
}

bool AddCollectionItem(TFormDesigner& D, const std::string& Name)
{
    TCollection* C = CollectionOf(D, Name);
    if (!C) return false;
    C->Add();
    D.Modified();
    return true;
}

bool DeleteCollectionItem(TFormDesigner& D, const std::string& Name, int Index)
{
    TCollection* C = CollectionOf(D, Name);
    // An index that is out of range changes nothing and makes no undo step.
    if (!C || Index < 0 || Index >= C->Count()) return false;
    C->Delete(Index);
    D.Modified();
    return true;
}

bool MoveCollectionItem(TFormDesigner& D, const std::string& Name, int From, int To)
{
    TCollection* C = CollectionOf(D, Name);
    // Moving an item to its own place counts as no change.
    if (!C || From < 0 || To < 0 || From >= C->Count() || To >= C->Count() || From == To) return false;
    C->Move(From, To);
    D.Modified();
    return true;
}

std::vector<TInspectorRow> CollectionItemRows(TFormDesigner& D, const std::string& Name, int Index)
{
    TCollection* C = CollectionOf(D, Name);
    if (!C || Index < 0 || Index >= C->Count()) return {};
    std::vector<TInspectorRow> Rows;
    // The names are relative to the item, as SetCollectionItemValue expects them, and all nested
    // rows are included.
    Flatten(ObjectNodes(*C->Items(Index), "", 0, D.Root()), Rows);
    return Rows;
}

bool SetCollectionItemValue(TFormDesigner& D, const std::string& Name, int Index, const std::string& Property,
                            const std::string& Text)
{
    TCollection* C = CollectionOf(D, Name);
    if (!C || Index < 0 || Index >= C->Count()) return false;
    TCollectionItem& Item = *C->Items(Index);
    try
    {
        // The same order as in SetPropertyValue, a property before a set element, but without
        // registered editors or kept values.
        TPropRef R = FindProp(Item, Property);
        int Bit = 0;
        if (R.Prop && R.Prop->Kind != TPropKind::pkObject)
            SetFromText(R, Text, D.Root());
        else if (!R.Prop && SetElement(Item, Property, R, Bit))
        {
            const std::string T = Trim(Text);
            if (!SameText(T, "True") && !SameText(T, "False"))
                throw Exception("Invalid property value: '" + Text + "' for " + Property);
            const std::int64_t Mask = std::int64_t(1) << Bit;
            const std::int64_t Bits = R.Prop->GetOrdinal(*R.Instance);
            R.Prop->SetOrdinal(*R.Instance, SameText(T, "True") ? Bits | Mask : Bits & ~Mask);
        }
        else
            return false;
    }
    catch (const Exception& E)
    {
        MessageDlg(E.Message(), TMsgDlgType::mtError, mbOK, 0);
        return false;
    }
    // The owner shows its items again (a list view its column headers), as after a change of the list.
    if (C->OnChange) C->OnChange();
    D.Modified();
    return true;
}

const std::vector<std::string>& ColorNames()
{
    // Built at the first call and shared from then on. The order is the one the list shows: plain
    // colours, system colours, then clNone and clDefault.
    static const std::vector<std::string> Names = []
    {
        std::vector<std::string> N;
        const TColor Plain[] = {clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
                                clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
        std::string Ident;
        for (TColor C : Plain)
            if (ColorToIdent(C, Ident)) N.push_back(Ident);
        // Numbers that have no system colour name are passed over.
        for (int I = 0; I < 64; ++I)
            if (ColorToIdent(SystemColor(I), Ident)) N.push_back(Ident);
        for (TColor C : {clNone, clDefault})
            if (ColorToIdent(C, Ident)) N.push_back(Ident);
        return N;
    }();
    return Names;
}

std::string ColorText(std::int64_t Color)
{
    std::string Ident;
    if (ColorToIdent(Color, Ident)) return Ident;
    char Buffer[16];
    // Eight digits after the dollar sign, so 255 gives $000000FF, which HexValue reads back. The
    // mask keeps a negative value to its low 32 bits.
    std::snprintf(Buffer, sizeof Buffer, "$%08X", static_cast<unsigned>(Color & 0xFFFFFFFF));
    return Buffer;
}

} // namespace rtl
