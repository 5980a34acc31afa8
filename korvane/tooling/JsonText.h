#pragma once
// A JSON document written as it goes, byte for byte as ordered_json's dump(Indent, ' ', false, replace)
// would print the same document: a report of thousands of rules costs more to build as a tree and free
// than to print.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::tooling
{

class TJsonText
{
  public:
    // With Sink, the text goes there as it grows past a few pages, and the rest on Flush.
    explicit TJsonText(int Indent, std::ostream* Sink = nullptr) : FIndent(Indent), FSink(Sink) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // A member's key; its value follows.
    TJsonText& Key(std::string_view Name);
    void String(std::string_view Value);
    void Bool(bool Value);
    void Int(std::int64_t Value);
    // Any value, through the dump itself.
    void Value(const nlohmann::ordered_json& Value);
    // A value as Value would write it here, for a value that repeats at one depth; Dumped writes it.
    std::string Dump(const nlohmann::ordered_json& Value) const;
    void Dumped(std::string_view Text);

    // What is not yet written to the sink; all of it without one.
    const std::string& Text() const { return FText; }
    std::string& Text() { return FText; }
    // The text so far to the sink; false when it could not be written.
    bool Flush();

  private:
    void Next(); // before a value or a key: the separator and, indented, the line break
    void Close(char Bracket);
    void Quoted(std::string_view Value);

    int FIndent; // -1: compact
    std::ostream* FSink;
    bool FAfterKey = false;
    std::vector<int> FCounts; // the values so far of each open object or array
    std::string FText;
};

} // namespace korvane::tooling
