// The forms of a real application (a public one, kept outside the tree): each reads, is written back as
// text to the very bytes of its file, and holds the same values through the binary format.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <korvane/platform/components/Streaming.h>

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

std::vector<std::filesystem::path> RealForms()
{
    std::vector<std::filesystem::path> Forms;
    std::error_code Ec;
    for (const auto& Entry : std::filesystem::directory_iterator(KORVANE_REAL_FORMS, Ec))
        if (Entry.path().extension() == ".dfm") Forms.push_back(Entry.path());
    std::sort(Forms.begin(), Forms.end());
    return Forms;
}

TEST(RealForms, ReadAndWrittenBackUnchangedAreTheSameBytesAndSurviveBinary)
{
    const std::vector<std::filesystem::path> Forms = RealForms();
    if (Forms.empty()) GTEST_SKIP() << "no real forms at " << KORVANE_REAL_FORMS;
    for (const std::filesystem::path& Path : Forms)
    {
        SCOPED_TRACE(Path.filename().string());
        const std::string Data = ReadFile(Path);
        try
        {
            const TFormObject Tree = ParseForm(Data, Path.string());
            EXPECT_EQ(WriteFormText(Tree), Data);
            // The same file with CR LF line ends stays so.
            std::string CrLf;
            for (char C : Data)
                CrLf += C == '\n' ? std::string("\r\n") : std::string(1, C);
            EXPECT_EQ(WriteFormText(ParseForm(CrLf, Path.string())), CrLf);
            const std::string Canonical = WriteFormText(Tree, TFormLayout::flCanonical);
            EXPECT_EQ(WriteFormText(ParseForm(WriteFormBinary(Tree))), Canonical);
        }
        catch (const Exception& E)
        {
            ADD_FAILURE() << E.Message();
        }
    }
}

} // namespace
} // namespace rtl::test
