// The component writer: a root and its children as a form tree, with what a lossless read kept in its
// place, and as differences from the ancestor form when the root has one. It sends what it writes to a
// form output: straight into the text or binary layout, or into a tree.
#include <cstring>
#include <string>
#include <vector>

#include <korvane/platform/components/FormOutput_p.h>
#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

using namespace streaming;

namespace
{

bool SameValues(const std::vector<TValueItem>& A, const std::vector<TValueItem>& B)
{
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I)
    {
        const TValueItem& X = A[I];
        const TValueItem& Y = B[I];
        if (X.Type != Y.Type || X.PropName != Y.PropName || X.Int != Y.Int || X.Text != Y.Text ||
            std::memcmp(&X.Float, &Y.Float, sizeof X.Float) != 0)
            return false;
    }
    return true;
}

const TFormProperty* FindProperty(const std::vector<TFormProperty>& List, const std::string& Name)
{
    for (const TFormProperty& P : List)
        if (SameText(P.Name, Name)) return &P;
    return nullptr;
}

} // namespace

class TFormWriter
{
  public:
    TFormWriter(TComponent& Root, TFormOutput& Out) : FRoot(Root), FOut(&Out)
    {
        FWriter.FRoot = &Root;
        FWriter.FOut = &Out;
        const TStreamedData* S = Root.Streamed();
        FAncestorRoot = S ? S->Ancestor.get() : nullptr;
    }

    void Write() { WriteComponent(FRoot, FAncestorRoot, 0); }

  private:
    // Sends what is written meanwhile to another output: an ancestor's differences are worked out on trees.
    class TRedirect
    {
      public:
        TRedirect(TFormWriter& W, TFormOutput& To) : FW(W), FOld(W.FOut) { FW.FOut = FW.FWriter.FOut = &To; }
        ~TRedirect() { FW.FOut = FW.FWriter.FOut = FOld; }
        TRedirect(const TRedirect&) = delete;
        TRedirect& operator=(const TRedirect&) = delete;

      private:
        TFormWriter& FW;
        TFormOutput* FOld;
    };

    void WriteComponent(TComponent& C, TComponent* Ancestor, int Depth)
    {
        if (Depth > MaxObjectDepth) throw EWriteError("Components nested too deeply");
        const TStreamedData* S = C.Streamed();
        TFormObjectKind Kind = S ? S->Kind : TFormObjectKind::okObject;
        if (Ancestor)
            Kind = TFormObjectKind::okInherited;
        else if (FAncestorRoot && Kind == TFormObjectKind::okInherited)
            Kind = TFormObjectKind::okObject; // new in the descendant
        FOut->BeginObject(Kind, C.Name(), S && !S->ClassName.empty() ? S->ClassName : C.ClassType().Name,
                          S ? S->Position : -1);
        if (Ancestor)
            Differences(C, *Ancestor);
        else
            Properties(C, false);
        std::vector<TComponent*> Kids; // a leaf has none: nothing allocated
        C.GetChildren([&](TComponent* Kid) { Kids.push_back(Kid); }, &FRoot);
        std::vector<bool> Done(S ? S->Children.size() : 0, false);
        auto KeptAfter = [&](const std::string& Name)
        {
            for (std::size_t I = 0; I < Done.size(); ++I)
                if (!Done[I] && SameText(S->Children[I].After, Name))
                {
                    FOut->Object(S->Children[I].Object);
                    Done[I] = true;
                }
        };
        KeptAfter("");
        for (TComponent* Kid : Kids)
        {
            TComponent* KidAncestor =
                FAncestorRoot && !Kid->Name().empty() ? FAncestorRoot->FindComponent(Kid->Name()) : nullptr;
            if (KidAncestor)
            {
                // An inherited object without differences is left to the ancestor.
                TTreeOutput Child;
                {
                    TRedirect To(*this, Child);
                    WriteComponent(*Kid, KidAncestor, Depth + 1);
                }
                if (!Child.Root.Properties.empty() || !Child.Root.Children.empty()) FOut->Object(Child.Root);
            }
            else
                WriteComponent(*Kid, nullptr, Depth + 1);
            if (!Kid->Name().empty()) KeptAfter(Kid->Name());
        }
        for (std::size_t I = 0; I < Done.size(); ++I)
            if (!Done[I]) FOut->Object(S->Children[I].Object);
        FOut->EndObject();
    }

    std::vector<TFormProperty> Collect(TComponent& C, bool All)
    {
        TTreeOutput List;
        TRedirect To(*this, List);
        Properties(C, All);
        return std::move(List.Properties);
    }

    // With an ancestor: what differs from it, each property that differs written whatever its default.
    void Differences(TComponent& C, TComponent& Ancestor)
    {
        const std::vector<TFormProperty> All = Collect(C, true);
        const std::vector<TFormProperty> Stored = Collect(C, false);
        const std::vector<TFormProperty> Theirs = Collect(Ancestor, false);
        for (const TFormProperty& P : All)
        {
            const TFormProperty* A = FindProperty(Theirs, P.Name);
            if (A ? !SameValues(A->Values, P.Values) : FindProperty(Stored, P.Name) != nullptr)
                FOut->Property(P);
        }
    }

    using TSlot = std::function<void(const std::string& Name, bool Written)>;

    // The properties of a component in the writer's order, kept ones in their place. All: every published
    // property whatever its default (for comparing with an ancestor).
    void Properties(TComponent& C, bool All)
    {
        const TStreamedData* S = C.Streamed();
        if (S && S->AsRead)
        {
            for (const auto& K : S->Properties)
                FOut->Property(K.Property);
            return;
        }
        // Without kept properties there is nothing to place: no call a property.
        if (!S || S->Properties.empty())
        {
            WriteProperties(C, "", All, nullptr);
            return;
        }
        std::vector<bool> Done(S->Properties.size(), false);
        // After the property Name (written or not): a kept property in its own place when the model wrote
        // nothing there, then the ones that followed it in the file.
        const TSlot Slot = [&](const std::string& Name, bool Written)
        {
            for (int Own = 1; Own >= 0; --Own)
                for (std::size_t I = 0; I < Done.size(); ++I)
                {
                    const auto& K = S->Properties[I];
                    if (Done[I] || !SameText(K.After, Name) || SameText(K.Property.Name, Name) != (Own == 1))
                        continue;
                    Done[I] = true;
                    if (!(Own && Written)) FOut->Property(K.Property);
                }
        };
        Slot("", false);
        WriteProperties(C, "", All, &Slot);
        for (std::size_t I = 0; I < Done.size(); ++I)
            if (!Done[I]) FOut->Property(S->Properties[I].Property);
    }

    void WriteProperties(TPersistent& Object, const std::string& Prefix, bool All, const TSlot* Slot)
    {
        std::string Buffer; // a name with a prefix or suffix, made only for what is written or placed
        auto NameOf = [&](const TPropInfo& P) -> const std::string&
        {
            if (Prefix.empty() && P.Kind != TPropKind::pkStrings) return P.Name;
            Buffer.assign(Prefix).append(P.Name);
            if (P.Kind == TPropKind::pkStrings) Buffer += ".Strings";
            return Buffer;
        };
        for (const TPropInfo& P : Object.Properties())
        {
            if (P.Kind == TPropKind::pkObject)
            {
                if (P.StoredFn && !P.StoredFn(Object)) continue;
                WriteProperties(P.GetObject(Object), Prefix + P.Name + ".", All, Slot);
                continue;
            }
            // An ordinal is read once, for the check and for writing it.
            std::int64_t Ordinal = 0;
            bool Stored = !P.StoredFn || P.StoredFn(Object);
            if (Stored && P.HasOrdinal())
            {
                Ordinal = P.GetOrdinal(Object);
                Stored = All || P.OrdinalStored(Ordinal);
            }
            else if (Stored && !All)
                Stored = P.IsStored(Object);
            if (Stored && P.Kind == TPropKind::pkComponent)
            {
                TComponent* Target = P.GetComponent(Object);
                Stored = Target && !Target->Name().empty();
            }
            if (Stored && P.Kind == TPropKind::pkEvent) Stored = !P.GetMethodName(Object).empty();
            if (!Stored && !Slot) continue;
            const std::string& Name = NameOf(P);
            if (Stored)
            {
                FOut->BeginProperty(Name);
                FWriter.FInProperty = true;
                FWriter.FOpen.clear();
                WriteValue(Object, P, Ordinal);
                FWriter.FInProperty = false;
                FOut->EndProperty();
            }
            if (Slot) (*Slot)(Name, Stored);
        }
        FWriter.FPrefix = Prefix;
        FWriter.FDefining = true;
        FWriter.FOnSlot = Slot;
        Object.DefineProperties(FWriter);
        FWriter.FPrefix.clear();
        FWriter.FDefining = false;
        FWriter.FOnSlot = nullptr;
    }

    void WriteSet(TEnumNames Names, std::int64_t Mask)
    {
        FWriter.Value();
        FOut->SetBegin();
        for (std::size_t I = 0; I < Names.size() && I < 64; ++I)
            if (Mask & (std::int64_t(1) << I)) FOut->SetElement(Names[I]);
        FOut->SetEnd();
    }

    void WriteReference(const TComponent& Target)
    {
        if (&Target == &FRoot || Target.Owner() == &FRoot || !Target.Owner())
            FWriter.WriteIdent(Target.Name());
        else
            FWriter.WriteIdent(Target.Owner()->Name() + "." + Target.Name());
    }

    void WriteValue(TPersistent& Object, const TPropInfo& P, std::int64_t Ordinal)
    {
        switch (P.Kind)
        {
        case TPropKind::pkObject:
            return;
        case TPropKind::pkComponent:
            WriteReference(*P.GetComponent(Object));
            return;
        case TPropKind::pkString:
            if (const std::string* Value = P.StringRef(Object))
                FWriter.WriteString(*Value);
            else
                FWriter.WriteString(P.GetString(Object));
            return;
        case TPropKind::pkInteger:
            if (P.IntToIdent && P.IntToIdent(Ordinal, FIdent))
                FWriter.WriteIdent(FIdent);
            else
                FWriter.WriteInteger(Ordinal);
            return;
        case TPropKind::pkBoolean:
            FWriter.WriteBoolean(Ordinal != 0);
            return;
        case TPropKind::pkFloat:
            FWriter.WriteFloat(P.GetFloat(Object));
            return;
        case TPropKind::pkEnum:
            if (Ordinal >= 0 && static_cast<std::uint64_t>(Ordinal) < P.EnumNames.size())
                FWriter.WriteIdent(P.EnumNames[static_cast<std::size_t>(Ordinal)]);
            else
                FWriter.WriteIdent(EnumName(P.EnumNames, Ordinal));
            return;
        case TPropKind::pkSet:
            WriteSet(P.EnumNames, Ordinal);
            return;
        case TPropKind::pkStrings:
        {
            TStringList& List = P.GetStrings(Object);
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
    TComponent* FAncestorRoot = nullptr; // the root's ancestor form: differences are written
    TFormOutput* FOut;
    TWriter FWriter;
    std::string FIdent; // one buffer for integers' names
};

std::string StreamedClassName(const TComponent& Component)
{
    const TStreamedData* S = Component.Streamed();
    return S && !S->ClassName.empty() ? S->ClassName : Component.ClassName();
}

TFormObject WriteComponentTree(TComponent& Root)
{
    TTreeOutput Tree;
    TFormWriter(Root, Tree).Write();
    return std::move(Tree.Root);
}

std::string WriteComponentText(TComponent& Root)
{
    std::string Out;
    TFormWriter(Root, *TextOutput(Out)).Write();
    return Out;
}

std::string WriteComponentBinary(TComponent& Root)
{
    std::string Out;
    TFormWriter(Root, *BinaryOutput(Out)).Write();
    return Out;
}

std::string WriteComponent(TComponent& Root)
{
    const TStreamedData* S = Root.Streamed();
    return S && S->Format == TFormFormat::ffBinary ? WriteComponentBinary(Root) : WriteComponentText(Root);
}

} // namespace rtl
