#pragma once
// Where the writer's objects, properties and values go, one call each, in file order: the text layout
// and the binary writer lay them out as they come, without a tree in between; a tree output builds the
// TFormObject tree (WriteComponentTree, an ancestor's differences). A tree already built is sent to any
// output with SendObject, which checks that its values are well formed.
//   BeginObject(okObject, "Form1", "TForm1", -1)
//     BeginProperty("Items.Strings") ListBegin() String("one") ListEnd() EndProperty()
//     BeginObject(...) ... EndObject()
//   EndObject()
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <korvane/platform/components/Streaming.h>

namespace rtl::streaming
{

class TFormOutput
{
  public:
    virtual ~TFormOutput() = default;

    virtual void BeginObject(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName,
                             int Position) = 0;
    virtual void EndObject() = 0;
    virtual void BeginProperty(std::string_view Name) = 0;
    // The same with the name's hash already made (TPropInfo::NameKey), for outputs that hash names.
    virtual void BeginKeyedProperty(std::string_view Name, std::uint64_t /*NameKey*/) { BeginProperty(Name); }
    // The same with a name that WritableName accepted once, when the writer planned the class: the text
    // layout does not check it again for every component.
    virtual void BeginCheckedProperty(std::string_view Name, std::uint64_t NameKey)
    {
        BeginKeyedProperty(Name, NameKey);
    }
    virtual void EndProperty() = 0;

    virtual void Integer(std::int64_t Value) = 0;
    // vaExtended, vaDouble, vaSingle, vaCurrency or vaDate.
    virtual void Float(TValueType Type, double Value) = 0;
    // A currency as its exact count of ten-thousandths.
    virtual void Currency(std::int64_t Units) = 0;
    virtual void String(std::string_view Value) = 0;
    virtual void Ident(std::string_view Value) = 0;
    virtual void Constant(TValueType Type) = 0; // vaTrue, vaFalse or vaNil
    virtual void Binary(std::string_view Bytes) = 0;
    virtual void ListBegin() = 0;
    virtual void ListEnd() = 0;
    virtual void SetBegin() = 0;
    virtual void SetElement(std::string_view Name) = 0;
    virtual void SetEnd() = 0;
    virtual void CollectionBegin() = 0;
    virtual void ItemBegin(const std::int64_t* Order) = 0; // Order: item [n], null when not given
    virtual void PropName(std::string_view Name) = 0;
    virtual void ItemEnd() = 0;
    virtual void CollectionEnd() = 0;

    // A whole property or object of a tree (kept data, an ancestor's differences).
    virtual void Property(const TFormProperty& P);
    virtual void Object(const TFormObject& O);
    // A property unchanged since it was read from the lines of a text form: the text layout writes the
    // lines, the others P (parsed from the lines when null).
    virtual void Verbatim(const TFormProperty* P, std::string_view Lines);
    // Verbatim writes the lines alone: P is not needed.
    virtual bool WritesLines() const { return false; }
    // An object's header unchanged since it was read from its line of a text form.
    virtual void VerbatimHeader(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName,
                                int Position, std::string_view Line)
    {
        (void)Line;
        BeginObject(Kind, Name, ClassName, Position);
    }
};

// A name the text layout can write: a dotted identifier (a binary file may hold others).
bool WritableName(std::string_view Name);

// The property that the lines of a text form hold.
TFormProperty PropertyOfLines(std::string_view Lines);

// Sends an object with its properties and children.
void SendObject(const TFormObject& O, TFormOutput& Out);
// Sends the values of a property, which must hold exactly one value.
void SendValues(const TFormProperty& P, TFormOutput& Out);

// The canonical text (FormText.cpp) and the classic binary (FormBinary.cpp), appended to Out. The text
// with CR LF line ends on request, and AsRead: the parts of a tree kept as read (TSourceText) written as
// read while unchanged.
std::unique_ptr<TFormOutput> TextOutput(std::string& Out, bool CrLf = false, bool AsRead = false);
std::unique_ptr<TFormOutput> BinaryOutput(std::string& Out);
// The canonical text of an object's header line at Depth, and of a property of an object at Depth.
void CanonicalHeader(const TFormObject& O, int Depth, bool CrLf, std::string& Out);
void CanonicalProperty(const TFormProperty& P, int Depth, bool CrLf, std::string& Out);

// Builds objects as a tree: the first object begun is the root; Properties alone collects the properties
// sent outside any object.
class TTreeOutput final : public TFormOutput
{
  public:
    TFormObject Root;
    std::vector<TFormProperty> Properties;

    void BeginObject(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName,
                     int Position) override;
    void EndObject() override;
    void BeginProperty(std::string_view Name) override;
    void EndProperty() override {}
    void Integer(std::int64_t Value) override;
    void Float(TValueType Type, double Value) override;
    void Currency(std::int64_t Units) override;
    void String(std::string_view Value) override { Add(TValueType::vaString, Value); }
    void Ident(std::string_view Value) override { Add(TValueType::vaIdent, Value); }
    void Constant(TValueType Type) override { Add(Type); }
    void Binary(std::string_view Bytes) override { Add(TValueType::vaBinary, Bytes); }
    void ListBegin() override { Add(TValueType::vaList); }
    void ListEnd() override { Add(TValueType::vaNull); }
    void SetBegin() override { Add(TValueType::vaSet); }
    void SetElement(std::string_view Name) override { Add(TValueType::vaIdent, Name); }
    void SetEnd() override { Add(TValueType::vaNull); }
    void CollectionBegin() override { Add(TValueType::vaCollection); }
    void ItemBegin(const std::int64_t* Order) override;
    void PropName(std::string_view Name) override;
    void ItemEnd() override { Add(TValueType::vaNull); }
    void CollectionEnd() override { Add(TValueType::vaNull); }
    void Property(const TFormProperty& P) override { PropertyList().push_back(P); }
    void Verbatim(const TFormProperty* P, std::string_view Lines) override;
    void VerbatimHeader(TFormObjectKind Kind, std::string_view Name, std::string_view ClassName, int Position,
                        std::string_view Line) override;
    void Object(const TFormObject& O) override;

  private:
    std::vector<TFormProperty>& PropertyList()
    {
        return FOpen.empty() ? Properties : FOpen.back()->Properties;
    }
    TValueItem& Add(TValueType Type, std::string_view Text = {});
    std::vector<TFormObject*> FOpen; // the objects begun, innermost last
};

} // namespace rtl::streaming
