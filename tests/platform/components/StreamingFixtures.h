/*
 * Gives streaming code a small family of components to read, write and nest. Simple values travel
 * through the property tables built by Published, while string list, collection and binary data
 * travel through callback pairs that DefineProperties hands to the filer. SetParentComponent links
 * a child and its box on both sides, GetChildren walks those links, and the destructor unhooks the
 * object from them. RegisterSampleClasses has to run before a reader must create these classes by
 * name.
 */
#pragma once
// Small component classes that use every property kind the form reader and writer know, shaped like
// the classes of the sample files in tests/data/forms (written by another implementation of the format).
// Header only: the test, benchmark and fuzz executables each include it once.
#include <string>
#include <utility>
#include <vector>

#include <algorithm>
#include <korvane/platform/components/Classes.h>
#include <korvane/platform/components/Properties.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl::test
{

enum class TColour : std::uint8_t
{
    clRed,
    clGreen,
    clBlue
};
// Listed in the order of TColour's enumerators, so index 2 is clBlue. A new enumerator needs its
// name at the same position.
inline constexpr const char* ColourNames[] = {"clRed", "clGreen", "clBlue"};

// A persistent part rather than a component: TSample holds it by value and publishes it through
// GetFont.
class TSampleFont : public TPersistent
{
    RTL_CLASS(TSampleFont)
  public:
    static const TPropertyTable& Published();
    int Height = 0;
    std::string Name;
    int Style = 0; // set of TColour
};

// A component with a value of every kind, the stream properties Component (string list), Entries
// (collection) and Data (binary), and a parent for nesting (a TSampleBox).
class TSample : public TComponent
{
    RTL_CLASS(TSample)
  public:
    using TComponent::TComponent;
    ~TSample() override;
    static const TPropertyTable& Published();

    std::string Caption;
    int Count = 0;
    bool Enabled = true;
    TColour Colour = TColour::clRed;
    int Colours = 0;
    TStringList Lines;
    double Ratio = 0;
    TSample* Buddy = nullptr;
    TSampleFont Font;
    TNotifyEvent OnClick;
    std::vector<std::string> Rules;                   // "Component"
    std::vector<std::pair<std::string, int>> Entries; // "Entries": Text and Size
    std::string Data;                                 // "Data"
    // Stays 0 until Loaded runs, then holds the object's place in the loading order, counted from
    // 1 after a reset.
    int LoadedOrder = 0;
    bool ReadingWhenSet = false; // csReading was set when Caption was assigned

    std::string GetCaption() const { return Caption; }
    TStringList& GetLines() { return Lines; }
    TSampleFont& GetFont() { return Font; }
    void SetCaption(const std::string& Value);
    void DefineProperties(TFiler& Filer) override;
    void Loaded() override;
    void Notification(TComponent* Component, TOperation Operation) override;

    bool HasParent() const override { return FParent != nullptr; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Parent) override;
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    const std::vector<TSample*>& Kids() const { return FKids; }

  private:
    // Not owned. The word class also declares TSampleBox here, ahead of its definition below.
    class TSampleBox* FParent = nullptr;
    std::vector<TSample*> FKids;
};

// The one kind of parent that SetParentComponent accepts; otherwise it behaves as a TSample.
class TSampleBox : public TSample
{
    RTL_CLASS(TSampleBox)
  public:
    using TSample::TSample;
};

// A root with a handler method, as a form registers its own.
class TSampleRoot : public TSample
{
    RTL_CLASS(TSampleRoot)
  public:
    explicit TSampleRoot(TComponent* Owner);
    int Clicks = 0;
    void btnClick(TObject*) { ++Clicks; }
};

// The order in which Loaded was called, shared by all samples; reset by tests.
inline int& LoadedCounter();

inline RTL_IMPLEMENT_CLASS_INFO(TSampleFont, TPersistent, nullptr, &TSampleFont::Published) inline RTL_IMPLEMENT_COMPONENT_PUBLISHED(
    TSample, TComponent) inline RTL_IMPLEMENT_COMPONENT(TSampleBox,
                                                        TSample) inline RTL_IMPLEMENT_COMPONENT(TSampleRoot,
                                                                                                TSample)

    inline const TPropertyTable& TSampleFont::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TPersistent::Published())
            .Integer("Height", &TSampleFont::Height, &TSampleFont::Height, 0)
            .String("Name", &TSampleFont::Name, &TSampleFont::Name)
            .Set("Style", &TSampleFont::Style, &TSampleFont::Style, ColourNames, 0);
    return Table;
}

inline const TPropertyTable& TSample::Published()
{
    // The defaults given here repeat the member initialisers, such as true for Enabled. Keep the
    // two in step, because a property absent from a stream leaves the object with its initial
    // value.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .String("Caption", &TSample::GetCaption, &TSample::SetCaption)
            .Integer("Count", &TSample::Count, &TSample::Count, 0)
            .Boolean("Enabled", &TSample::Enabled, &TSample::Enabled, true)
            .Enum("Colour", &TSample::Colour, &TSample::Colour, ColourNames, 0)
            .Set("Colours", &TSample::Colours, &TSample::Colours, ColourNames, 0)
            .Strings("Lines", &TSample::GetLines)
            .Float("Ratio", &TSample::Ratio, &TSample::Ratio)
            .Component("Buddy", &TSample::Buddy, &TSample::Buddy)
            .Object("Font", &TSample::GetFont)
            .Event("OnClick", &TSample::OnClick);
    return Table;
}

inline TSample::~TSample()
{
    // Without this the parent's FKids would keep a pointer to a destroyed object, which
    // GetChildren would hand out.
    if (FParent)
    {
        auto& Siblings = static_cast<TSample*>(FParent)->FKids;
        Siblings.erase(std::remove(Siblings.begin(), Siblings.end(), this), Siblings.end());
    }
    // Kids are detached, not deleted. One that outlives this object would otherwise reach into the
    // destroyed FKids from its own destructor.
    for (TSample* Kid : FKids)
        Kid->FParent = nullptr;
}

inline void TSample::SetCaption(const std::string& Value)
{
    // Raised before anything is assigned, so a failing caption leaves both Caption and
    // ReadingWhenSet as they were.
    if (Value == "boom") throw EConvertError("'boom' is not a valid caption");
    ReadingWhenSet = (ComponentState() & csReading) != 0;
    Caption = Value;
}

inline void TSample::DefineProperties(TFiler& Filer)
{
    TComponent::DefineProperties(Filer);
    // The last argument tells a writer whether there is anything to store. Here it is true, so an
    // empty Rules is still written, as an empty list; the two properties below are stored just
    // when they hold something.
    Filer.DefineProperty(
        "Component",
        [this](TReader& Reader)
        {
            Rules.clear();
            Reader.ReadListBegin();
            while (!Reader.EndOfList())
            {
                std::string Line = Reader.ReadString();
                // Stands in for a rule line reader: a bad line raises the conversion error.
                if (Line.rfind("bad", 0) == 0) StrToInt(Line);
                // Added after the check, so the lines before a bad one are kept: "a", "bad", "b"
                // leaves Rules with "a" alone.
                Rules.push_back(Line);
            }
            Reader.ReadListEnd();
        },
        [this](TWriter& Writer)
        {
            Writer.WriteListBegin();
            for (const std::string& Line : Rules)
                Writer.WriteString(Line);
            Writer.WriteListEnd();
        },
        true);
    Filer.DefineProperty(
        "Entries",
        [this](TReader& Reader)
        {
            Entries.clear();
            if (Reader.ReadValue() != TValueType::vaCollection) throw EReadError("Collection expected");
            while (!Reader.EndOfList())
            {
                // NextValue looks at the value without consuming it. An item may carry an order
                // number before its list; it is read to get past it and dropped, as entries keep
                // their stream order.
                if (Reader.NextValue() != TValueType::vaList) Reader.ReadInteger(); // item order
                Reader.ReadListBegin();
                std::pair<std::string, int> Entry{"", 0};
                while (!Reader.EndOfList())
                {
                    std::string Name = Reader.ReadStr();
                    // Names match in any letter case. The value of an unknown name must still be
                    // skipped, or the next ReadStr would take it for a property name.
                    if (SameText(Name, "Text"))
                        Entry.first = Reader.ReadString();
                    else if (SameText(Name, "Size"))
                        Entry.second = static_cast<int>(Reader.ReadInteger());
                    else
                        Reader.SkipValue();
                }
                Reader.ReadListEnd();
                Entries.push_back(Entry);
            }
            // Closes the collection itself; the call inside the loop closed the property list of
            // one item.
            Reader.ReadListEnd();
        },
        [this](TWriter& Writer)
        {
            Writer.WriteCollectionBegin();
            for (const auto& [Text, Size] : Entries)
            {
                Writer.WriteItemBegin();
                // Empty text and zero size can be left out because the reader starts each entry
                // from "" and 0. The entry ("a", 0) stores just Text, and ("", 0) becomes an item
                // without properties.
                if (!Text.empty())
                {
                    Writer.WritePropName("Text");
                    Writer.WriteString(Text);
                }
                if (Size != 0)
                {
                    Writer.WritePropName("Size");
                    Writer.WriteInteger(Size);
                }
                Writer.WriteItemEnd();
            }
            Writer.WriteCollectionEnd();
        },
        !Entries.empty());
    Filer.DefineProperty(
        "Data", [this](TReader& Reader) { Data = Reader.ReadBinary(); },
        [this](TWriter& Writer) { Writer.WriteBinary(Data); }, !Data.empty());
}

inline void TSample::Loaded()
{
    TComponent::Loaded();
    LoadedOrder = ++LoadedCounter();
}

inline void TSample::Notification(TComponent* Component, TOperation Operation)
{
    TComponent::Notification(Component, Operation);
    // Buddy does not own its target, so the pointer is dropped on removal before it can dangle.
    if (Operation == TOperation::opRemove && Component == Buddy) Buddy = nullptr;
}

inline TComponent* TSample::GetParentComponent() const
{
    return FParent;
}

inline void TSample::SetParentComponent(TComponent* Parent)
{
    // The cast gives null both for a null parent and for one that is not a TSampleBox, such as a
    // TSampleRoot; either way the present parent stays. Setting the same box again returns early
    // too, which keeps this object from being listed twice in its FKids.
    auto* Box = dynamic_cast<TSampleBox*>(Parent);
    if (!Box || Box == FParent) return;
    FParent = Box;
    static_cast<TSample*>(Box)->FKids.push_back(this);
}

inline void TSample::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    for (TSample* Kid : FKids)
        Proc(Kid);
    // The root also hands out the components it owns that have no parent, since no FKids list
    // leads to them. If a root owns box B and sample S, and S sits in B, the root passes on B and
    // B passes on S, so neither comes twice.
    if (Root == this)
        for (int I = 0; I < ComponentCount(); ++I)
            if (!Components(I)->HasParent()) Proc(Components(I));
}

inline TSampleRoot::TSampleRoot(TComponent* Owner) : TSample(Owner)
{
    // A stream names an event handler as text; this ties that text to the method, so that OnClick
    // can be bound to it.
    RegisterMethod("btnClick", &TSampleRoot::btnClick);
}

inline void RegisterSampleClasses()
{
    // TSampleFont is not listed: it exists inside each sample, so no reader has to create it by
    // class name.
    RegisterClasses({&TSample::StaticClass(), &TSampleBox::StaticClass(), &TSampleRoot::StaticClass()});
}

inline int& LoadedCounter()
{
    // Returned by reference, so a test can restart the numbering with LoadedCounter() = 0.
    static int Counter = 0;
    return Counter;
}

} // namespace rtl::test
