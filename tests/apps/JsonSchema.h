#pragma once
// Checks a JSON document against the subset of JSON Schema the tool's schemas use: type, properties,
// required, items, enum, additionalProperties (false, or a schema). Returns the faults, each with its
// place ("/rules/3/valid: ..."); none when the document fits. Document() is how the tests read what
// the tool printed: every document they look at is checked against its kind's schema on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tooltest
{

inline bool HasType(const nlohmann::json& V, const std::string& Type)
{
    if (Type == "object") return V.is_object();
    if (Type == "array") return V.is_array();
    if (Type == "string") return V.is_string();
    if (Type == "boolean") return V.is_boolean();
    if (Type == "integer") return V.is_number_integer();
    if (Type == "number") return V.is_number();
    if (Type == "null") return V.is_null();
    return false;
}

inline void CheckSchema(const nlohmann::json& Schema, const nlohmann::json& V, const std::string& At,
                        std::vector<std::string>& Faults)
{
    if (Schema.contains("type") && !HasType(V, Schema["type"]))
    {
        Faults.push_back(At + ": not of type " + Schema["type"].get<std::string>());
        return;
    }
    if (Schema.contains("enum") &&
        std::find(Schema["enum"].begin(), Schema["enum"].end(), V) == Schema["enum"].end())
        Faults.push_back(At + ": " + V.dump() + " is none of " + Schema["enum"].dump());
    if (V.is_object())
    {
        for (const auto& R : Schema.value("required", nlohmann::json::array()))
            if (!V.contains(R.get<std::string>())) Faults.push_back(At + ": no " + R.get<std::string>());
        const nlohmann::json Props = Schema.value("properties", nlohmann::json::object());
        for (const auto& [Key, Value] : V.items())
        {
            if (Props.contains(Key))
                CheckSchema(Props[Key], Value, At + "/" + Key, Faults);
            else if (Schema.contains("additionalProperties"))
            {
                const nlohmann::json& Extra = Schema["additionalProperties"];
                if (Extra.is_boolean() && !Extra.get<bool>())
                    Faults.push_back(At + ": unexpected " + Key);
                else if (Extra.is_object())
                    CheckSchema(Extra, Value, At + "/" + Key, Faults);
            }
        }
    }
    if (V.is_array() && Schema.contains("items"))
        for (std::size_t I = 0; I < V.size(); ++I)
            CheckSchema(Schema["items"], V[I], At + "/" + std::to_string(I), Faults);
}

// The faults of Doc against docs/schema/KIND.schema.json.
inline std::vector<std::string> SchemaFaults(const std::string& Kind, const nlohmann::json& Doc)
{
    std::ifstream In(std::string(KORVANE_SOURCE_ROOT) + "/docs/schema/" + Kind + ".schema.json");
    const nlohmann::json Schema = nlohmann::json::parse(In);
    std::vector<std::string> Faults;
    CheckSchema(Schema, Doc, "", Faults);
    return Faults;
}

// A rule's outcome says why it counts as valid or not: only "failed" goes with valid false.
inline std::vector<std::string> PairingFaults(const nlohmann::json& Doc)
{
    std::vector<std::string> Faults;
    const nlohmann::json Rules = Doc.value("rules", nlohmann::json::array());
    for (std::size_t I = 0; I < Rules.size(); ++I)
    {
        const nlohmann::json& Rule = Rules[I];
        if (!Rule.contains("outcome") || !Rule.contains("valid")) continue;
        if ((Rule["outcome"] == "failed") == Rule["valid"].get<bool>())
            Faults.push_back("/rules/" + std::to_string(I) + ": outcome " + Rule["outcome"].dump() +
                             " with valid " + Rule["valid"].dump());
    }
    return Faults;
}

// Parses Text, a document of Kind ("validate", "run", "rules", "lint"; "sarif" has no schema of
// ours, only its version is checked), and fails the calling test for each fault it has.
template <class TJson = nlohmann::json> TJson Document(const std::string& Kind, const std::string& Text)
{
    TJson Doc = TJson::parse(Text);
    const nlohmann::json Plain = nlohmann::json::parse(Text);
    std::vector<std::string> Faults;
    if (Kind == "sarif")
    {
        if (Plain.value("version", "") != "2.1.0") Faults.push_back(": not a SARIF 2.1.0 log");
    }
    else
    {
        Faults = SchemaFaults(Kind, Plain);
        if (Kind == "validate" || Kind == "run")
            for (std::string& F : PairingFaults(Plain))
                Faults.push_back(std::move(F));
    }
    for (const std::string& F : Faults)
        ADD_FAILURE() << Kind << " document " << F << "\n" << Text;
    return Doc;
}

} // namespace tooltest
