/*
 * Renders lint results as coloured text, one JSON document or one SARIF 2.1.0 log, and packs a
 * single result into a line of JSON and back. WriteLintReport picks the writer; each writer walks
 * the results in the order given and sorts nothing, so the caller's order is the output's.
 * EncodeResult and DecodeResult are a pair: they must agree on the keys, the position of each
 * finding's values and the percent-encoding of text. Nothing is remembered between calls.
 */
#include <korvane/tooling/LintReport.h>

#include <nlohmann/json.hpp>
#include <string>

#include <korvane/package/Version.h>
#include <korvane/tooling/Messages.h>

namespace korvane::tooling
{

namespace
{

using json = nlohmann::ordered_json;

// The same two words serve the text line, the JSON severity and the SARIF level, where both are
// names the standard defines. Changing one here changes all three outputs.
const char* LevelText(TFindingLevel Level)
{
    return Level == TFindingLevel::flError ? "error" : "warning";
}

// Text and SARIF join rule and message through this; JSON keeps them as separate fields, so there
// an expression's rule stays an empty string.
std::string Shown(const TFinding& F)
{
    return (F.Rule.empty() ? std::string("expression") : F.Rule) + ": " + F.Message;
}

// Writes findings only: a result that has none, unreadable or not, leaves no line.
void WriteText(std::ostream& Out, const std::vector<TLintResult>& Results, bool Colour)
{
    const std::string Reset = Colour ? "\33[0m" : "";
    for (const TLintResult& R : Results)
        for (const TFinding& F : R.Findings)
        {
            // Bold red for errors and bold yellow for warnings. Without colour the hue, the dim
            // code and Reset are all empty, so the line holds no escape codes of ours.
            const std::string Hue = !Colour                             ? ""
                                    : F.Level == TFindingLevel::flError ? "\33[1;31m"
                                                                        : "\33[1;33m";
            Out << Utf8Name(R.File);
            if (F.Line > 0) Out << ":" << F.Line;
            Out << ": " << Hue << LevelText(F.Level) << Reset << ": " << Shown(F) << " "
                << (Colour ? "\33[2m" : "") << "[" << F.Check << "]" << Reset << "\n";
        }
}

// A name that is not UTF-8 is shown by its Latin-1 reading, and its bytes kept, percent-encoded, in
// "fileBytes".
void AddFile(json& Object, const std::string& File)
{
    const std::string Shown = Utf8Name(File);
    Object["file"] = Shown;
    if (Shown != File) Object["fileBytes"] = PathUri(File);
}

json FindingJson(const std::string& File, const TFinding& F)
{
    json J;
    AddFile(J, File);
    json Rest = {{"line", F.Line},   {"component", F.Component},       {"rule", F.Rule},
                 {"check", F.Check}, {"severity", LevelText(F.Level)}, {"message", F.Message}};
    // The object keeps insertion order, so the file fields come first and these follow.
    J.update(Rest);
    return J;
}

// The fields of each thing kept, as the other commands' documents give them.
json KeptItems(const rtl::TKeptList& Kept)
{
    json Items = json::array();
    for (const rtl::TKeptReport& K : Kept.Items())
        Items.push_back(
            {{"line", K.Line}, {"path", K.Path}, {"kind", KeptKindWord(rtl::KeptKind(K))}, {"what", K.What}});
    return Items;
}

void WriteJson(std::ostream& Out, const std::vector<TLintResult>& Results)
{
    json Doc;
    Doc["format"] = 1;
    // Set now to hold its place near the top, since keys are written in insertion order; the real
    // count replaces it after the loop.
    Doc["files"] = 0;
    Doc["findings"] = json::array();
    Doc["unreadable"] = json::array();
    // Only files that kept something, and only when one did: a document of forms that keep nothing is
    // as it was.
    json Kept = json::array();
    int Files = 0, Errors = 0, Warnings = 0;
    for (const TLintResult& R : Results)
    {
        if (!R.Kept.Empty())
        {
            json K;
            AddFile(K, R.File);
            K["items"] = KeptItems(R.Kept);
            Kept.push_back(std::move(K));
        }
        if (!R.Unreadable.empty())
        {
            json U;
            AddFile(U, R.File);
            U["message"] = R.Unreadable;
            Doc["unreadable"].push_back(std::move(U));
            // An unreadable file is listed with its message only: it adds nothing to the files,
            // errors or warnings counts.
            continue;
        }
        ++Files;
        for (const TFinding& F : R.Findings)
        {
            Doc["findings"].push_back(FindingJson(R.File, F));
            ++(F.Level == TFindingLevel::flError ? Errors : Warnings);
        }
    }
    if (!Kept.empty()) Doc["kept"] = std::move(Kept);
    Doc["files"] = Files;
    Doc["errors"] = Errors;
    Doc["warnings"] = Warnings;
    // Bytes that are not UTF-8 become the replacement character; with the default handler dump
    // would throw and no document would be written.
    Out << Doc.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
}

json ArtifactLocation(const std::string& File)
{
    return {{"uri", PathUri(File)}};
}

void WriteSarif(std::ostream& Out, const std::vector<TLintResult>& Results)
{
    json Rules = json::array();
    for (const TCheckInfo& C : LintChecks())
        Rules.push_back({{"id", C.Id},
                         {"shortDescription", {{"text", C.Description}}},
                         {"defaultConfiguration", {{"level", LevelText(C.Level)}}}});
    // The index is a position in LintChecks, which is also the order Rules was filled in, so the
    // two must keep using the same list. An id not in it gives -1, the value SARIF uses for no
    // index.
    auto RuleIndex = [](const std::string& Id)
    {
        const auto& Checks = LintChecks();
        for (std::size_t I = 0; I < Checks.size(); ++I)
            if (Id == Checks[I].Id) return static_cast<int>(I);
        return -1;
    };
    json Found = json::array();
    json Notifications = json::array();
    // Set by unreadable files alone: a run that finds errors in forms still counts as executed
    // successfully.
    bool Failed = false;
    for (const TLintResult& R : Results)
    {
        // What a read kept is no finding, and no failure: a note each, placed where the file holds it.
        for (const rtl::TKeptReport& K : R.Kept.Items())
        {
            json Physical = {{"artifactLocation", ArtifactLocation(R.File)}};
            if (K.Line > 0) Physical["region"] = {{"startLine", K.Line}};
            Notifications.push_back(
                {{"descriptor", {{"id", "kept"}}},
                 {"level", "note"},
                 {"message", {{"text", "kept " + K.Path + ": " + K.What}}},
                 {"locations", {{{"physicalLocation", Physical}}}},
                 {"properties", {{"kind", KeptKindWord(rtl::KeptKind(K))}, {"path", K.Path}}}});
        }
        if (!R.Unreadable.empty())
        {
            Failed = true;
            Notifications.push_back(
                {{"level", "error"},
                 {"message", {{"text", R.Unreadable}}},
                 {"locations", {{{"physicalLocation", {{"artifactLocation", ArtifactLocation(R.File)}}}}}}});
            continue;
        }
        for (const TFinding& F : R.Findings)
        {
            json Physical = {{"artifactLocation", ArtifactLocation(R.File)}};
            // SARIF lines start at 1, so an unknown line (0) leaves the region out and the result
            // points at the whole file.
            if (F.Line > 0) Physical["region"] = {{"startLine", F.Line}};
            // The extra braces matter: they make locations an array holding one object, not an
            // object itself.
            json Result = {{"ruleId", F.Check},
                           {"ruleIndex", RuleIndex(F.Check)},
                           {"level", LevelText(F.Level)},
                           {"message", {{"text", Shown(F)}}},
                           {"locations", {{{"physicalLocation", Physical}}}}};
            Result["properties"] = {{"component", F.Component}, {"rule", F.Rule}};
            Found.push_back(std::move(Result));
        }
    }
    json Invocation = {{"executionSuccessful", !Failed}};
    if (!Notifications.empty()) Invocation["toolExecutionNotifications"] = Notifications;
    json Log = {{"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
                {"version", "2.1.0"},
                {"runs",
                 {{{"tool",
                    {{"driver",
                      {{"name", "korvane"}, {"version", std::string(korvane::Version)}, {"rules", Rules}}}}},
                   {"invocations", {Invocation}},
                   {"results", Found}}}}};
    Out << Log.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
}

} // namespace

// Colour reaches the text form only. With no results text writes nothing, while JSON and SARIF
// still write a complete document.
void WriteLintReport(std::ostream& Out, const std::vector<TLintResult>& Results, TLintFormat Format,
                     bool Colour)
{
    switch (Format)
    {
    case TLintFormat::lfText:
        WriteText(Out, Results, Colour);
        break;
    case TLintFormat::lfJson:
        WriteJson(Out, Results);
        break;
    case TLintFormat::lfSarif:
        WriteSarif(Out, Results);
        break;
    }
}

namespace
{

// The worker line is JSON, which holds UTF-8 only: bytes past ASCII, and "%", travel percent-encoded, so
// that names and messages that are not UTF-8 come back as they were.
std::string Wire(const std::string& Text)
{
    static const char* Hex = "0123456789ABCDEF";
    std::string Out;
    // Unsigned, so that the shift gives 0 to 15: byte 0xE9 becomes "%E9", and "%" itself (0x25)
    // becomes "%25". A signed char could index before the start of Hex.
    for (unsigned char C : Text)
        if (C < 0x80 && C != '%')
            Out += static_cast<char>(C);
        else
        {
            Out += '%';
            Out += Hex[C >> 4];
            Out += Hex[C & 15];
        }
    return Out;
}

// The inverse of Wire. It takes upper-case digits only, as Wire writes them, and gives nullopt for
// a broken escape.
std::optional<std::string> Unwire(const std::string& Text)
{
    auto Digit = [](char C) {
        return C >= '0' && C <= '9' ? C - '0' : C >= 'A' && C <= 'F' ? C - 'A' + 10 : -1;
    };
    std::string Out;
    for (std::size_t I = 0; I < Text.size(); ++I)
    {
        if (Text[I] != '%')
        {
            Out += Text[I];
            continue;
        }
        // Two characters must follow the "%": "%4" is refused (0 + 2 >= 2), "%41" passes and gives
        // 4 * 16 + 1 = 65, "A".
        if (I + 2 >= Text.size()) return std::nullopt;
        const int H = Digit(Text[I + 1]), L = Digit(Text[I + 2]);
        if (H < 0 || L < 0) return std::nullopt;
        Out += static_cast<char>(H * 16 + L);
        // Steps over the two digits; the loop's own increment steps over the "%".
        I += 2;
    }
    return Out;
}

// Thrown by UnwireAt and caught in DecodeResult, so a bad escape deep in a nested initialiser ends
// the whole decoding.
struct TNotWired
{
};

std::string UnwireAt(const json& Value)
{
    std::optional<std::string> Text = Unwire(Value.get<std::string>());
    if (!Text) throw TNotWired();
    return *Text;
}

} // namespace

// Each finding is an array read back by position: line, component, rule, check, whether it is an
// error, message. Dumped without indentation, the result stays on one line, as newlines inside
// strings are escaped.
std::string EncodeResult(std::size_t Index, const TLintResult& Result)
{
    json Findings = json::array();
    for (const TFinding& F : Result.Findings)
        Findings.push_back({F.Line, Wire(F.Component), Wire(F.Rule), Wire(F.Check),
                            F.Level == TFindingLevel::flError, Wire(F.Message)});
    return json{{"i", Index}, {"file", Wire(Result.File)}, {"f", Findings}, {"u", Wire(Result.Unreadable)}}
        .dump();
}

std::optional<std::pair<std::size_t, TLintResult>> DecodeResult(const std::string& Line)
{
    // With exceptions off, text that is not JSON comes back as a discarded value, tested next.
    json Doc = json::parse(Line, nullptr, false);
    if (Doc.is_discarded() || !Doc.is_object()) return std::nullopt;
    // A missing key, a finding with too few values or a value that cannot convert throws
    // json::exception; the caller then gets nullopt, not a partly filled result.
    try
    {
        TLintResult R{UnwireAt(Doc.at("file")), {}, UnwireAt(Doc.at("u")), {}};
        for (const json& F : Doc.at("f"))
            R.Findings.push_back({F.at(0).get<int>(), UnwireAt(F.at(1)), UnwireAt(F.at(2)), UnwireAt(F.at(3)),
                                  F.at(4).get<bool>() ? TFindingLevel::flError : TFindingLevel::flWarning,
                                  UnwireAt(F.at(5))});
        return std::make_pair(Doc.at("i").get<std::size_t>(), std::move(R));
    }
    catch (const json::exception&)
    {
        return std::nullopt;
    }
    catch (const TNotWired&)
    {
        return std::nullopt;
    }
}

std::string PathUri(const std::string& Path)
{
    static const char* Hex = "0123456789ABCDEF";
    std::string Uri = !Path.empty() && Path[0] == '/' ? "file://" : "";
    for (unsigned char C : Path)
    {
        if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-' ||
            C == '.' || C == '_' || C == '~' || C == '/')
            Uri += static_cast<char>(C);
        else
        {
            Uri += '%';
            Uri += Hex[C >> 4];
            Uri += Hex[C & 15];
        }
    }
    return Uri;
}

} // namespace korvane::tooling
