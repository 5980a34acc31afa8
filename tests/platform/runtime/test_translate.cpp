// Message catalogs: choosing the language, looking texts up, and the compiled catalogs themselves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <korvane/platform/runtime/Translate.h>

namespace rtl
{
namespace
{

// The English text is itself the key of the lookup, so it must match the catalog entry byte for
// byte.
const std::string DateMessage = "The value %s for %s is not a valid date in the format %s.";
const std::string GermanDateMessage =
    "Der Wert %s f\xC3\xBCr %s ist kein g\xC3\xBCltiges Datum im Format %s.";

// The region, the encoding and the modifier are dropped and the rest is put in lower case.
// English, "C", "POSIX" and the empty name all give "", which stands for no translation.
TEST(LanguageOfLocale, TakesTheLanguageOutOfALocaleName)
{
    const std::vector<std::pair<std::string, std::string>> Cases{
        {"de_DE.UTF-8", "de"},      {"de", "de"}, {"de_AT", "de"}, {"de@euro", "de"}, {"DE_de", "de"},
        {"fr_FR.ISO-8859-1", "fr"}, {"C", ""},    {"C.UTF-8", ""}, {"POSIX", ""},     {"", ""},
        {"en_GB.UTF-8", ""},        {"en", ""}};
    for (const auto& [Locale, Code] : Cases)
        EXPECT_EQ(LanguageOfLocale(Locale), Code) << Locale;
}

// Sets the four variables for one case (nullopt: unset) and puts the process's own back afterwards.
class Environment : public ::testing::Test
{
  protected:
    // The order matters: Saved and the Values of each case are matched to these names by index.
    static constexpr const char* Names[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override
    {
        for (const char* Name : Names)
        {
            // Copied into a string at once, because a later setenv or unsetenv may invalidate the
            // pointer getenv gave.
            const char* Value = std::getenv(Name);
            Saved.push_back(Value ? std::optional<std::string>(Value) : std::nullopt);
        }
    }
    void TearDown() override { Set(Saved); }
    // Needs one entry for each name. An empty string sets the variable to empty, which is
    // different from nullopt, and the last argument of setenv replaces a value already there.
    static void Set(const std::vector<std::optional<std::string>>& Values)
    {
        for (std::size_t I = 0; I < 4; ++I)
            if (Values[I])
                setenv(Names[I], Values[I]->c_str(), 1);
            else
                unsetenv(Names[I]);
    }
    std::vector<std::optional<std::string>> Saved;
};

// LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG, and the first one that is not empty
// decides, even when it says "C". Only LANGUAGE is a list: in "fr:de_DE:es" French has no catalog,
// so German is taken. English needs none, so "en_GB:de" gives "". With no catalog at all, "fr:es"
// gives "fr" and LANG is not asked.
TEST_F(Environment, FirstSetVariableNamesTheLanguage)
{
    using V = std::optional<std::string>;
    const V None;
    struct TCase
    {
        const char* Case;
        std::vector<V> Values; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        std::string Code;
    };
    const std::vector<TCase> Cases{
        {"NothingSet", {None, None, None, None}, ""},
        {"LangAlone", {None, None, None, V("de_DE.UTF-8")}, "de"},
        {"CLocale", {None, None, None, V("C")}, ""},
        {"PosixLocale", {None, V("POSIX"), None, V("de_DE.UTF-8")}, ""},
        {"LcAllBeforeLang", {None, V("de_DE.UTF-8"), None, V("C")}, "de"},
        {"LcMessagesBeforeLang", {None, None, V("de_CH.UTF-8"), V("fr_FR.UTF-8")}, "de"},
        {"LcAllBeforeLcMessages", {None, V("C"), V("de_DE.UTF-8"), None}, ""},
        {"LanguageFirst", {V("de"), V("C"), None, V("C")}, "de"},
        {"EmptyCountsAsUnset", {V(""), V(""), None, V("de_DE.UTF-8")}, "de"},
        {"LanguageListTakesTheFirstWithACatalog", {V("fr:de_DE:es"), None, None, None}, "de"},
        {"LanguageListWithoutCatalogTakesTheFirst", {V("fr:es"), None, None, V("de_DE")}, "fr"},
        {"EnglishFirstInTheListWins", {V("en_GB:de"), None, None, None}, ""},
        {"EmptyItemsSkipped", {V("::de"), None, None, None}, "de"},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Case);
        // All four variables are written each time, so nothing is left from the case before.
        Set(C.Values);
        EXPECT_EQ(LanguageFromEnvironment(), C.Code);
    }
}

// The framework builds a new fixture object for each test, so Guard exists before the body starts
// and until after it ends.
class Translate : public ::testing::Test
{
  protected:
    TLanguageGuard Guard;
};

TEST_F(Translate, LooksUpInTheLanguageAndFallsBackToTheEnglish)
{
    EXPECT_EQ(Language(), "");
    EXPECT_EQ(Tr(DateMessage), DateMessage);
    SetLanguage("de");
    EXPECT_EQ(Language(), "de");
    EXPECT_EQ(Tr(DateMessage), GermanDateMessage);
    EXPECT_EQ(Tr("Validation Editor"), "Validierungseditor");
    // No entry, a text differing only in case or spacing, the empty text: the text itself.
    for (const std::string Text : {"no such text", "validation editor", "Validation Editor ", ""})
        EXPECT_EQ(Tr(Text), Text);
    SetLanguage("de_AT.UTF-8"); // by its language when there is no catalog of the region
    EXPECT_EQ(Tr(DateMessage), GermanDateMessage);
    // There is no French catalog: the name is accepted and the lookups give back the English.
    SetLanguage("fr");
    EXPECT_EQ(Tr(DateMessage), DateMessage);
    SetLanguage("");
    EXPECT_EQ(Tr(DateMessage), DateMessage);
}

TEST_F(Translate, WithoutALanguageEveryTextIsItsEnglishByteForByte)
{
    // Without entries the loop below would pass without checking anything.
    ASSERT_FALSE(Translations("de").empty());
    for (const TTranslation& T : Translations("de"))
        EXPECT_EQ(Tr(T.English), T.English);
}

TEST_F(Translate, LanguageIsPerThreadAndStartsFromTheDefault)
{
    // The default is shared by the whole process, so it is kept here and put back at the end.
    const std::string Before = DefaultLanguage();
    // Reports the language and one lookup as a fresh thread sees them. The join comes before the
    // two strings are read, so the threads never use them at the same time.
    auto OnNewThread = []
    {
        std::string Seen;
        std::string Text;
        std::thread(
            [&]
            {
                Seen = Language();
                Text = Tr(DateMessage);
            })
            .join();
        return std::pair{Seen, Text};
    };
    SetLanguage("de");
    // The new thread does not inherit "de" from the thread that started it.
    EXPECT_EQ(OnNewThread(), (std::pair<std::string, std::string>{"", DateMessage}));

    SetDefaultLanguage("de");
    // Set explicitly, so this thread must stay English although the default is now German.
    SetLanguage("");
    EXPECT_EQ(OnNewThread(), (std::pair<std::string, std::string>{"de", GermanDateMessage}));
    EXPECT_EQ(Tr(DateMessage), DateMessage); // this thread keeps its own

    // A thread's change stays on that thread.
    std::thread([] { SetLanguage(""); }).join();
    // The thread before set its own language to "", which must not have touched the default.
    EXPECT_EQ(OnNewThread().first, "de");
    std::thread([] { SetLanguage("de"); }).join();
    EXPECT_EQ(Language(), "");
    // The checks above are all EXPECT, which carry on after a failure, so this line is still
    // reached.
    SetDefaultLanguage(Before);
}

// The specifiers of the classic template language, in order: %s, %d, %0.2f, %1:s, %-5s, %*d, %%.
std::vector<std::string> Specifiers(std::string_view Text)
{
    // Static, so the pattern is compiled once. "%%" is tried first and taken whole: in "%%d" the
    // second percent sign would otherwise start a "%d".
    static const std::regex Specifier(
        R"(%(?:%|(?:\d+|\*)?:?-?(?:\d+|\*)?(?:\.(?:\d+|\*))?[duxfnmegspDUXFNMEGSP]))");
    std::vector<std::string> Found;
    // The iterator and its matches point into this string, so it must live as long as the loop; a
    // string_view's iterators would not fit sregex_iterator.
    const std::string S(Text);
    for (auto It = std::sregex_iterator(S.begin(), S.end(), Specifier); It != std::sregex_iterator(); ++It)
        Found.push_back(It->str());
    return Found;
}

TEST(Catalogs, EveryTranslationTakesTheArgumentsOfItsEnglishInOrder)
{
    // Checks the helper itself first, since one that found nothing would make every comparison
    // below equal.
    ASSERT_EQ(Specifiers("%0.2f of %s: 100%% at %1:s"),
              (std::vector<std::string>{"%0.2f", "%s", "%%", "%1:s"}));
    for (const std::string& Code : Languages())
        for (const TTranslation& T : Translations(Code))
        {
            EXPECT_FALSE(T.Translated.empty()) << Code << ": " << T.English;
            // The order counts as well, so a translation that swaps its arguments fails even if it
            // names them by index, as in "%1:s".
            EXPECT_EQ(Specifiers(T.Translated), Specifiers(T.English)) << Code << ": " << T.Translated;
        }
}

// The template's texts, read back from po/korvane.pot (one line a msgid, as po/extract.py writes it).
std::set<std::string> TemplateTexts()
{
    // If the file cannot be opened, the loop reads nothing and the set stays empty; the caller's
    // check on its size catches that.
    std::ifstream In(KORVANE_TEST_DATA "/../../po/korvane.pot");
    std::set<std::string> Texts;
    std::string Line;
    while (std::getline(In, Line))
    {
        // rfind from position 0 tests only the start of the line. The empty msgid is the header of
        // the template, not a text.
        if (Line.rfind("msgid \"", 0) != 0 || Line == "msgid \"\"") continue;
        std::string Text;
        // Starts at 7, the length of the prefix up to the opening quote, and stops before the
        // closing one. A backslash is dropped and the character after it kept: msgid "a\"b" gives
        // a"b.
        for (std::size_t I = 7; I + 1 < Line.size(); ++I)
            Text += Line[I] == '\\' ? Line[++I] : Line[I];
        Texts.insert(Text);
    }
    return Texts;
}

TEST(Catalogs, GermanIsCompiledInForEveryTextOfTheTemplate)
{
    const std::set<std::string> Wanted = TemplateTexts();
    // Stops a missing or nearly empty template here, where two empty sets would otherwise compare
    // equal.
    ASSERT_GT(Wanted.size(), 50u);
    std::set<std::string> Compiled;
    for (const TTranslation& T : Translations("de"))
        Compiled.emplace(T.English);
    // Escaped quotes survive the build's copy of the catalog.
    EXPECT_TRUE(Compiled.count("Missing left parentheses \"(\" has been detected."));
    // Equal in both directions: a text without a translation fails, and so does an entry whose
    // text has left the template.
    EXPECT_EQ(Compiled, Wanted);
}

} // namespace
} // namespace rtl
