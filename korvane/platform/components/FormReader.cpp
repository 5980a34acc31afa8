// The component reader: a form tree applied to components, the root first, then each property in file
// order, then each child; references resolved once everything is read, then Loaded.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/components/Streaming_p.h>
#include <korvane/platform/components/TextEncoding_p.h>
#include <korvane/platform/runtime/SysUtils.h>

#include <sys/mman.h>
#include <unistd.h>

namespace rtl
{

using namespace streaming;

namespace
{
// Nothing registered is nearly always a program that forgot the registration call.
std::string ClassNotFound(const std::string& ClassName)
{
    std::string Message = "Class " + ClassName + " not found";
    if (!AnyClassRegistered())
        Message += " (call korvane::RegisterPackageClasses() or rtl::RegisterPlatformClasses() before "
                   "reading forms)";
    return Message;
}

// Layout off on this thread while a read that never shows its form calls Loaded; put back as it was.
struct TLayoutOff
{
    static inline thread_local bool On = false;
    const bool Was = On;
    explicit TLayoutOff(bool Off) { On = On || Off; }
    ~TLayoutOff() { On = Was; }
    TLayoutOff(const TLayoutOff&) = delete;
    TLayoutOff& operator=(const TLayoutOff&) = delete;
};
} // namespace

namespace
{
// The roots read so far, each with the thread that read it: a reference into another form
// (dmShared.Images) is resolved once a root of that name is loaded, as the classic reader's global fixup
// does, among the forms of one thread (each thread's forms are its own).
struct TLoadedRoot
{
    TComponent* Root;
    std::thread::id Thread;
    bool Pending; // it holds references into forms not loaded yet
};
std::mutex& LoadedLock()
{
    static auto* Lock = new std::mutex; // roots may go after static destruction
    return *Lock;
}
std::vector<TLoadedRoot>& LoadedRoots()
{
    static auto* Roots = new std::vector<TLoadedRoot>;
    return *Roots;
}

TComponent* FindLoadedRoot(std::string_view Name)
{
    const std::lock_guard<std::mutex> Hold(LoadedLock());
    for (const TLoadedRoot& L : LoadedRoots())
        if (L.Thread == std::this_thread::get_id() && SameText(L.Root->Name(), Name)) return L.Root;
    return nullptr;
}

// Each kept reference of Root and of what it owns into the form Into resolved where Into has the
// component; true while any into a form not loaded is left.
bool ResolvePendingInto(TComponent& C, TComponent& Into)
{
    bool Left = false;
    if (TStreamedData* S = C.Streamed())
        for (const TStreamedData::TKeptProperty& K : S->Properties)
        {
            const auto& V = K.Property.Values;
            if (V.size() != 1 || V[0].Type != TValueType::vaIdent) continue;
            const std::string& Name = V[0].Text;
            const std::size_t Dot = Name.find('.');
            const TPropInfo* Prop = C.Properties().Find(K.Property.Name);
            if (Dot == std::string::npos || !Prop || Prop->Kind != TPropKind::pkComponent ||
                Prop->GetComponent(C))
                continue;
            if (!SameText(std::string_view(Name).substr(0, Dot), Into.Name()))
                Left = true;
            else if (TComponent* Target = Into.FindComponent(std::string_view(Name).substr(Dot + 1)))
                try
                {
                    Prop->SetComponent(C, Target);
                }
                catch (const std::exception&)
                {
                    Left = true; // the other form's read stands: this one is left as it was
                }
        }
    for (int I = 0; I < C.ComponentCount(); ++I)
        Left = ResolvePendingInto(*C.Components(I), Into) || Left;
    return Left;
}

// A root read: among the loaded ones while it lives, and the references of the others into it resolved.
void LoadedGlobally(TComponent& Root, bool Pending)
{
    TStreamedData& S = Root.EnsureStreamed();
    std::vector<TComponent*> Waiting;
    {
        const std::lock_guard<std::mutex> Hold(LoadedLock());
        TStreamedData::TRare& R = S.EnsureRare();
        if (!R.Global)
        {
            LoadedRoots().push_back({&Root, std::this_thread::get_id(), false});
            R.Global = std::shared_ptr<void>(static_cast<void*>(&Root),
                                             [](void* Gone)
                                             {
                                                 const std::lock_guard<std::mutex> Gate(LoadedLock());
                                                 std::erase_if(LoadedRoots(), [&](const TLoadedRoot& L)
                                                               { return L.Root == Gone; });
                                             });
        }
        for (TLoadedRoot& L : LoadedRoots())
        {
            if (L.Root == &Root && Pending) L.Pending = true;
            if (L.Root != &Root && L.Pending && L.Thread == std::this_thread::get_id())
                Waiting.push_back(L.Root);
        }
    }
    if (Root.Name().empty()) return;
    for (TComponent* Other : Waiting)
        if (!ResolvePendingInto(*Other, Root))
        {
            const std::lock_guard<std::mutex> Hold(LoadedLock());
            for (TLoadedRoot& L : LoadedRoots())
                if (L.Root == Other) L.Pending = false;
        }
}
} // namespace

std::string TKeptReport::Message() const
{
    TPlacer Placer{FileName, false};
    return Placer.Where(Path, Line) + ": " + What + " kept as read";
}

class TFormReader : public TFormSink
{
  public:
    explicit TFormReader(const TReadOptions& Options) : FOptions(Options)
    {
        FPlacer.FileName = Options.FileName;
        FReader.FKeepUnknown = Options.KeepUnknown;
        if (Options.KeepUnknown)
            FReader.FOnKept = [this](int Line, const std::string& What) { Kept(PropPath(), Line, What); };
    }

    // Reads a form as it is parsed, into Root or into a new root made at its header when Root is null;
    // returns the root. On error nothing made here is left.
    TComponent* Read(std::string_view Data, TComponent* SuppliedRoot,
                     const std::shared_ptr<std::string>& Owned = nullptr)
    {
        FBinary = FPlacer.Offsets = IsBinaryForm(Data);
        Remember(Data, SuppliedRoot, Owned);
        if (Owned && !FOptions.KeepUnknown && !FBinary && Owned->size() >= ReleaseFrom)
            FRelease = Owned.get();
        return Guarded(SuppliedRoot, [&] { ParseForm(Data, FOptions.FileName, *this, FOptions.CodePage); });
    }

    // Applies the layers, ancestor forms first and the form itself last, each used up as it is applied.
    TComponent* Read(const std::vector<TFormObject*>& Layers, TComponent* SuppliedRoot, bool Binary,
                     std::string_view Data = {}, std::shared_ptr<const std::string> Owned = nullptr)
    {
        FBinary = FPlacer.Offsets = Binary;
        Remember(Data, SuppliedRoot, std::move(Owned));
        FSingleLayer = Layers.size() == 1;
        return Guarded(SuppliedRoot,
                       [&]
                       {
                           bool Frame = false;
                           for (const TFormObject* Layer : Layers)
                               Frame = Frame || GivesTabOrder(*Layer);
                           CreateRoot(*Layers.back(), Frame);
                           for (std::size_t I = 0; I < Layers.size(); ++I)
                           {
                               FLayer = I;
                               FLastLayer = I + 1 == Layers.size();
                               // A fault in an ancestor form is placed in its own file.
                               FPlacer.FileName = I < FOptions.AncestorNames.size() && !FLastLayer
                                                      ? FOptions.AncestorNames[I]
                                                      : FOptions.FileName;
                               TellForm(*Layers[I], *this);
                           }
                       });
    }

    bool Recorded() const { return FRecorded; }

  private:
    // A lossless read of a text form: each component remembers what it read, the root the file. Only the
    // root's own load counts: what a snippet read into a component since makes is new to the file, and a
    // component that is not a root is never written with the root's file. A buffer handed over (Owned,
    // holding Data) is kept as it is: no second copy of a large file.
    void Remember(std::string_view Data, const TComponent* SuppliedRoot,
                  std::shared_ptr<const std::string> Owned)
    {
        if (!FOptions.KeepUnknown || !FOptions.Rewritable || FBinary || Data.empty() ||
            Data.size() > 0x7FFFFFFFu)
            return; // a top bit of a record's lines marks it kept
        if (SuppliedRoot &&
            (SuppliedRoot->Owner() || (SuppliedRoot->Streamed() && SuppliedRoot->Streamed()->Rare &&
                                       SuppliedRoot->Streamed()->Rare->Source)))
            return;
        FSource = Owned ? std::move(Owned) : std::make_shared<const std::string>(Data);
        const std::size_t Eol = Data.find('\n');
        FCrLf = Eol != std::string_view::npos && Eol > 0 && Data[Eol - 1] == '\r';
    }

    // The component is read in the form itself (not only in an ancestor form): what it reads is recorded.
    // Siblings are ordered as the form itself has them, those only in an ancestor form first.
    void Record(TComponent& C, std::uint32_t Order, const TFormObject& O)
    {
        if (!FSource) return;
        TStreamedData& S = C.EnsureStreamed();
        if (FLastLayer)
        {
            S.Read.reserve(S.Read.size() + O.Properties.size());
            S.ReadOrder = 0x80000000u + Order;
            S.HeaderBegin = O.Begin;
            S.HeaderSize = O.Size;
        }
        else if (!S.WasRead)
            S.ReadOrder = Order;
        S.WasRead = true;
    }

    template <class Fn> TComponent* Guarded(TComponent* SuppliedRoot, Fn&& Apply)
    {
        FSupplied = SuppliedRoot;
        try
        {
            Apply();
            ResolveReferences();
            CallLoaded();
            if (FSource)
            {
                TStreamedData& S = FRoot->EnsureStreamed();
                S.CrLf = FCrLf;
                S.EnsureRare().Source = std::move(FSource);
                FRecorded = true;
            }
            return FRoot;
        }
        catch (...)
        {
            std::exception_ptr Error = std::current_exception();
            // Nothing half-created: a root of our own goes with everything; in a supplied root, what we made.
            if (!SuppliedRoot)
                delete FRoot;
            else
            {
                for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It)
                    delete *It;
                SuppliedRoot->ClearState(csLoading | csReading);
            }
            try
            {
                std::rethrow_exception(Error);
            }
            catch (const EPlacedReadError& E)
            {
                throw EReadError(E); // the place's fields kept
            }
            catch (const TReadFault& F)
            {
                throw EReadError("Error reading form: " + F.Message); // not placed: still one EReadError
            }
        }
    }

    // The parser's events: each object applied as it comes, the root first.
    TTake Object(TFormObject& O, const std::string& Path, int Depth) override
    {
        if (FRelease) ReleaseParsed(O);
        if (Depth > 0) return ApplyChild(O, Path);
        if (!FRoot) CreateRoot(O, GivesTabOrder(O));
        // An inherited form without its ancestor: its own properties are differences, kept as read.
        const bool AsRead = FOptions.KeepUnknown && FSingleLayer && O.Kind != TFormObjectKind::okObject;
        if (AsRead) FRoot->EnsureStreamed().AsRead = true;
        if (O.Kind != TFormObjectKind::okObject && FLastLayer && FOptions.KeepUnknown)
            FRoot->EnsureStreamed().Kind = O.Kind;
        Record(*FRoot, 0, O);
        ApplyProperties(*FRoot, O, Path, AsRead);
        FParents.push_back({FRoot, {}});
        return TTake::tkEach;
    }

    // An object kept as read, with everything in it, after the child before it.
    void Whole(TFormObject& O, int /*Depth*/) override
    {
        TParent& Parent = FParents.back();
        ++Parent.Read;
        Parent.Component->EnsureStreamed().EnsureRare().Children.push_back(
            {std::move(O), Parent.LastChild, !FLastLayer || FFrameRead});
    }

    // Only a lossless read writes parts back from their lines.
    bool WantsLines() const override { return FOptions.KeepUnknown && FOptions.Rewritable; }

    void End(int /*Depth*/) override
    {
        TComponent* Done = FParents.back().Component;
        FParents.pop_back();
        if (!FParents.empty() && !Done->Name().empty()) FParents.back().LastChild = Done->Name();
    }

  private:
    // An ordinary read of a large text file handed over (LoadFormFile): the pages of what is parsed
    // already go back to the system as the read goes on, so that the whole file and the components made
    // from it are not held at once. An object comes with its properties parsed: everything before the
    // line of its last value is behind the scanner, whose lines are counted, as here, at each '\n'.
    // Nothing reads those bytes again (pages given back read as zeros); a margin stays for the scanner's
    // own look back within a value.
    static constexpr std::size_t ReleaseFrom = std::size_t(1) << 20;
    static constexpr std::size_t ReleaseStep = std::size_t(1) << 20;
    static constexpr std::size_t ReleaseMargin = std::size_t(64) << 10;
    void ReleaseParsed(const TFormObject& O)
    {
        int Line = O.Line;
        for (const TFormProperty& P : O.Properties)
        {
            Line = std::max(Line, P.Line);
            for (const TValueItem& V : P.Values)
                Line = std::max(Line, V.Line);
        }
        char* const Base = FRelease->data();
        const std::size_t Size = FRelease->size();
        while (FScanLine < Line)
        {
            const void* Eol = std::memchr(Base + FScanPos, '\n', Size - FScanPos);
            if (!Eol) break;
            FScanPos = static_cast<std::size_t>(static_cast<const char*>(Eol) - Base) + 1;
            ++FScanLine;
        }
#ifdef MADV_DONTNEED
        if (FScanPos < ReleaseMargin) return;
        static const auto Page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto From = (reinterpret_cast<std::uintptr_t>(Base) + FReleased + Page - 1) / Page * Page;
        const auto To = (reinterpret_cast<std::uintptr_t>(Base) + FScanPos - ReleaseMargin) / Page * Page;
        if (To < From + ReleaseStep) return;
        if (::madvise(reinterpret_cast<void*>(From), To - From, MADV_DONTNEED) == 0)
            FReleased = To - reinterpret_cast<std::uintptr_t>(Base);
#endif
    }

    struct TFixup
    {
        TPersistent* Instance;
        const TPropInfo* Prop;
        std::string Name;
        std::string Path;
        int Line;
        TComponent* Component; // the component the property belongs to
        std::string PropName;  // as the file names it
        std::string After;     // the property before it in the file
        int Record;            // its record in what the component read, -1 for none
        std::string FileName;  // of the form (an ancestor's) it was read in
    };

    std::string Where(const std::string& Path, int Line) const
    {
        return FPlacer.Where(Path, Line);
    }

    // Runs Fn and places any fault in it at Path and Line.
    template <class F> void Placed(const std::string& Path, int Line, F&& Fn)
    {
        PlacedAt([&]() -> const std::string& { return Path; }, Line, std::forward<F>(Fn));
    }
    // The same with the path made by PathOf only when there is a fault to place.
    template <class P, class F> void PlacedAt(P&& PathOf, int Line, F&& Fn)
    {
        try
        {
            Fn();
        }
        catch (const EPlacedReadError&)
        {
            throw;
        }
        catch (const TReadFault& Fault)
        {
            FPlacer.Fail(PathOf(), Fault.Line > 0 ? Fault.Line : Line, Fault.Message);
        }
        catch (const std::bad_alloc&)
        {
            throw;
        }
        catch (const std::exception& E)
        {
            // A setter's or stream property's message may quote the whole value.
            FPlacer.Fail(PathOf(), FReader.FItems ? FReader.Line() : Line, ClipQuoted(E.what()));
        }
    }

    // The path of the property being applied: "Form1.Edit1.Text".
    const std::string& PropPath()
    {
        if (!FPathMade && FObjectPath && FPropName)
        {
            FPropPath.assign(*FObjectPath);
            FPropPath += '.';
            FPropPath += *FPropName;
            FPathMade = true;
        }
        return FPropPath;
    }

    void Kept(const std::string& Path, int Line, const std::string& What)
    {
        if (FOptions.OnKept)
            FOptions.OnKept(TKeptReport{FPlacer.FileName, Path, FPlacer.Offsets ? 0 : Line, What});
    }

    static bool GivesTabOrder(const TFormObject& O)
    {
        for (const TFormProperty& P : O.Properties)
            if (SameText(P.Name, "TabOrder")) return true;
        return false;
    }

    // Frame: the root gives a tab order, which a frame has and a form has not.
    void CreateRoot(const TFormObject& O, bool Frame)
    {
        const std::string Path = O.Name.empty() ? O.ClassName : O.Name;
        TComponent* Root = nullptr;
        Placed(Path, O.Line,
               [&]
               {
                   if (FSupplied)
                       Root = FSupplied;
                   else
                   {
                       const TClassInfo* Class = GetClass(O.ClassName);
                       // An application's own frame class is read as a frame, whatever else the
                       // caller would stand in for an unknown root.
                       if (!Class && Frame && (Class = GetClass("TFrame"))) FRootStandIn = true;
                       if (!Class && FOptions.OnUnknownRootClass)
                           Class = FOptions.OnUnknownRootClass(O.ClassName);
                       // An application's own form class (TfrmSignup) derives from TForm: read as one,
                       // its handlers being the application's methods, kept by name and bound to nothing.
                       if (!Class && !FOptions.OnUnknownRootClass && (Class = GetClass("TForm")))
                           FRootStandIn = true;
                       if (!Class) throw TReadFault{ClassNotFound(Clip(O.ClassName)), O.Line};
                       if (!Class->Create)
                           throw TReadFault{"Class " + Clip(O.ClassName) + " cannot be created", O.Line};
                       Root = Class->Create(nullptr);
                   }
                   FRoot = Root;
                   FReader.FRoot = Root;
                   if (FBinary) Root->EnsureStreamed().Format = TFormFormat::ffBinary;
                   Root->SetState(csLoading | csReading);
                   FLoaded.push_back(Root);
                   Root->SetName(O.Name);
                   // Written back with the class its file names.
                   if (O.ClassName != Root->ClassName()) Root->EnsureStreamed().ClassName = O.ClassName;
               });
    }

    void ApplyProperties(TComponent& C, TFormObject& O, const std::string& Path, bool AsRead)
    {
        // The name of the property before, which a kept one is written after (none yet): names in O, not
        // copies.
        static const std::string None;
        const std::string* Anchor = &None;
        FPropIndex = 0;
        for (TFormProperty& P : O.Properties)
        {
            ApplyProperty(C, P, Path, AsRead, Anchor);
            ++FPropIndex;
        }
    }

    // One property: applied to the component, or kept as read (lossless reading), or skipped (the caller
    // says so), or an error.
    void ApplyProperty(TComponent& C, TFormProperty& P, const std::string& ObjectPath, bool AsRead,
                       const std::string*& Anchor)
    {
        // The property's path is made only when something names it (a fault, a report, a reference).
        FObjectPath = &ObjectPath;
        FPathMade = false;
        FReader.FItems = &P.Values;
        FReader.FPos = 0;
        FReader.FMovable = !AsRead; // what a stand-in reads is kept as read as well
        FReader.FPropLine = P.Line;
        FComponent = &C;
        FPropName = &P.Name;
        FAnchor = Anchor;
        FRecordIndex = -1;
        FNameKey = 0;
        if (FLastLayer && C.Streamed() && C.Streamed()->WasRead)
        {
            FRecordIndex = static_cast<int>(C.Streamed()->Read.size());
            FNameKey = ReadNameHash(P.Name);
            C.Streamed()->Read.emplace_back().Name = FNameKey;
            C.Streamed()->ReadMarks |= ReadNameMarkOf(FNameKey);
        }
        bool Keep = AsRead;
        if (AsRead)
        {
            // A stand-in takes what it can; everything is written back as read anyway.
            try
            {
                ApplyPath(C, P.Name, P.Line);
            }
            catch (const std::bad_alloc&)
            {
                throw;
            }
            catch (...)
            {
            }
        }
        else
            PlacedAt(
                [this]() -> const std::string& { return PropPath(); }, P.Line,
                [&]
                {
                    try
                    {
                        ApplyPath(C, P.Name, P.Line);
                    }
                    catch (const TReadFault& Fault)
                    {
                        const int Line = Fault.Line > 0 ? Fault.Line : P.Line;
                        if (!Fault.UnknownProperty && !(Fault.UnknownValue && FOptions.KeepUnknown)) throw;
                        if (FOptions.KeepUnknown)
                        {
                            // An identifier the property does not know leaves the model's value as it was.
                            Keep = true;
                            Kept(PropPath(), Line,
                                 Fault.UnknownValue ? "unknown identifier" : "unknown property");
                        }
                        else if (!FOptions.OnUnknownProperty ||
                                 !FOptions.OnUnknownProperty(Where(PropPath(), Line) + ": " + Fault.Message))
                            throw;
                        FReader.FPos = P.Values.size(); // its value goes unread
                    }
                    if (FReader.FPos < P.Values.size())
                        throw TReadFault{"Invalid property value: more than the property reads",
                                         P.Values[FReader.FPos].Line};
                });
        FReader.FItems = nullptr;
        if (FOptions.OnProperty) FOptions.OnProperty(C, P.Name, P.Line);
        if (FRecordIndex >= 0 && P.Size == 0)
        {
            // Sharing a line with another part: the component is written as the model writes it.
            C.Streamed()->WasRead = false;
            C.Streamed()->Read.clear();
            FRecordIndex = -1;
        }
        if (FRecordIndex >= 0)
        {
            TStreamedData::TReadProperty& R = C.Streamed()->Read[static_cast<std::size_t>(FRecordIndex)];
            R.Begin = P.Begin;
            R.Size = P.Size;
            if (Keep) R.SetKept(C.Streamed()->Properties.size());
        }
        if (Keep)
            C.EnsureStreamed().Properties.push_back({P, AsRead ? std::string() : *Anchor, 0});
        else
            Anchor = &P.Name;
    }

    // A child: found or created and applied, or (lossless reading) to be kept whole as read.
    TTake ApplyChild(TFormObject& O, const std::string& Path)
    {
        TComponent& Parent = *FParents.back().Component;
        // Inside a frame made from the file its names are its own, as it owns what is in it.
        TComponent* Owner = FParents.back().Owner ? FParents.back().Owner : FRoot;
        TComponent* Child = nullptr;
        const TClassInfo* StandIn = nullptr;
        bool FromFile = false;
        std::string KeepAs; // why the whole object is kept as read
        Placed(Path, O.Line,
               [&]
               {
                   if (O.Kind != TFormObjectKind::okObject)
                   {
                       // Made by an ancestor form already: found by name, not created. Inside an object
                       // made from the file, what its ancestor made is not at hand either.
                       Child = O.Name.empty() || FParents.back().FromFile ? nullptr
                                                                          : Owner->FindComponent(O.Name);
                       if (!Child && O.Kind == TFormObjectKind::okInline && !FParents.back().FromFile)
                           Child = FromFrameSource(O, Owner);
                       if (!Child && FOptions.KeepUnknown && FLastLayer &&
                           (Child = FromFileObject(O, Owner, StandIn)))
                           FromFile = true;
                       else if (!Child && FOptions.KeepUnknown)
                           KeepAs = O.Kind == TFormObjectKind::okInline
                                        ? "inline object without its form"
                                        : "inherited object without its ancestor";
                       else if (!Child)
                           throw TReadFault{"Ancestor component " +
                                                Clip(O.Name.empty() ? O.ClassName : O.Name) + " not found",
                                            O.Line};
                       return;
                   }
                   const TClassInfo* Class = GetClass(O.ClassName);
                   if (!Class && FOptions.OnUnknownClass)
                       Class = StandIn = FOptions.OnUnknownClass(O.ClassName);
                   if (!Class && FOptions.KeepUnknown)
                   {
                       KeepAs = "object of unknown class " + Clip(O.ClassName);
                       return;
                   }
                   if (!Class) throw TReadFault{ClassNotFound(Clip(O.ClassName)), O.Line};
                   if (!Class->Create)
                       throw TReadFault{"Class " + Clip(O.ClassName) + " cannot be created", O.Line};
                   Child = Class->Create(Owner);
                   if (FSupplied) FCreated.push_back(Child);
               });
        // Within an object made from the file, what its ancestor made is not told again: it was.
        const bool Told = FParents.back().FromFile && O.Kind != TFormObjectKind::okObject;
        if (!KeepAs.empty())
        {
            if (!Told) Kept(Path, O.Line, KeepAs);
            return TTake::tkWhole;
        }
        Placed(Path, O.Line,
               [&]
               {
                   Child->SetState(csLoading | csReading);
                   FLoaded.push_back(Child);
                   // Naming checks the name is free ("A component named X already exists").
                   if (!O.Name.empty()) Child->SetName(O.Name);
                   Child->SetParentComponent(&Parent);
               });
        const bool AsRead = (StandIn && FOptions.KeepUnknown) || FromFile;
        if (StandIn) Child->EnsureStreamed().ClassName = O.ClassName;
        Record(*Child, FParents.back().Read++, O);
        if (FromFile)
        {
            Child->EnsureStreamed().AsRead = true;
            if (!Told)
                Kept(Path, O.Line,
                     O.Kind == TFormObjectKind::okInline ? "inline object without its form"
                                                         : "inherited object without its ancestor");
        }
        else if (AsRead)
        {
            Child->EnsureStreamed().AsRead = true;
            Kept(Path, O.Line,
                 "object of unknown class " + Clip(O.ClassName) + " (read as " + StandIn->Name + ")");
        }
        if (FLastLayer && (O.Position >= 0 || FromFile ||
                           (O.Kind != TFormObjectKind::okObject && FOptions.Ancestors.empty())))
        {
            Child->EnsureStreamed().Kind = O.Kind;
            Child->EnsureStreamed().Position = O.Position;
        }
        ApplyProperties(*Child, O, Path, AsRead);
        const bool Frame = O.Kind == TFormObjectKind::okInline ||
                           (O.Kind == TFormObjectKind::okInherited && Child->Streamed() &&
                            Child->Streamed()->Kind == TFormObjectKind::okInline && Child->Owner() == Owner);
        FParents.push_back({Child, {}, 0, Frame ? Child : Owner, FromFile || FParents.back().FromFile});
        return TTake::tkEach;
    }

    // The property of a class at a place in an object, as the last object of that class had it there:
    // siblings of one class nearly always list the same properties in the same order. Names in a table
    // are unique ignoring case, so the same spelling is the same entry, without hashing it again.
    struct TGuess
    {
        const TClassInfo* Class = nullptr;
        const TPropInfo* Prop = nullptr;
    };
    static bool SameSpelling(const std::string& A, const std::string& B)
    {
        return A.size() == B.size() && std::memcmp(A.data(), B.data(), A.size()) == 0;
    }

    void ApplyPath(TComponent& Component, const std::string& Name, int Line)
    {
        if (FPropIndex < FGuesses.size())
        {
            const TGuess& G = FGuesses[FPropIndex];
            if (G.Class == &Component.ClassType() && SameSpelling(G.Prop->Name, Name))
            {
                if (!ApplyPlain(Component, *G.Prop)) ApplyValue(Component, *G.Prop, Line);
                return;
            }
        }
        ApplyLookedUp(Component, Name, Line);
    }

    // The property looked up by name, part by part ("Font.Height"); out of line, so that the common
    // path above stays small.
    [[gnu::noinline]] void ApplyLookedUp(TComponent& Component, const std::string& Name, int Line)
    {
        TPersistent* Object = &Component;
        const std::string_view Whole = Name;
        std::size_t Start = 0;
        while (true)
        {
            std::size_t Dot = Whole.find('.', Start);
            std::string_view Part =
                Whole.substr(Start, Dot == std::string::npos ? std::string::npos : Dot - Start);
            const TPropInfo* Prop = Dot == std::string::npos && Start == 0 && FNameKey
                                        ? Object->Properties().Find(Part, FNameKey)
                                        : Object->Properties().Find(Part);
            if (Dot == std::string::npos)
            {
                if (Prop && Start == 0 && Prop->Name.size() == Name.size())
                {
                    if (FGuesses.size() <= FPropIndex) FGuesses.resize(FPropIndex + 1);
                    FGuesses[FPropIndex] = {&Component.ClassType(), Prop};
                }
                if (!Prop)
                    ApplyDefined(*Object, Part);
                else if (!ApplyPlain(*Object, *Prop))
                    ApplyValue(*Object, *Prop, Line);
                return;
            }
            const std::string_view Rest = Whole.substr(Dot + 1);
            // A view's item data is defined under its dotted name ("Items.NodeData"), on no object.
            if (!Prop && TryDefined(*Object, Whole.substr(Start))) return;
            if (Prop && Prop->Kind == TPropKind::pkObject)
            {
                Object = &Prop->GetObject(*Object);
                Start = Dot + 1;
                continue;
            }
            if (Prop && Prop->Kind == TPropKind::pkStrings && SameText(Rest, "Strings"))
            {
                // The string list's own stream property.
                std::vector<std::string> Lines;
                FReader.ReadListBegin();
                while (!FReader.EndOfList())
                    Lines.push_back(FReader.ReadString());
                FReader.ReadListEnd();
                TStringList& List = Prop->GetStrings(*Object);
                List.Clear();
                List.AddStrings(std::move(Lines));
                return;
            }
            throw TReadFault{"Property " + Clip(Whole.substr(0, Dot)) +
                                 (Prop ? " has no property " + Clip(Rest) : " does not exist"),
                             Line, true};
        }
    }

    bool TryDefined(TPersistent& Object, std::string_view Name)
    {
        FReader.FPropName = Name;
        FReader.FHandled = false;
        Object.DefineProperties(FReader);
        bool Handled = FReader.FHandled;
        FReader.FHandled = false;
        FReader.FPropName.clear();
        return Handled;
    }

    void ApplyDefined(TPersistent& Object, std::string_view Name)
    {
        if (!TryDefined(Object, Name))
            throw TReadFault{"Property " + Clip(Name) + " does not exist", FReader.FPropLine, true};
    }

    static std::string JoinNames(TEnumNames Names)
    {
        std::string S;
        for (const char* N : Names)
            S += (S.empty() ? "" : ", ") + std::string(N);
        return S;
    }

    // The one value of most properties, a plain string, integer or known identifier, set straight from
    // the parsed item as the reader would take it (its place moves past the value first, where a
    // setter's fault is placed); false leaves anything else to ApplyValue.
    bool ApplyPlain(TPersistent& Object, const TPropInfo& Prop)
    {
        TReader& R = FReader;
        if (!R.FItems || R.FPos >= R.FItems->size()) return false;
        const TValueItem& One = (*R.FItems)[R.FPos];
        if (One.PropName) return false;
        switch (Prop.Kind)
        {
        case TPropKind::pkString:
            if (One.Type != TValueType::vaString) return false;
            ++R.FPos;
            Prop.SetString(Object, One.Text); // the setter copies: the parser keeps its buffer
            return true;
        case TPropKind::pkInteger:
            if (!IsIntegerType(One.Type) || One.Int < std::numeric_limits<std::int32_t>::min() ||
                One.Int > std::numeric_limits<std::int32_t>::max())
                return false;
            ++R.FPos;
            Prop.SetOrdinal(Object, One.Int);
            return true;
        case TPropKind::pkEnum:
        {
            if (One.Type != TValueType::vaIdent) return false;
            const int Ordinal = EnumOrdinal(Prop.EnumNames, One.Text);
            if (Ordinal < 0) return false;
            ++R.FPos;
            Prop.SetOrdinal(Object, Ordinal);
            return true;
        }
        default:
            return false;
        }
    }

    void ApplyValue(TPersistent& Object, const TPropInfo& Prop, int Line)
    {
        TReader& R = FReader;
        switch (Prop.Kind)
        {
        case TPropKind::pkString:
            Prop.SetString(Object, R.ReadString());
            return;
        case TPropKind::pkInteger:
            if (Prop.IdentToInt && R.NextValue() == TValueType::vaIdent)
            {
                int ItemLine = R.Peek().Line;
                std::string Ident = R.ReadIdent();
                std::int64_t Value = 0;
                if (!Prop.IdentToInt(Ident, Value))
                    throw TReadFault{"Invalid property value: " + Clip(Ident) +
                                         " is not a name of an integer value",
                                     ItemLine, false, true};
                Prop.SetOrdinal(Object, Value);
                return;
            }
            Prop.SetOrdinal(Object, R.ReadInteger());
            return;
        case TPropKind::pkBoolean:
            Prop.SetOrdinal(Object, R.ReadBoolean() ? 1 : 0);
            return;
        case TPropKind::pkFloat:
            Prop.SetFloat(Object, R.ReadFloat());
            return;
        case TPropKind::pkEnum:
        {
            int ItemLine = R.Peek().Line;
            std::string Ident = R.ReadIdent();
            int Ordinal = EnumOrdinal(Prop.EnumNames, Ident);
            if (Ordinal < 0)
                throw TReadFault{"Invalid property value: " + Clip(Ident) + " is not one of " +
                                     JoinNames(Prop.EnumNames),
                                 ItemLine, false, true};
            Prop.SetOrdinal(Object, Ordinal);
            return;
        }
        case TPropKind::pkSet:
        {
            int ItemLine = R.Peek().Line;
            std::int64_t Mask = 0;
            for (const std::string& Element : R.ReadSet())
            {
                int Ordinal = EnumOrdinal(Prop.EnumNames, Element);
                if (Ordinal < 0 || Ordinal >= 64)
                    throw TReadFault{"Invalid property value: " + Clip(Element) + " is not one of " +
                                         JoinNames(Prop.EnumNames),
                                     ItemLine, false, true};
                Mask |= std::int64_t(1) << Ordinal;
            }
            Prop.SetOrdinal(Object, Mask);
            return;
        }
        case TPropKind::pkComponent:
        {
            if (R.NextValue() == TValueType::vaNil)
            {
                R.ReadValue();
                Prop.SetComponent(Object, nullptr);
                return;
            }
            if (R.NextValue() != TValueType::vaIdent) R.ValueError("component name");
            int ItemLine = R.Peek().Line;
            // Resolved once the whole form is read: the component may come later in the file.
            FFixups.push_back({&Object, &Prop, R.ReadIdent(), PropPath(), ItemLine, FComponent, *FPropName,
                               *FAnchor, FRecordIndex, FPlacer.FileName});
            return;
        }
        case TPropKind::pkEvent:
        {
            if (R.NextValue() == TValueType::vaNil)
            {
                R.ReadValue();
                Prop.BindMethod(Object, "", nullptr);
                return;
            }
            if (R.NextValue() != TValueType::vaIdent) R.ValueError("method name");
            int ItemLine = R.Peek().Line;
            std::string Method = R.ReadIdent();
            const std::any* Fn = FRoot->FindMethod(Method);
            if (!Fn && !(FOptions.OnUnknownMethod ? FOptions.OnUnknownMethod(Method) : FRootStandIn))
                throw TReadFault{"Method " + Clip(Method) + " not found", ItemLine};
            if (!Prop.BindMethod(Object, Method, Fn))
                throw TReadFault{"Method " + Clip(Method) + " does not match the parameters of " + Prop.Name,
                                 ItemLine};
            return;
        }
        case TPropKind::pkStrings:
            R.ValueError((Prop.Name + ".Strings").c_str());
        case TPropKind::pkObject:
            throw TReadFault{"Invalid property value: " + Prop.Name + " is an object", Line};
        }
    }

    void ResolveReferences()
    {
        const std::string FileName = FPlacer.FileName;
        for (const TFixup& F : FFixups)
        {
            FPlacer.FileName = F.FileName;
            Placed(F.Path, F.Line,
                   [&]
                   {
                       std::string Fault;
                       TComponent* Target = nullptr;
                       bool Pending = false; // into a form not loaded: left for when it is
                       if (F.Name.find('.') != std::string::npos)
                       {
                           Target = Qualified(F.Name, Fault);
                           Pending = !Target && Fault.empty();
                       }
                       else if (!(Target =
                                      SameText(FRoot->Name(), F.Name) ? FRoot : FRoot->FindComponent(F.Name)))
                           Fault = "Component " + Clip(F.Name) + " not found";
                       if (Target && !F.Prop->SetComponent(*F.Instance, Target))
                           Fault = "Invalid property value: " + Clip(F.Name) + " is a " + Target->ClassName();
                       if (Fault.empty() && !Pending) return;
                       // A strict read too leaves a reference into another form pending, as the classic
                       // reader does, and writes it back as read.
                       if (!FOptions.KeepUnknown && !Pending) throw TReadFault{Fault, F.Line};
                       FPending = FPending || Pending;
                       if (F.Component->Streamed() && F.Component->Streamed()->AsRead)
                           return; // kept with the rest
                       // Written back in its own place, as read.
                       TFormProperty P;
                       P.Name = F.PropName;
                       P.Line = F.Line;
                       TValueItem Item;
                       Item.Type = TValueType::vaIdent;
                       Item.Text = F.Name;
                       Item.Line = F.Line;
                       P.Values.push_back(std::move(Item));
                       TStreamedData& S = F.Component->EnsureStreamed();
                       if (F.Record >= 0 && static_cast<std::size_t>(F.Record) < S.Read.size())
                           S.Read[static_cast<std::size_t>(F.Record)].SetKept(S.Properties.size());
                       S.Properties.push_back({std::move(P), F.PropName, 0});
                       Kept(F.Path, F.Line, "reference to " + Clip(F.Name));
                   });
        }
        FPlacer.FileName = FileName;
    }

    // Form.Component: in this root, in a component of it (a frame), or in another root loaded; null with
    // no Fault when that form is not loaded.
    TComponent* Qualified(const std::string& Name, std::string& Fault) const
    {
        const std::size_t Dot = Name.find('.');
        const std::string_view Head = std::string_view(Name).substr(0, Dot);
        TComponent* Form = SameText(FRoot->Name(), Head) ? FRoot : FRoot->FindComponent(Head);
        if (!Form) Form = FindLoadedRoot(Head);
        if (!Form) return nullptr;
        TComponent* Target = Form->FindComponent(std::string_view(Name).substr(Dot + 1));
        if (!Target) Fault = "Component " + Clip(Name) + " not found";
        return Target;
    }

  public:
    bool Pending() const
    {
        return FPending;
    }

  private:
    // The root first, then the others in the order read, as the classic reader does.
    void CallLoaded()
    {
        const TLayoutOff Off(!FOptions.Layout);
        for (TComponent* C : FLoaded)
            C->ClearState(csReading);
        for (TComponent* C : FLoaded)
        {
            PlacedAt([&] { return C->Name().empty() ? C->ClassName() : C->Name(); }, 0, [&] { C->Loaded(); });
            C->ClearState(csLoading);
        }
    }

    struct TParent
    {
        TComponent* Component;
        std::string LastChild;       // the last child read into it that has a name
        std::uint32_t Read = 0;      // children read into it so far, kept ones too
        TComponent* Owner = nullptr; // of what is made in it: the root (null), or a frame made from the file
        bool FromFile = false;       // in an object made from the file: nothing of an ancestor is at hand
    };

    // An inherited or inline object whose ancestor is not at hand (lossless reading), made from what the
    // file holds: of its class, or of the stand-in for an unknown one (a frame for an inline object);
    // null when there is none, and the object is kept whole.
    TComponent* FromFileObject(const TFormObject& O, TComponent* Owner, const TClassInfo*& StandIn)
    {
        const TClassInfo* Class = GetClass(O.ClassName);
        if (!Class && O.Kind == TFormObjectKind::okInline) Class = StandIn = GetClass("TFrame");
        if (!Class && FOptions.OnUnknownClass) Class = StandIn = FOptions.OnUnknownClass(O.ClassName);
        if (!Class || !Class->Create) return nullptr;
        TComponent* Child = Class->Create(Owner);
        if (FSupplied) FCreated.push_back(Child);
        return Child;
    }

    // An inline object no ancestor form made, of a frame whose file is given: made of the frame's class
    // (a frame standing in for one not registered) and read as the frame, its components its own; the
    // inline block is then applied over it as differences. Its ancestor is the frame read alone, which
    // the writer writes differences from. Null when no frame file has the object's class.
    TComponent* FromFrameSource(const TFormObject& O, TComponent* Owner)
    {
        for (std::size_t I = 0; I < FOptions.Frames.size(); ++I)
        {
            const TFrameSource& Source = FOptions.Frames[I];
            TFormObject Own = ParseForm(Source.Text, Source.Name, FOptions.CodePage);
            if (!SameText(Own.ClassName, O.ClassName)) continue;
            std::vector<TFormObject> Trees;
            for (std::size_t A = 0; A < Source.Ancestors.size(); ++A)
                Trees.push_back(ParseForm(Source.Ancestors[A],
                                          A < Source.AncestorNames.size() ? Source.AncestorNames[A] : "",
                                          FOptions.CodePage));
            Trees.push_back(std::move(Own));
            const TClassInfo* Class = GetClass(O.ClassName);
            if (!Class) Class = GetClass("TFrame");
            if (!Class || !Class->Create) return nullptr;
            TReadOptions Nested = FOptions;
            Nested.FileName = Source.Name;
            Nested.Ancestors = Source.Ancestors;
            Nested.AncestorNames = Source.AncestorNames;
            Nested.OnKept = nullptr;
            Nested.OnProperty = nullptr;
            // A frame does not hold itself: no endless nesting.
            Nested.Frames.erase(Nested.Frames.begin() + static_cast<std::ptrdiff_t>(I));
            const bool Binary = IsBinaryForm(Source.Text);
            std::unique_ptr<TComponent> Alone(Class->Create(nullptr));
            {
                std::vector<TFormObject> Copies = Trees; // the reader moves kept parts out of its layers
                std::vector<TFormObject*> Layers;
                for (TFormObject& T : Copies)
                    Layers.push_back(&T);
                TFormReader Reader(Nested);
                Reader.FFrameRead = true;
                Reader.Read(Layers, Alone.get(), Binary);
                Settle(*Alone);
                Alone->EnsureStreamed().Kind =
                    TFormObjectKind::okInline; // references named as the frame does
            }
            TComponent* Child = Class->Create(Owner);
            FCreated.push_back(Child);
            std::vector<TFormObject*> Layers;
            for (TFormObject& T : Trees)
                Layers.push_back(&T);
            TFormReader Reader(Nested);
            Reader.FFrameRead = true;
            Reader.Read(Layers, Child, Binary);
            Settle(*Child);
            TStreamedData& S = Child->EnsureStreamed();
            S.Kind = TFormObjectKind::okInline;
            S.EnsureRare().Ancestor = std::move(Alone);
            if (FSource) Unchanged(*Child);
            return Child;
        }
        return nullptr;
    }

    // A frame file inherited from a frame not given reads its components as read, from what it holds;
    // in a form they are the frame's, modelled like the rest, which the form's block applies over.
    static void Settle(TComponent& Frame)
    {
        if (TStreamedData* S = Frame.Streamed(); S && S->AsRead)
        {
            S->AsRead = false;
            S->Properties.clear();
        }
        for (int I = 0; I < Frame.ComponentCount(); ++I)
            if (const TStreamedData* S = Frame.Components(I)->Streamed();
                !S || !S->Rare || !S->Rare->Ancestor)
                Settle(*Frame.Components(I));
    }

    // A lossless read: the frame's components count as read with nothing of their own in the file, so that
    // what the form leaves to the frame is written only once it is changed.
    static void Unchanged(TComponent& Frame)
    {
        for (int I = 0; I < Frame.ComponentCount(); ++I)
        {
            TComponent& C = *Frame.Components(I);
            TStreamedData& S = C.EnsureStreamed();
            S.WasRead = true;
            S.ReadOrder = static_cast<std::uint32_t>(I);
            if (S.Rare && S.Rare->Ancestor) Unchanged(C);
        }
    }

    const TReadOptions& FOptions;
    TPlacer FPlacer;
    TReader FReader;
    TComponent* FSupplied = nullptr;
    TComponent* FRoot = nullptr;
    bool FBinary = false;
    bool FSingleLayer = true;         // no ancestor forms
    std::vector<TParent> FParents;    // of the object being read, the root first
    bool FRootStandIn = false;        // the root's own class is not registered and TForm stands in for it
    std::size_t FLayer = 0;           // ancestor forms first
    bool FLastLayer = true;           // the form itself
    bool FFrameRead = false;          // a frame's file read into an inline object: all of it is its ancestor
    TComponent* FComponent = nullptr; // of the property being applied
    const std::string* FPropName = nullptr; // the property being applied
    const std::string* FAnchor = nullptr;   // the one before it
    // By this reader, in creation order, into a supplied root (a root of its own takes them with it).
    std::vector<TComponent*> FCreated;
    std::deque<TComponent*> FLoaded; // every component read, root first; grows without a copy
    std::vector<TFixup> FFixups;
    std::string FPropPath; // made from FObjectPath and FPropName when asked for (FPathMade)
    const std::string* FObjectPath = nullptr;
    bool FPathMade = false;
    std::size_t FPropIndex = 0;                 // of the property being applied in its object
    std::vector<TGuess> FGuesses;               // by a property's place in its object
    std::uint64_t FNameKey = 0;                 // of the property being read when made for its record, else 0
    std::shared_ptr<const std::string> FSource; // a lossless read of a text form: the file
    bool FRecorded = false;                     // what the components read is recorded
    bool FPending = false;                      // references into forms not loaded are left
    bool FCrLf = false;
    int FRecordIndex = -1;           // of the property being applied in what its component read
    std::string* FRelease = nullptr; // the file's buffer, given back as it is parsed
    std::size_t FScanPos = 0;        // the start of line FScanLine in it
    int FScanLine = 1;
    std::size_t FReleased = 0; // bytes at its start given back
};

namespace
{

// The form and its ancestors as layers; with ancestors, the ancestor form alone is read too, for the
// writer to write differences from.
TComponent* ReadLayers(std::string_view Data, TComponent* Supplied, const TReadOptions& Options,
                       const std::shared_ptr<std::string>& Owned = nullptr)
{
    // Without ancestors the form is applied as it is parsed: no tree of it is ever held.
    if (Options.Ancestors.empty())
    {
        TFormReader Reader(Options);
        TComponent* Root = Reader.Read(Data, Supplied, Owned);
        if (Reader.Recorded()) SnapshotRead(*Root);
        LoadedGlobally(*Root, Reader.Pending());
        return Root;
    }
    TFormObject Tree = ParseForm(Data, Options.FileName, Options.CodePage);
    std::vector<TFormObject> Ancestors;
    for (std::size_t I = 0; I < Options.Ancestors.size(); ++I)
        Ancestors.push_back(ParseForm(Options.Ancestors[I],
                                      I < Options.AncestorNames.size() ? Options.AncestorNames[I] : "",
                                      Options.CodePage));
    std::vector<TFormObject*> Layers;
    for (TFormObject& A : Ancestors)
        Layers.push_back(&A);
    std::vector<TFormObject> Copies;
    if (!Ancestors.empty()) Copies = Ancestors; // the reader moves kept parts out of its layers
    Layers.push_back(&Tree);
    TFormReader Reader(Options);
    TComponent* Root = Reader.Read(Layers, Supplied, IsBinaryForm(Data), Data, Owned);
    try
    {
        std::vector<TFormObject*> Own;
        for (TFormObject& A : Copies)
            Own.push_back(&A);
        TReadOptions AncestorOptions = Options;
        AncestorOptions.Ancestors.clear();
        AncestorOptions.OnKept = nullptr;
        AncestorOptions.OnProperty = nullptr;
        std::unique_ptr<TComponent> Ancestor(TFormReader(AncestorOptions).Read(Own, nullptr, false));
        Root->EnsureStreamed().EnsureRare().Ancestor = std::move(Ancestor);
        if (Reader.Recorded()) SnapshotRead(*Root);
        LoadedGlobally(*Root, Reader.Pending());
    }
    catch (...)
    {
        if (!Supplied) delete Root;
        throw;
    }
    return Root;
}

} // namespace

std::unique_ptr<TComponent> ReadComponent(std::string_view Data, const TReadOptions& Options)
{
    return std::unique_ptr<TComponent>(ReadLayers(Data, nullptr, Options));
}

void ReadComponent(std::string_view Data, TComponent& Root, const TReadOptions& Options)
{
    ReadLayers(Data, &Root, Options);
}

std::unique_ptr<TComponent> streaming::ReadComponentOwned(std::shared_ptr<std::string> Data,
                                                          const TReadOptions& Options)
{
    return std::unique_ptr<TComponent>(ReadLayers(*Data, nullptr, Options, Data));
}

void streaming::ReadComponentOwned(std::shared_ptr<std::string> Data, TComponent& Root,
                                   const TReadOptions& Options)
{
    ReadLayers(*Data, &Root, Options, Data);
}

bool LoadingWithoutLayout()
{
    return TLayoutOff::On;
}

std::unique_ptr<TComponent> ReadComponentText(std::string_view Text, const TReadOptions& Options)
{
    return ReadComponent(Text, Options);
}

void ReadComponentText(std::string_view Text, TComponent& Root, const TReadOptions& Options)
{
    ReadComponent(Text, Root, Options);
}

} // namespace rtl
