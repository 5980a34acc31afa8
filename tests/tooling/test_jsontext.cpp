// The JSON text writer prints what the tree's dump prints, for every shape and string the reports hold.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <korvane/tooling/JsonText.h>

using korvane::tooling::TJsonText;
using json = nlohmann::ordered_json;

namespace
{

// Writes Value through the writer's own calls; Dumped, when given, is a member whose value goes through
// Value (the dump, indented to its depth) instead.
void Write(TJsonText& J, const json& Value, const std::string& Dumped = "")
{
    if (Value.is_object())
    {
        J.BeginObject();
        for (const auto& [Key, Member] : Value.items())
            if (Key == Dumped)
                J.Key(Key).Value(Member);
            else
            {
                J.Key(Key);
                Write(J, Member, Dumped);
            }
        J.EndObject();
    }
    else if (Value.is_array())
    {
        J.BeginArray();
        for (const json& Item : Value)
            Write(J, Item, Dumped);
        J.EndArray();
    }
    else if (Value.is_string())
        J.String(Value.get_ref<const std::string&>());
    else if (Value.is_boolean())
        J.Bool(Value.get<bool>());
    else
        J.Int(Value.get<std::int64_t>());
}

TEST(JsonText, WritesWhatTheDumpWrites)
{
    const std::vector<json> Documents = {
        json::object(),
        json::array(),
        {{"passed", true}, {"boxes", json::array()}, {"rewritten", json::object()}, {"format", 1}},
        {{"rules", {{{"name", "edtAge"}, {"valid", false}, {"kept", {{"line", -12}, {"what", ""}}}}}}},
        {{"nested", {json::array(), {json::object(), {1, 2}}, {{"a", {{"b", {{"c", "d"}}}}}}}}},
        {{"quote\"key", "a\"b"},
         {"back\\slash", "c:\\dir/file"},
         {"controls", "\t\r\n\x01\x1f\x7f"},
         {"utf8", "caf\xC3\xA9 \xE2\x82\xAC"},
         {"invalid", "caf\xE9 \xED\xA0\x80 \xC3"},
         {"\xFF", "key of a lone byte"}},
    };
    for (const json& Doc : Documents)
        for (int Indent : {2, -1, 4})
            for (const std::string& Dumped : {std::string(), std::string("rules"), std::string("nested")})
            {
                TJsonText J(Indent);
                Write(J, Doc, Dumped);
                EXPECT_EQ(J.Text(), Doc.dump(Indent, ' ', false, json::error_handler_t::replace))
                    << Doc.dump() << " indent " << Indent << " dumped " << Dumped;
            }
}

// A value dumped once and written at each place of the same depth, as a run of equal rules is.
TEST(JsonText, ADumpedValueRepeatsAtItsDepth)
{
    const json Rec = {{"dataType", "text"}, {"text", {{"minLength", 3}, {"mask", ""}}}};
    const json Doc = {{"rules", {{{"name", "a"}, {"rec", Rec}}, {{"name", "b"}, {"rec", Rec}}}}};
    for (int Indent : {2, -1})
    {
        TJsonText J(Indent);
        J.BeginObject();
        J.Key("rules").BeginArray();
        std::string Text;
        for (const char* Name : {"a", "b"})
        {
            J.BeginObject();
            J.Key("name").String(Name);
            if (Text.empty()) Text = J.Dump(Rec);
            J.Key("rec").Dumped(Text);
            J.EndObject();
        }
        J.EndArray();
        J.EndObject();
        EXPECT_EQ(J.Text(), Doc.dump(Indent, ' ', false, json::error_handler_t::replace));
    }
}

} // namespace
