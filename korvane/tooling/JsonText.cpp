#include <korvane/tooling/JsonText.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace korvane::tooling
{

using json = nlohmann::ordered_json;

bool TJsonText::Flush()
{
    if (!FSink) return true;
    FSink->write(FText.data(), static_cast<std::streamsize>(FText.size()));
    FText.clear();
    return static_cast<bool>(*FSink);
}

void TJsonText::Next()
{
    if (FSink && FText.size() >= 64 * 1024) Flush();
    if (FAfterKey)
    {
        FAfterKey = false;
        return;
    }
    if (FCounts.empty()) return;
    if (FCounts.back()++ > 0) FText += ',';
    if (FIndent >= 0)
    {
        FText += '\n';
        FText.append(FCounts.size() * static_cast<std::size_t>(FIndent), ' ');
    }
}

void TJsonText::BeginObject()
{
    Next();
    FText += '{';
    FCounts.push_back(0);
}

void TJsonText::BeginArray()
{
    Next();
    FText += '[';
    FCounts.push_back(0);
}

void TJsonText::Close(char Bracket)
{
    const bool Empty = FCounts.back() == 0;
    FCounts.pop_back();
    if (!Empty && FIndent >= 0)
    {
        FText += '\n';
        FText.append(FCounts.size() * static_cast<std::size_t>(FIndent), ' ');
    }
    FText += Bracket;
}

void TJsonText::EndObject()
{
    Close('}');
}

void TJsonText::EndArray()
{
    Close(']');
}

TJsonText& TJsonText::Key(std::string_view Name)
{
    Next();
    Quoted(Name);
    FText += FIndent >= 0 ? ": " : ":";
    FAfterKey = true;
    return *this;
}

namespace
{
// The bytes a string may hold to be written as it is: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> PlainBytes = []
{
    std::array<bool, 256> Plain{};
    for (int C = 0x20; C < 0x7F; ++C)
        Plain[static_cast<std::size_t>(C)] = C != '"' && C != '\\';
    return Plain;
}();
} // namespace

// Printable ASCII, what names and settings nearly always are, is written as it is; anything else is
// escaped (and invalid UTF-8 replaced) by the dump itself.
void TJsonText::Quoted(std::string_view Value)
{
    const bool Plain = std::all_of(Value.begin(), Value.end(),
                                   [](char C) { return PlainBytes[static_cast<unsigned char>(C)]; });
    if (Plain)
    {
        const std::size_t At = FText.size();
        FText.resize(At + Value.size() + 2);
        char* Out = FText.data() + At;
        *Out = '"';
        Value.copy(Out + 1, Value.size());
        Out[Value.size() + 1] = '"';
    }
    else
        FText += json(std::string(Value)).dump(-1, ' ', false, json::error_handler_t::replace);
}

void TJsonText::String(std::string_view Value)
{
    Next();
    Quoted(Value);
}

void TJsonText::Bool(bool Value)
{
    Next();
    FText += Value ? "true" : "false";
}

void TJsonText::Int(std::int64_t Value)
{
    Next();
    char Digits[24];
    FText.append(Digits, std::to_chars(Digits, Digits + sizeof Digits, Value).ptr);
}

std::string TJsonText::Dump(const json& Value) const
{
    const std::string Text = Value.dump(FIndent, ' ', false, json::error_handler_t::replace);
    if (FIndent < 0) return Text;
    // The dump indents from column 0; here every line after the first goes as deep as the value is. A
    // line break inside a string is written "\n", so each one the dump writes starts a line.
    const std::size_t Depth = FCounts.size() * static_cast<std::size_t>(FIndent);
    std::string Out;
    Out.reserve(Text.size());
    std::size_t From = 0;
    for (std::size_t Eol; (Eol = Text.find('\n', From)) != std::string::npos; From = Eol + 1)
        Out.append(Text, From, Eol + 1 - From).append(Depth, ' ');
    Out.append(Text, From);
    return Out;
}

void TJsonText::Dumped(std::string_view Text)
{
    Next();
    FText += Text;
}

void TJsonText::Value(const json& Value)
{
    Dumped(Dump(Value));
}

} // namespace korvane::tooling
