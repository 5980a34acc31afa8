// The forms of a real application (kept outside the tree) read strictly into the standard classes: each
// with its ancestor forms, nothing unknown kept. What a strict read cannot do yet is named: frames held
// inline (their form files are read on their own) and references into other forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>

namespace rtl::test
{
namespace
{

std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

// Each line: "FORM: ANCESTOR... | frames: FRAME...", the ancestors oldest first.
std::map<std::string, std::vector<std::string>> Ancestors()
{
    std::map<std::string, std::vector<std::string>> Result;
    std::istringstream In(ReadFile(KORVANE_TEST_DATA "/real-forms/codesnip-ancestors.txt"));
    std::string Line;
    while (std::getline(In, Line))
    {
        if (Line.empty() || Line[0] == '#') continue;
        const auto Colon = Line.find(':');
        if (Colon == std::string::npos) continue;
        std::istringstream Words(Line.substr(Colon + 1, Line.find('|') - Colon - 1));
        std::string Word;
        while (Words >> Word)
            Result[Line.substr(0, Colon)].push_back(Word);
    }
    return Result;
}

// The application's frames are the files named Fr...: their roots are frames, the others forms.
const TClassInfo* RootClass(const std::filesystem::path& Path)
{
    const std::string Stem = Path.stem().string();
    const std::string Last = Stem.substr(Stem.rfind('.') == std::string::npos ? 0 : Stem.rfind('.') + 1);
    return GetClass(Last.rfind("Fr", 0) == 0 ? "TFrame" : "TForm");
}

TEST(RealFormsStrict, EveryFormReadsIntoTheStandardClasses)
{
    const std::filesystem::path Dir = KORVANE_REAL_FORMS;
    std::error_code Ec;
    if (!std::filesystem::is_directory(Dir, Ec)) GTEST_SKIP() << "no real forms at " << Dir;
    RegisterPlatformClasses();
    SetBackend(nullptr);
    const auto Lineage = Ancestors();
    std::vector<std::filesystem::path> Forms;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir, Ec))
        if (Entry.path().extension() == ".dfm") Forms.push_back(Entry.path());
    std::sort(Forms.begin(), Forms.end());
    ASSERT_EQ(Forms.size(), 83u);
    std::string Remaining;
    for (const std::filesystem::path& Path : Forms)
    {
        const std::string Name = Path.filename().string();
        SCOPED_TRACE(Name);
        TReadOptions Options;
        Options.FileName = Name;
        Options.OnUnknownRootClass = [&](const std::string&) { return RootClass(Path); };
        Options.OnUnknownMethod = [](const std::string&) { return true; };
        if (auto It = Lineage.find(Name); It != Lineage.end())
            for (const std::string& Ancestor : It->second)
            {
                Options.Ancestors.push_back(ReadFile(Dir / Ancestor));
                Options.AncestorNames.push_back(Ancestor);
            }
        const std::string Data = ReadFile(Path);
        try
        {
            ReadComponent(Data, Options);
            continue;
        }
        catch (const Exception& Strict)
        {
            // Read again keeping what is not modelled: only frames and references into other forms may
            // be what the strict read refused.
            std::string Unexpected;
            std::string Why;
            Options.KeepUnknown = true;
            // Frames kept whole, by name: references to them are kept with them.
            std::vector<std::string> Frames;
            const bool NoAncestors = Options.Ancestors.empty();
            Options.OnKept = [&](const TKeptReport& K)
            {
                const bool Frame = K.What == "inline object without its form";
                if (Frame) Frames.push_back(K.Path.substr(K.Path.rfind('.') + 1));
                const std::string Target = K.What.rfind("reference to ", 0) == 0 ? K.What.substr(13) : "";
                const bool OtherForm = Target.find('.') != std::string::npos;
                const bool ToFrame =
                    !Target.empty() && std::find(Frames.begin(), Frames.end(),
                                                 Target.substr(0, Target.find(' '))) != Frames.end();
                // An inherited form the list gives no ancestor for.
                const bool Unlisted = NoAncestors && K.What == "inherited object without its ancestor";
                (Frame || OtherForm || ToFrame || Unlisted ? Why : Unexpected) += "\n  " + K.Message();
            };
            try
            {
                ReadComponent(Data, Options);
            }
            catch (const Exception& E)
            {
                Unexpected += "\n  " + E.Message();
            }
            if (Why.empty() && Unexpected.empty()) Unexpected = "\n  " + Strict.Message();
            EXPECT_EQ(Unexpected, "");
            Remaining += "\n" + Name + Why;
        }
    }
    std::cout << "Read strictly but for frames and references into other forms:" << Remaining << "\n";
}

} // namespace
} // namespace rtl::test
