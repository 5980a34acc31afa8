#pragma once
// The system's own texts in the user's language: the built-in check messages, the compiler's messages,
// the summary sentences, dialog captions and message box titles. A form's own texts (rule messages,
// field names, the expression message) belong to the application and never pass through here.
//
//   rtl::SetDefaultLanguage(rtl::LanguageFromEnvironment()); // at start, before any thread
//   Message = rtl::Format(rtl::Tr("The value for %s is not allowed to be zero."), {Field});
//
// The catalogs are the gettext files po/<language>.po, compiled into the library; po/extract.py lists
// every text marked with Tr or TrNoop in po/korvane.pot. A text without a translation, or any text while
// no language is set, comes back as the English itself, byte for byte.
//
// Threads: as with the format settings, the language in force is per thread. Language() is the calling
// thread's, which SetLanguage changes for that thread alone. A thread's language starts, on its first
// use, as the process-wide default; SetDefaultLanguage changes that for threads that have not used theirs
// yet (so a program sets it at start, before it starts threads). The default itself is locked.
#include <string>
#include <string_view>
#include <vector>

namespace rtl
{

// The calling thread's language's text for English, or English when it has none.
std::string Tr(std::string_view English);
// Marks a text for the catalog where it is stored, to be passed to Tr where it is shown.
constexpr const char* TrNoop(const char* English)
{
    return English;
}

// A language is a code such as "de"; "" is English, the texts as written.
const std::string& Language();
void SetLanguage(std::string_view Code);
std::string DefaultLanguage();
void SetDefaultLanguage(std::string_view Code);

// The language code in a locale name: "de_DE.UTF-8" and "de@euro" give "de"; "C", "POSIX", "" and
// "en..." give "" (English).
std::string LanguageOfLocale(std::string_view Locale);
// The language the environment asks for: the first set of LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
// LANGUAGE may list several ("fr:de"), taken in order: the first one with a catalog is chosen, else the
// first one given.
std::string LanguageFromEnvironment();

// The languages compiled in, and one's translations (English and translated text), for checking them.
struct TTranslation
{
    std::string_view English;
    std::string_view Translated;
};
std::vector<std::string> Languages();
std::vector<TTranslation> Translations(std::string_view Code);

// Restores the calling thread's language on every path out of the scope.
class TLanguageGuard
{
  public:
    TLanguageGuard() : FSaved(Language()) {}
    ~TLanguageGuard() { SetLanguage(FSaved); }
    TLanguageGuard(const TLanguageGuard&) = delete;
    TLanguageGuard& operator=(const TLanguageGuard&) = delete;

  private:
    std::string FSaved;
};

} // namespace rtl
