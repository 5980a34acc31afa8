#include "platform/components/Streaming.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/components/Properties.h"
#include "platform/components/StreamingDetail.h"
#include "platform/components/TextScanner.h"
#include "platform/runtime/SysUtils.h"

namespace rtl
{

using namespace streaming;

class TFormWriter
{
  public:
    explicit TFormWriter(TComponent& Root)
    {
        FWriter.FOut = &FOut;
        FWriter.FRoot = &Root;
    }

    std::string Write(TComponent& Root)
    {
        WriteComponent(Root, Root, 0);
        return std::move(FOut);
    }

  private:
    void WriteComponent(TComponent& Component, TComponent& Root, int Depth)
    {
        if (Depth > MaxObjectDepth) throw EWriteError("Components nested too deeply");
        FOut.append(static_cast<std::size_t>(2 * Depth), ' ');
        FOut += "object ";
        if (!Component.Name().empty()) FOut += Component.Name() + ": ";
        FOut += Component.ClassName() + "\n";
        WriteProperties(Component, "", 2 * Depth + 2);
        Component.GetChildren([&](TComponent* Child) { WriteComponent(*Child, Root, Depth + 1); }, &Root);
        FOut.append(static_cast<std::size_t>(2 * Depth), ' ');
        FOut += "end\n";
    }

    void BeginProperty(const std::string& Name, int Indent)
    {
        FOut.append(static_cast<std::size_t>(Indent), ' ');
        FOut += Name + " = ";
        FWriter.FIndent = Indent;
        FWriter.FValues = 0;
        FWriter.FListDepth = 0;
    }

    static std::vector<std::string> SetNames(TEnumNames Names, std::int64_t Mask)
    {
        std::vector<std::string> Out;
        for (std::size_t I = 0; I < Names.size() && I < 64; ++I)
            if (Mask & (std::int64_t(1) << I)) Out.emplace_back(Names[I]);
        return Out;
    }

    std::string ReferenceName(const TComponent& Target) const
    {
        const TComponent* Root = FWriter.FRoot;
        if (&Target == Root || Target.Owner() == Root || !Target.Owner()) return Target.Name();
        return Target.Owner()->Name() + "." + Target.Name();
    }

    void WriteProperties(TPersistent& Object, const std::string& Prefix, int Indent)
    {
        for (const TPropInfo& P : Object.Properties())
        {
            if (!P.IsStored(Object)) continue;
            const std::string Name = Prefix + P.Name;
            switch (P.Kind)
            {
            case TPropKind::pkObject:
                WriteProperties(P.GetObject(Object), Name + ".", Indent);
                continue;
            case TPropKind::pkComponent:
            {
                TComponent* Target = P.GetComponent(Object);
                if (!Target || Target->Name().empty()) continue;
                BeginProperty(Name, Indent);
                FWriter.WriteIdent(ReferenceName(*Target));
                break;
            }
            case TPropKind::pkString:
                BeginProperty(Name, Indent);
                FWriter.WriteString(P.GetString(Object));
                break;
            case TPropKind::pkInteger:
            {
                BeginProperty(Name, Indent);
                std::string Ident;
                if (P.IntToIdent && P.IntToIdent(P.GetOrdinal(Object), Ident))
                    FWriter.WriteIdent(Ident);
                else
                    FWriter.WriteInteger(P.GetOrdinal(Object));
                break;
            }
            case TPropKind::pkBoolean:
                BeginProperty(Name, Indent);
                FWriter.WriteBoolean(P.GetOrdinal(Object) != 0);
                break;
            case TPropKind::pkFloat:
                BeginProperty(Name, Indent);
                FWriter.WriteFloat(P.GetFloat(Object));
                break;
            case TPropKind::pkEnum:
                BeginProperty(Name, Indent);
                FWriter.WriteIdent(EnumName(P.EnumNames, P.GetOrdinal(Object)));
                break;
            case TPropKind::pkSet:
                BeginProperty(Name, Indent);
                FWriter.WriteSet(SetNames(P.EnumNames, P.GetOrdinal(Object)));
                break;
            case TPropKind::pkStrings:
            {
                TStringList& List = P.GetStrings(Object);
                BeginProperty(Name + ".Strings", Indent);
                FWriter.WriteListBegin();
                for (int I = 0; I < List.Count(); ++I)
                    FWriter.WriteString(List[I]);
                FWriter.WriteListEnd();
                break;
            }
            case TPropKind::pkEvent:
                BeginProperty(Name, Indent);
                FWriter.WriteIdent(P.GetMethodName(Object));
                break;
            }
            FOut += '\n';
        }
        FWriter.FIndent = Indent;
        FWriter.FPrefix = Prefix;
        Object.DefineProperties(FWriter);
        FWriter.FPrefix.clear();
    }

    std::string FOut;
    TWriter FWriter;
};

std::string WriteComponentText(TComponent& Root)
{
    TFormWriter Writer(Root);
    return Writer.Write(Root);
}

} // namespace rtl
