/*
 * Looks up English texts in hash tables built from the compiled-in catalogs. Each thread keeps its
 * language code together with a pointer to the matching table, so a translation needs neither a
 * lock nor a search for the language. The process-wide default sits behind a mutex and is read
 * when a thread first uses its language. Locale names and environment variables are reduced to the
 * codes by which the tables are found.
 */
#include <korvane/platform/runtime/Translate.h>

#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include <korvane/platform/runtime/TranslationCatalogs_p.h>

namespace rtl
{

namespace
{

using TTable = std::unordered_map<std::string_view, std::string_view>;

// The keys and values are views, so the catalog text must outlive the table.
struct TCompiled
{
    std::string_view Code;
    TTable Table;
};

// Hashed once, on the first lookup of any thread; read-only afterwards.
const std::vector<TCompiled>& Compiled()
{
    static const std::vector<TCompiled> All = []
    {
        std::vector<TCompiled> Result;
        for (const catalogs::TCatalog& C : catalogs::All)
        {
            TCompiled& Entry = Result.emplace_back(TCompiled{C.Language, {}});
            // Of two entries with the same English text the first one stays, as emplace does not
            // overwrite.
            for (std::size_t I = 0; I < C.Count; ++I)
                Entry.Table.emplace(C.Entries[I].English, C.Entries[I].Translated);
        }
        return Result;
    }();
    return All;
}

// The pointer stays valid for later use because the compiled list is not changed after it is
// built. Null means English or a language without a catalog.
const TTable* FindTable(std::string_view Code)
{
    if (Code.empty()) return nullptr;
    for (const TCompiled& C : Compiled())
        if (C.Code == Code) return &C.Table;
    return nullptr;
}

// A code as given ("de_AT") or by its language alone ("de").
const TTable* TableFor(std::string_view Code)
{
    const TTable* Table = FindTable(Code);
    // The exact code goes first, so a regional catalog wins over the general one: "de_AT" is tried
    // before "de".
    return Table ? Table : FindTable(LanguageOfLocale(Code));
}

struct TDefault
{
    std::mutex Lock;
    std::string Code;
};

TDefault& Default()
{
    static TDefault Instance;
    return Instance;
}

struct TThreadLanguage
{
    std::string Code;
    const TTable* Table = nullptr;
};

TThreadLanguage& ThreadLanguage()
{
    // Runs once per thread, so a default set later does not reach a thread that is already past
    // this point.
    thread_local TThreadLanguage Current = []
    {
        TThreadLanguage L;
        L.Code = DefaultLanguage();
        L.Table = TableFor(L.Code);
        return L;
    }();
    return Current;
}

char Lower(char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

} // namespace

std::string Tr(std::string_view English)
{
    const TTable* Table = ThreadLanguage().Table;
    if (Table)
        if (auto It = Table->find(English); It != Table->end()) return std::string(It->second);
    return std::string(English);
}

const std::string& Language()
{
    // Refers to the thread's own string, which the next SetLanguage overwrites; copy it to keep
    // the old code.
    return ThreadLanguage().Code;
}

void SetLanguage(std::string_view Code)
{
    TThreadLanguage& L = ThreadLanguage();
    L.Code = Code;
    // Code and table must change together, as Tr reads the table alone. A code without a catalog
    // is still reported by Language(), while texts come out in English.
    L.Table = TableFor(Code);
}

std::string DefaultLanguage()
{
    TDefault& D = Default();
    const std::lock_guard<std::mutex> Hold(D.Lock);
    // The copy is made before the lock is released.
    return D.Code;
}

void SetDefaultLanguage(std::string_view Code)
{
    TDefault& D = Default();
    const std::lock_guard<std::mutex> Hold(D.Lock);
    D.Code = Code;
}

std::string LanguageOfLocale(std::string_view Locale)
{
    // Drops encoding and modifier: "de_DE.UTF-8" becomes "de_DE", and the cut at '_' below leaves
    // "de".
    Locale = Locale.substr(0, Locale.find_first_of(".@"));
    if (Locale == "C" || Locale == "POSIX") return {};
    std::string Code;
    for (char C : Locale.substr(0, Locale.find_first_of("_-")))
        Code += Lower(C);
    // The texts are written in English: it needs no catalog.
    return Code == "en" ? std::string() : Code;
}

std::string LanguageFromEnvironment()
{
    for (const char* Name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* Value = std::getenv(Name);
        if (!Value || !*Value) continue;
        std::string_view List(Value);
        // The first variable with a value decides, even when it means English: LC_ALL=C wins over
        // LANG=de_DE.
        if (std::string_view(Name) != "LANGUAGE") return LanguageOfLocale(List);
        // A list in order of preference: the first one that has a catalog, else the first one named.
        std::string First;
        bool Named = false;
        while (true)
        {
            const std::size_t Colon = List.find(':');
            const std::string_view Item = List.substr(0, Colon);
            if (!Item.empty())
            {
                std::string Code = LanguageOfLocale(Item);
                // An empty code is English, which needs no catalog and so ends the search: without
                // a French catalog, "fr:en:de" gives "".
                if (Code.empty() || FindTable(Code)) return Code;
                if (!Named) First = Code;
                Named = true;
            }
            if (Colon == std::string_view::npos) break;
            List.remove_prefix(Colon + 1);
        }
        // A list of nothing but colons names no language, so the next variable is tried.
        if (Named) return First;
    }
    return {};
}

std::vector<std::string> Languages()
{
    std::vector<std::string> Codes;
    for (const catalogs::TCatalog& C : catalogs::All)
        Codes.emplace_back(C.Language);
    return Codes;
}

std::vector<TTranslation> Translations(std::string_view Code)
{
    std::vector<TTranslation> Result;
    // Matches the exact code, without falling back from "de_AT" to "de"; an unknown code gives an
    // empty list.
    for (const catalogs::TCatalog& C : catalogs::All)
        if (C.Language == Code)
            for (std::size_t I = 0; I < C.Count; ++I)
                Result.push_back({C.Entries[I].English, C.Entries[I].Translated});
    return Result;
}

} // namespace rtl
