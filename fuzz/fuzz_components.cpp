// Builds a form in code from the input's choices: components of every registered class, each published
// property set to a hostile value (";", quotes, control characters, NUL, invalid UTF-8, extreme and
// non-finite numbers, long strings), rules and expressions for TKorvane, lists, collections and binary
// data for the sample classes. Then writes it, through SaveFormFile and LoadFormFile for some inputs,
// reads it back and compares every property. The writer may refuse a value it cannot store (an
// rtl::Exception); what it writes must read back as it was set.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/platform/components/StreamingFixtures.h"
#include <korvane/package/Package.h>
#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/components/TextEncoding_p.h>
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Graphics.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/validation/Korvane.h>
#include <korvane/validation/RuleText.h>

namespace
{

[[noreturn]] void Fail(const std::string& What, const std::string& Written)
{
    std::fprintf(stderr, "fuzz_components: %s\n%s\n", What.c_str(), Written.c_str());
    std::abort();
}

const char* const Classes[] = {"TEdit",     "TMaskEdit",  "TMemo",        "TRichEdit",  "TSpinEdit",
                               "TComboBox", "TCheckBox",  "TRadioButton", "TButton",    "TBitBtn",
                               "TLabel",    "TGroupBox",  "TRadioGroup",  "TSplitter",  "TPanel",
                               "TListBox",  "TPopupMenu", "TMainMenu",    "TMenuItem",  "TActionList",
                               "TAction",   "TKorvane",   "TSample",      "TSampleBox", "TFrame"};

std::string RawHostileText(FuzzedDataProvider& In);

// Strings are UTF-8 inside: the raw bytes made valid as the form reader makes a file's bytes valid.
std::string HostileText(FuzzedDataProvider& In)
{
    std::string Text;
    rtl::streaming::AppendFileBytes(Text, RawHostileText(In));
    return Text;
}

std::string RawHostileText(FuzzedDataProvider& In)
{
    static const char* const Pieces[] = {
        ";", "'", "''",  "\"",     "#13",      "#",        "\r\n", "\n", "\t",     "+", "(", ")",
        "<", ">", "end", "object", "\xC3\xA9", "\xFF\xFE", "\x7F", " ",  "%s%d%%", "{", "}", "$1F"};
    switch (In.ConsumeIntegralInRange(0, 5))
    {
    case 0:
        return In.ConsumeRandomLengthString(64);
    case 1:
        return std::string(In.ConsumeIntegralInRange<std::size_t>(0, 70'000), In.ConsumeIntegral<char>());
    case 2:
        return std::string(1, '\0') + In.ConsumeRandomLengthString(8);
    default:
    {
        std::string Text;
        for (int N = In.ConsumeIntegralInRange(1, 8); N > 0; --N)
            Text += Pieces[In.ConsumeIntegralInRange<std::size_t>(0, std::size(Pieces) - 1)];
        return Text;
    }
    }
}

std::int64_t HostileInteger(FuzzedDataProvider& In)
{
    static const std::int64_t Values[] = {0,
                                          -1,
                                          1,
                                          std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max(),
                                          -2147483647,
                                          65535,
                                          -32768};
    if (In.ConsumeBool()) return Values[In.ConsumeIntegralInRange<std::size_t>(0, std::size(Values) - 1)];
    return In.ConsumeIntegral<std::int32_t>();
}

double HostileFloat(FuzzedDataProvider& In)
{
    static const double Values[] = {0.0,
                                    -0.0,
                                    0.1,
                                    1.0 / 3,
                                    1e-300,
                                    5e-324,
                                    std::numeric_limits<double>::max(),
                                    -std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::min(),
                                    1e15,
                                    123456789012345678.0,
                                    std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN()};
    if (In.ConsumeBool()) return Values[In.ConsumeIntegralInRange<std::size_t>(0, std::size(Values) - 1)];
    double Raw = 0;
    const std::string Bytes = In.ConsumeBytesAsString(sizeof Raw);
    std::memcpy(&Raw, Bytes.data(), Bytes.size());
    return Raw;
}

// KORVANE_FUZZ_VERBOSE=1 prints the rule lines made, to judge a finding.
const bool Verbose = std::getenv("KORVANE_FUZZ_VERBOSE") != nullptr;

bool IsGeometry(const std::string& Name)
{
    for (const char* G : {"Left", "Top", "Width", "Height", "ClientWidth", "ClientHeight", "BorderWidth"})
        if (Name == G) return true;
    return false;
}

// Sets the published properties of Instance the input chooses; a setter may refuse with an
// rtl::Exception.
void Fill(FuzzedDataProvider& In, rtl::TPersistent& Instance, const std::vector<rtl::TComponent*>& Made,
          int Depth)
{
    for (const rtl::TPropInfo& P : Instance.Properties())
    {
        if (In.remaining_bytes() == 0) return;
        if (!In.ConsumeBool()) continue;
        try
        {
            switch (P.Kind)
            {
            case rtl::TPropKind::pkString:
                P.SetString(Instance, HostileText(In));
                break;
            case rtl::TPropKind::pkInteger:
                // Geometry stays within a screen's reach, sizes not negative: the layout's sums of extreme
                // positions overflow, and aligned controls of negative height change places on every
                // reading, which are matters of the layout's own.
                if (IsGeometry(P.Name))
                    P.SetOrdinal(
                        Instance,
                        In.ConsumeIntegralInRange(
                            P.Name.ends_with("Width") || P.Name.ends_with("Height") ? 0 : -100'000, 100'000));
                else
                    P.SetOrdinal(Instance, HostileInteger(In));
                break;
            case rtl::TPropKind::pkBoolean:
                P.SetOrdinal(Instance, In.ConsumeBool());
                break;
            case rtl::TPropKind::pkFloat:
                P.SetFloat(Instance, HostileFloat(In));
                break;
            case rtl::TPropKind::pkEnum:
                P.SetOrdinal(Instance, In.ConsumeIntegralInRange<std::int64_t>(
                                           0, static_cast<std::int64_t>(P.EnumNames.size()) - 1));
                break;
            case rtl::TPropKind::pkSet:
                P.SetOrdinal(Instance, In.ConsumeIntegral<std::uint32_t>() &
                                           ((std::int64_t{1} << P.EnumNames.size()) - 1));
                break;
            case rtl::TPropKind::pkStrings:
                for (int N = In.ConsumeIntegralInRange(0, 4); N > 0; --N)
                    P.GetStrings(Instance).Add(HostileText(In));
                break;
            case rtl::TPropKind::pkComponent:
                // Another component: a reference to itself (a form as its own active control) is nonsense.
                if (rtl::TComponent* Target =
                        Made[In.ConsumeIntegralInRange<std::size_t>(0, Made.size() - 1)];
                    Target != &Instance)
                    P.SetComponent(Instance, Target);
                break;
            case rtl::TPropKind::pkObject:
            {
                rtl::TPersistent& Object = P.GetObject(Instance);
                if (auto* Bitmap = dynamic_cast<rtl::TBitmap*>(&Object))
                    Bitmap->SetData(In.ConsumeRandomLengthString(256));
                else if (Depth < 3)
                    Fill(In, Object, Made, Depth + 1);
                break;
            }
            case rtl::TPropKind::pkEvent:
                break;
            }
        }
        catch (const rtl::Exception&)
        {
        }
    }
}

void AddRules(FuzzedDataProvider& In, korvane::TKorvane& Validator)
{
    Validator.SetExpression(HostileText(In));
    Validator.SetExpressionMessage(HostileText(In));
    for (int N = In.ConsumeIntegralInRange(0, 4); N > 0; --N)
    {
        // The fields of a rule line, each hostile but for ";", which no field may hold.
        std::string Line;
        for (int Field = In.ConsumeIntegralInRange(0, 14); Field > 0; --Field)
        {
            std::string Text = In.ConsumeBool() ? std::to_string(HostileInteger(In) % 8) : HostileText(In);
            std::erase(Text, ';');
            Line += Text + ";";
        }
        if (Verbose) std::fprintf(stderr, "rule line [%s]\n", Line.c_str());
        try
        {
            Validator.GetValidationList()->Add(korvane::ReadCompData(Line));
        }
        catch (const rtl::Exception&)
        {
        }
    }
}

void AddSampleData(FuzzedDataProvider& In, rtl::test::TSample& Sample)
{
    for (int N = In.ConsumeIntegralInRange(0, 3); N > 0; --N)
        Sample.Rules.push_back(HostileText(In));
    for (int N = In.ConsumeIntegralInRange(0, 3); N > 0; --N)
        Sample.Entries.emplace_back(HostileText(In), static_cast<int>(HostileInteger(In)));
    Sample.Data = In.ConsumeRandomLengthString(300);
}

template <class T> T* Last(const std::vector<rtl::TComponent*>& Made)
{
    for (auto It = Made.rbegin(); It != Made.rend(); ++It)
        if (auto* Found = dynamic_cast<T*>(*It)) return Found;
    return nullptr;
}

std::unique_ptr<rtl::TForm> Build(FuzzedDataProvider& In)
{
    auto Root = std::make_unique<rtl::TForm>(nullptr);
    Root->SetName("Form1");
    std::vector<rtl::TComponent*> Made{Root.get()};
    Fill(In, *Root, Made, 0);
    Root->SetName("Form1"); // Name is published too
    // A form read as visible is shown and focuses its first control; one built in code is designed, not
    // shown.
    Root->SetVisible(false);
    for (int Count = In.ConsumeIntegralInRange(0, 10); Count > 0 && In.remaining_bytes() > 0; --Count)
    {
        const char* Class = Classes[In.ConsumeIntegralInRange<std::size_t>(0, std::size(Classes) - 1)];
        rtl::TComponent* C = rtl::CreateComponent(Class, Root.get());
        const std::string Name = "C" + std::to_string(Made.size());
        C->SetName(Name);
        if (auto* Control = dynamic_cast<rtl::TControl*>(C))
        {
            rtl::TWinControl* Parent = Root.get();
            for (rtl::TComponent* Other : Made)
                if (auto* Win = dynamic_cast<rtl::TWinControl*>(Other); Win && In.ConsumeBool()) Parent = Win;
            try
            {
                Control->SetParent(Parent);
            }
            catch (const rtl::Exception&)
            {
            }
        }
        // Menu items and actions are written with their menu or list, as the classic writer does: one
        // outside any is not part of the form's text.
        if (auto* Item = dynamic_cast<rtl::TMenuItem*>(C))
        {
            if (rtl::TMenu* Menu = Last<rtl::TMenu>(Made))
                Menu->Items().Add(Item);
            else
            {
                delete C;
                continue;
            }
        }
        if (auto* Action = dynamic_cast<rtl::TAction*>(C))
        {
            if (rtl::TActionList* List = Last<rtl::TActionList>(Made))
                Action->SetActionList(List);
            else
            {
                delete C;
                continue;
            }
        }
        Fill(In, *C, Made, 0);
        C->SetName(Name);
        if (auto* Validator = dynamic_cast<korvane::TKorvane*>(C)) AddRules(In, *Validator);
        if (auto* Sample = dynamic_cast<rtl::test::TSample*>(C)) AddSampleData(In, *Sample);
        Made.push_back(C);
    }
    return Root;
}

bool SameFloat(double A, double B)
{
    return std::memcmp(&A, &B, sizeof A) == 0 || (std::isnan(A) && std::isnan(B));
}

// Every published value of Read equals that of Made, objects and lists included.
void Compare(rtl::TPersistent& Made, rtl::TPersistent& Read, const std::string& Where,
             const std::string& Written)
{
    for (const rtl::TPropInfo& P : Made.Properties())
    {
        const std::string Name = Where + "." + P.Name;
        // What the classic writer leaves out (a value at its declared default, an empty string, a font
        // taken from the parent) reads back as the component starts: a child's font starts as its
        // parent's, so fpDefault or an empty name set under another font reads back as the parent's.
        // Only what is written must read back.
        if (!P.IsStored(Made)) continue;
        // Aligned controls are placed again by the layout as they read (a group box's caption height
        // follows its font), so positions and sizes are left to the writings' comparison.
        if (IsGeometry(P.Name)) continue;
        switch (P.Kind)
        {
        case rtl::TPropKind::pkString:
            if (P.GetString(Made) != P.GetString(Read))
                Fail(Name + " reads back changed: [" + P.GetString(Made) + "] read as [" + P.GetString(Read) +
                         "]",
                     Written);
            break;
        case rtl::TPropKind::pkInteger:
        case rtl::TPropKind::pkBoolean:
        case rtl::TPropKind::pkEnum:
        case rtl::TPropKind::pkSet:
            if (P.GetOrdinal(Made) != P.GetOrdinal(Read))
                Fail(Name + " reads back changed: " + std::to_string(P.GetOrdinal(Made)) + " read as " +
                         std::to_string(P.GetOrdinal(Read)),
                     Written);
            break;
        case rtl::TPropKind::pkFloat:
            if (!SameFloat(P.GetFloat(Made), P.GetFloat(Read))) Fail(Name + " reads back changed", Written);
            break;
        case rtl::TPropKind::pkStrings:
            if (P.GetStrings(Made).Text() != P.GetStrings(Read).Text())
                Fail(Name + " reads back changed", Written);
            break;
        case rtl::TPropKind::pkComponent:
        {
            rtl::TComponent* A = P.GetComponent(Made);
            rtl::TComponent* B = P.GetComponent(Read);
            if ((A == nullptr) != (B == nullptr) || (A && A->Name() != B->Name()))
                Fail(Name + " refers to another component: " + (A ? A->Name() : "nil") + " read as " +
                         (B ? B->Name() : "nil"),
                     Written);
            break;
        }
        case rtl::TPropKind::pkObject:
        {
            rtl::TPersistent& A = P.GetObject(Made);
            rtl::TPersistent& B = P.GetObject(Read);
            if (auto* Bitmap = dynamic_cast<rtl::TBitmap*>(&A))
            {
                if (Bitmap->Data() != dynamic_cast<rtl::TBitmap&>(B).Data())
                    Fail(Name + " data changed", Written);
            }
            else
                Compare(A, B, Name, Written);
            break;
        }
        case rtl::TPropKind::pkEvent:
            break;
        }
    }
}

void CompareForms(rtl::TForm& Made, rtl::TComponent& Read, const std::string& Written)
{
    Compare(Made, Read, "Form1", Written);
    if (Read.ComponentCount() != Made.ComponentCount())
    {
        std::string Names;
        for (int I = 0; I < Made.ComponentCount(); ++I)
            Names += Made.Components(I)->Name() + ":" + Made.Components(I)->ClassType().Name + " ";
        Fail("the component count differs; made " + Names, Written);
    }
    for (int I = 0; I < Made.ComponentCount(); ++I)
    {
        rtl::TComponent* A = Made.Components(I);
        rtl::TComponent* B = Read.FindComponent(A->Name());
        if (!B || B->ClassType().Name != A->ClassType().Name) Fail(A->Name() + " did not read back", Written);
        Compare(*A, *B, A->Name(), Written);
        if (auto* Validator = dynamic_cast<korvane::TKorvane*>(A))
        {
            auto& Again = dynamic_cast<korvane::TKorvane&>(*B);
            const auto& Rules = *Validator->GetValidationList();
            const auto& RulesAgain = *Again.GetValidationList();
            if (Rules.Count() != RulesAgain.Count()) Fail(A->Name() + " rule count differs", Written);
            for (int R = 0; R < Rules.Count(); ++R)
                if (!(*Rules[R] == *RulesAgain[R])) Fail(A->Name() + " rule differs", Written);
        }
        if (auto* Sample = dynamic_cast<rtl::test::TSample*>(A))
        {
            auto& Again = dynamic_cast<rtl::test::TSample&>(*B);
            if (Sample->Rules != Again.Rules || Sample->Entries != Again.Entries ||
                Sample->Data != Again.Data)
                Fail(A->Name() + " stream properties differ", Written);
        }
    }
}

// Plain characters, so that the exit handler never meets a destroyed string.
char ScratchFolder[256] = "";

void RemoveScratch()
{
    ::unlink((std::string(ScratchFolder) + "/form.dfm").c_str());
    ::rmdir(ScratchFolder);
}

std::string ScratchFile()
{
    if (!ScratchFolder[0])
    {
        std::snprintf(ScratchFolder, sizeof ScratchFolder, "%s/korvane-fuzz-XXXXXX",
                      access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        if (!mkdtemp(ScratchFolder)) Fail("cannot make a scratch folder", "");
        std::atexit(RemoveScratch);
    }
    return std::string(ScratchFolder) + "/form.dfm";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    static const bool Registered =
        (rtl::test::RegisterSampleClasses(), korvane::RegisterPackageClasses(), true);
    (void)Registered;
    FuzzedDataProvider In(Data, Size);
    const bool ThroughFile = In.ConsumeIntegral<std::uint8_t>() < 32;
    std::unique_ptr<rtl::TForm> Made = Build(In);

    std::string Written;
    try
    {
        Written = rtl::WriteComponentText(*Made);
    }
    catch (const rtl::EWriteError&)
    {
        return 0; // a value the format cannot hold, refused
    }
    rtl::TReadOptions Options;
    Options.OnUnknownMethod = [](const std::string&) { return true; };
    std::unique_ptr<rtl::TComponent> Read;
    try
    {
        if (ThroughFile)
        {
            rtl::SaveFormFile(ScratchFile(), *Made);
            Read = rtl::LoadFormFile(ScratchFile(), Options);
        }
        else
            Read = rtl::ReadComponentText(Written, Options);
    }
    catch (const std::exception& E)
    {
        Fail(std::string("reading back: ") + E.what(), Written);
    }
    CompareForms(*Made, *Read, Written);
    // The reading may gain what the writer left out (a font pitch from the parent), so it is the
    // second writing that must read back and write the same.
    const std::string Second = rtl::WriteComponentText(*Read);
    try
    {
        if (const std::string Third = rtl::WriteComponentText(*rtl::ReadComponentText(Second, Options));
            Third != Second)
            Fail("the third writing differs", Second + "\n----\n" + Third);
    }
    catch (const rtl::Exception& E)
    {
        Fail(std::string("reading the second writing: ") + E.what(), Second);
    }
    return 0;
}
