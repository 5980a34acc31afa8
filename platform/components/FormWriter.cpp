// The component writer: a root and its children as a form tree, with what a lossless read kept in its
// place, and as differences from the ancestor form when the root has one.
#include <cstring>
#include <string>
#include <vector>

#include "platform/components/Properties.h"
#include "platform/components/Streaming.h"
#include "platform/components/StreamingDetail.h"
#include "platform/runtime/SysUtils.h"

namespace rtl
{

using namespace streaming;

namespace
{

// Equal means the same items in the same order, so nested lists and sets are compared too,
// terminators included.
bool SameValues(const std::vector<TValueItem>& A, const std::vector<TValueItem>& B)
{
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I)
    {
        const TValueItem& X = A[I];
        const TValueItem& Y = B[I];
        // Floats are compared by their bits: 0.0 and -0.0 count as different, and a NaN equals an
        // identical NaN, which == would deny.
        if (X.Type != Y.Type || X.PropName != Y.PropName || X.Int != Y.Int || X.Text != Y.Text ||
            std::memcmp(&X.Float, &Y.Float, sizeof X.Float) != 0)
            return false;
    }
    return true;
}

// The result points into List, so it lasts only as long as that vector is left unchanged. With
// duplicates the first one wins.
const TFormProperty* FindProperty(const std::vector<TFormProperty>& List, const std::string& Name)
{
    for (const TFormProperty& P : List)
        if (SameText(P.Name, Name)) return &P;
    return nullptr;
}

} // namespace

// Turns live components into a TFormObject tree. WriteComponent recurses over the children,
// Properties lists what a component writes, and Differences reduces that list when there is an
// ancestor counterpart. The single FWriter is pointed at a new target for each value, so one
// object handles one root at a time.
class TFormWriter
{
  public:
    explicit TFormWriter(TComponent& Root) : FRoot(Root) { FWriter.FRoot = &Root; }

    // Without an ancestor form the null pointer makes the root be written in full.
    TFormObject Write()
    {
        const TStreamedData* S = FRoot.Streamed();
        return WriteComponent(FRoot, S ? S->Ancestor.get() : nullptr, 0);
    }

  private:
    TFormObject WriteComponent(TComponent& C, TComponent* Ancestor, int Depth)
    {
        if (Depth > MaxObjectDepth) throw EWriteError("Components nested too deeply");
        const TStreamedData* S = C.Streamed();
        TFormObject O;
        O.Name = C.Name();
        O.ClassName = StreamedClassName(C);
        if (S)
        {
            O.Kind = S->Kind;
            O.Position = S->Position;
        }
        // A counterpart in the ancestor overrides the kind kept from reading. Without one,
        // "inherited" is turned into "object" only if the root has an ancestor form; otherwise the
        // kept kind stays.
        if (Ancestor)
            O.Kind = TFormObjectKind::okInherited;
        else if (FRoot.Streamed() && FRoot.Streamed()->Ancestor && O.Kind == TFormObjectKind::okInherited)
            O.Kind = TFormObjectKind::okObject; // new in the descendant
        O.Properties = Ancestor ? Differences(C, *Ancestor) : Properties(C, false);
        TComponent* AncestorRoot = FRoot.Streamed() ? FRoot.Streamed()->Ancestor.get() : nullptr;
        std::vector<TComponent*> Kids;
        C.GetChildren([&](TComponent* Kid) { Kids.push_back(Kid); }, &FRoot);
        // One flag for each kept child. With S null the vector is empty, so the loops below never
        // touch S.
        std::vector<bool> Done(S ? S->Children.size() : 0, false);
        // Puts back kept children that followed the child called Name when the form was read; the
        // empty name stands for the place before the first child. Done keeps each from being
        // written twice.
        auto KeptAfter = [&](const std::string& Name)
        {
            for (std::size_t I = 0; I < Done.size(); ++I)
                if (!Done[I] && SameText(S->Children[I].After, Name))
                {
                    O.Children.push_back(S->Children[I].Object);
                    Done[I] = true;
                }
        };
        KeptAfter("");
        for (TComponent* Kid : Kids)
        {
            // Looked up by name in the ancestor root, not among the children of this component's
            // own counterpart. A component without a name cannot be matched and is written in
            // full.
            TComponent* KidAncestor =
                AncestorRoot && !Kid->Name().empty() ? AncestorRoot->FindComponent(Kid->Name()) : nullptr;
            TFormObject Child = WriteComponent(*Kid, KidAncestor, Depth + 1);
            // An inherited object without differences is left to the ancestor.
            if (!KidAncestor || !Child.Properties.empty() || !Child.Children.empty())
                O.Children.push_back(std::move(Child));
            if (!Kid->Name().empty()) KeptAfter(Kid->Name());
        }
        // Kept children whose predecessor is no longer among the children, for instance after a
        // rename, go to the end instead of being lost.
        for (std::size_t I = 0; I < Done.size(); ++I)
            if (!Done[I]) O.Children.push_back(S->Children[I].Object);
        return O;
    }

    // With an ancestor: what differs from it, each property that differs written whatever its default.
    std::vector<TFormProperty> Differences(TComponent& C, TComponent& Ancestor)
    {
        // Three lists are needed. Say the ancestor writes Width = 100 and this component is back
        // at its default of 75: Stored lacks Width, but All still has it, so the difference is
        // found and "Width = 75" is written.
        const std::vector<TFormProperty> All = Properties(C, true);
        const std::vector<TFormProperty> Stored = Properties(C, false);
        const std::vector<TFormProperty> Theirs = Properties(Ancestor, false);
        std::vector<TFormProperty> Out;
        for (const TFormProperty& P : All)
        {
            const TFormProperty* A = FindProperty(Theirs, P.Name);
            // If the ancestor writes the property, the values decide. If it does not, the property
            // goes out only when this component would write it without any ancestor.
            if (A ? !SameValues(A->Values, P.Values) : FindProperty(Stored, P.Name) != nullptr)
                Out.push_back(P);
        }
        return Out;
    }

    // The properties of a component in the writer's order, kept ones in their place. All: every published
    // property whatever its default (for comparing with an ancestor).
    std::vector<TFormProperty> Properties(TComponent& C, bool All)
    {
        const TStreamedData* S = C.Streamed();
        std::vector<TFormProperty> Out;
        // With AsRead the kept list is the whole answer: the component's current values are not
        // asked, and All makes no difference.
        if (S && S->AsRead)
        {
            for (const auto& K : S->Properties)
                Out.push_back(K.Property);
            return Out;
        }
        std::vector<bool> Done(S ? S->Properties.size() : 0, false);
        // After the property Name (written or not): a kept property in its own place when the model wrote
        // nothing there, then the ones that followed it in the file.
        auto Slot = [&](const std::string& Name, bool Written)
        {
            // The first pass takes the kept property called Name itself, the second those that
            // merely followed it, so the property's own place comes before its followers.
            for (int Own = 1; Own >= 0; --Own)
                for (std::size_t I = 0; I < Done.size(); ++I)
                {
                    const auto& K = S->Properties[I];
                    if (Done[I] || !SameText(K.After, Name) || SameText(K.Property.Name, Name) != (Own == 1))
                        continue;
                    Done[I] = true;
                    // When the model has written the property, the kept copy is marked done but
                    // dropped, otherwise the property would appear twice.
                    if (!(Own && Written)) Out.push_back(K.Property);
                }
        };
        Slot("", false);
        // Without kept properties there is nothing to place: no call a property.
        WriteProperties(C, "", Out, All, Done.empty() ? TSlot() : TSlot(Slot));
        // Kept properties whose place was never reached are appended, so none disappears.
        for (std::size_t I = 0; I < Done.size(); ++I)
            if (!Done[I]) Out.push_back(S->Properties[I].Property);
        return Out;
    }

    static std::vector<std::string> SetNames(TEnumNames Names, std::int64_t Mask)
    {
        std::vector<std::string> Out;
        for (std::size_t I = 0; I < Names.size() && I < 64; ++I)
            if (Mask & (std::int64_t(1) << I)) Out.emplace_back(Names[I]);
        return Out;
    }

    // The root, what it owns and what has no owner go by their bare name. Anything else gets its
    // owner's name in front, as in "Form2.edtName", one level only.
    std::string ReferenceName(const TComponent& Target) const
    {
        if (&Target == &FRoot || Target.Owner() == &FRoot || !Target.Owner()) return Target.Name();
        return Target.Owner()->Name() + "." + Target.Name();
    }

    using TSlot = std::function<void(const std::string& Name, bool Written)>;

    // Appends to Out the published properties in their declared order and then whatever
    // DefineProperties adds. Sub-objects are flattened by recursion: Prefix "Font." turns Height
    // into "Font.Height".
    void WriteProperties(TPersistent& Object, const std::string& Prefix, std::vector<TFormProperty>& Out,
                         bool All, const TSlot& Slot)
    {
        std::string Name; // one buffer for every property of the object: most are not written
        for (const TPropInfo& P : Object.Properties())
        {
            Name.assign(Prefix).append(P.Name);
            if (P.Kind == TPropKind::pkStrings) Name += ".Strings";
            if (P.Kind == TPropKind::pkObject)
            {
                // A sub-object that is not stored is passed over with all its properties, even
                // when All is set, and Slot is not called for any of them.
                if (P.StoredFn && !P.StoredFn(Object)) continue;
                WriteProperties(P.GetObject(Object), Name + ".", Out, All, Slot);
                continue;
            }
            // All sets aside the comparison with the default but still obeys StoredFn.
            bool Stored = All ? !P.StoredFn || P.StoredFn(Object) : P.IsStored(Object);
            // WriteValue dereferences the target unchecked, so a null one has to be ruled out
            // here; one without a name could not be referred to in the file.
            if (Stored && P.Kind == TPropKind::pkComponent)
            {
                TComponent* Target = P.GetComponent(Object);
                Stored = Target && !Target->Name().empty();
            }
            if (Stored && P.Kind == TPropKind::pkEvent) Stored = !P.GetMethodName(Object).empty();
            if (Stored)
            {
                TFormProperty Prop;
                Prop.Name = Name;
                // The writer collects the items of this one value in Prop.Values. FOpen is emptied
                // so that no open list carries over from an earlier value.
                FWriter.FValues = &Prop.Values;
                FWriter.FOpen.clear();
                WriteValue(Object, P);
                FWriter.FValues = nullptr;
                Out.push_back(std::move(Prop));
            }
            // Called after the property has been added, so that kept ones land behind it, and also
            // for properties not written, as their place still counts.
            if (Slot) Slot(Name, Stored);
        }
        // Set only after the loop: a recursive call for a sub-object uses the same three fields
        // and clears them on its way out, which would undo an earlier setting.
        FWriter.FPrefix = Prefix;
        FWriter.FProperties = &Out;
        FWriter.FOnSlot = Slot;
        Object.DefineProperties(FWriter);
        FWriter.FPrefix.clear();
        FWriter.FProperties = nullptr;
        FWriter.FOnSlot = nullptr;
    }

    // Writes exactly one value, as TTextLayout demands of each property. pkObject yields none,
    // because WriteProperties has already flattened it.
    void WriteValue(TPersistent& Object, const TPropInfo& P)
    {
        switch (P.Kind)
        {
        case TPropKind::pkObject:
            return;
        case TPropKind::pkComponent:
            FWriter.WriteIdent(ReferenceName(*P.GetComponent(Object)));
            return;
        case TPropKind::pkString:
            FWriter.WriteString(P.GetString(Object));
            return;
        case TPropKind::pkInteger:
        {
            std::string Ident;
            // A number with a known identifier is written by that name; without a converter, or
            // when it finds no name, the plain number is used.
            if (P.IntToIdent && P.IntToIdent(P.GetOrdinal(Object), Ident))
                FWriter.WriteIdent(Ident);
            else
                FWriter.WriteInteger(P.GetOrdinal(Object));
            return;
        }
        case TPropKind::pkBoolean:
            FWriter.WriteBoolean(P.GetOrdinal(Object) != 0);
            return;
        case TPropKind::pkFloat:
            FWriter.WriteFloat(P.GetFloat(Object));
            return;
        case TPropKind::pkEnum:
            FWriter.WriteIdent(EnumName(P.EnumNames, P.GetOrdinal(Object)));
            return;
        case TPropKind::pkSet:
            FWriter.WriteSet(SetNames(P.EnumNames, P.GetOrdinal(Object)));
            return;
        case TPropKind::pkStrings:
        {
            TStringList& List = P.GetStrings(Object);
            // The begin and end are written even for an empty list, so the property still holds
            // one value.
            FWriter.WriteListBegin();
            for (int I = 0; I < List.Count(); ++I)
                FWriter.WriteString(List[I]);
            FWriter.WriteListEnd();
            return;
        }
        case TPropKind::pkEvent:
            FWriter.WriteIdent(P.GetMethodName(Object));
            return;
        }
    }

    TComponent& FRoot;
    TWriter FWriter;
};

// A class name kept from reading takes precedence over the one the component reports itself.
std::string StreamedClassName(const TComponent& Component)
{
    const TStreamedData* S = Component.Streamed();
    return S && !S->ClassName.empty() ? S->ClassName : Component.ClassName();
}

TFormObject WriteComponentTree(TComponent& Root)
{
    return TFormWriter(Root).Write();
}

std::string WriteComponentText(TComponent& Root)
{
    return WriteFormText(WriteComponentTree(Root));
}

std::string WriteComponentBinary(TComponent& Root)
{
    return WriteFormBinary(WriteComponentTree(Root));
}

// A component goes back in the format it was read in; one without streamed data is written as
// text.
std::string WriteComponent(TComponent& Root)
{
    const TStreamedData* S = Root.Streamed();
    return S && S->Format == TFormFormat::ffBinary ? WriteComponentBinary(Root) : WriteComponentText(Root);
}

} // namespace rtl
