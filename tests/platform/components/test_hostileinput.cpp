// Input no real form is made of: devices and endless streams given as form files, sizes beyond the
// limit, strings of many megabytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/platform/components/StreamingFixtures.h"
#include <korvane/platform/components/Streaming.h>

namespace rtl::test
{
namespace
{

const std::string Sample = KORVANE_TEST_DATA "/forms/fpc_sample.txt";

std::string ErrorOf(const auto& Call)
{
    try
    {
        Call();
    }
    catch (const EReadError& E)
    {
        return E.Message();
    }
    return "no error";
}

// An endless stream that counts what was taken from it.
class TEndless : public std::streambuf
{
  public:
    std::size_t Taken = 0;

  protected:
    int_type underflow() override
    {
        setg(FBuffer, FBuffer, FBuffer + sizeof FBuffer);
        Taken += sizeof FBuffer;
        return 'x';
    }

  private:
    char FBuffer[4096]{};
};

struct TSizeCase
{
    const char* Text;
    bool Valid;
    std::size_t Size;
};

TEST(FormSizes, ParsedInBinaryMultiples)
{
    const TSizeCase Cases[] = {
        {"1048576", true, 1048576},
        {"64K", true, 64 << 10},
        {"64k", true, 64 << 10},
        {"512M", true, 512u << 20},
        {"1G", true, 1u << 30},
        {"2GiB", true, std::size_t(2) << 30},
        {"3MB", true, 3u << 20},
        {"0", false, 0},
        {"", false, 0},
        {"M", false, 0},
        {"-1", false, 0},
        {"1T", false, 0},
        {"1 M", false, 0},
        {"1Mx", false, 0},
        {"99999999999999999999", false, 0},
        {"17179869184G", false, 0}, // beyond size_t on 64 bits
    };
    for (const TSizeCase& C : Cases)
    {
        SCOPED_TRACE(C.Text);
        std::size_t Size = 7;
        EXPECT_EQ(ParseFormSize(C.Text, Size), C.Valid);
        EXPECT_EQ(Size, C.Valid ? C.Size : 7u);
    }
}

// Devices and pipes claim no size: the limit is on what is read, and reading stops there.
TEST(FormLimits, ADeviceOrAnEndlessStreamStopsAtTheLimit)
{
    EXPECT_EQ(ErrorOf([] { ReadFormFileData("/dev/zero", 1 << 20); }),
              "/dev/zero: the form file is larger than 1 MiB (set KORVANE_MAX_FORM_SIZE to raise the limit)");
    TReadOptions Options;
    Options.MaxFileSize = 100 << 10;
    EXPECT_EQ(
        ErrorOf([&] { LoadFormFile("/dev/zero", Options); }),
        "/dev/zero: the form file is larger than 100 KiB (set KORVANE_MAX_FORM_SIZE to raise the limit)");

    TEndless Endless;
    std::istream In(&Endless);
    EXPECT_EQ(
        ErrorOf([&] { ReadFormData(In, "standard input", 1 << 20); }),
        "standard input: the form file is larger than 1 MiB (set KORVANE_MAX_FORM_SIZE to raise the limit)");
    EXPECT_LE(Endless.Taken, (1u << 20) + 65536 + 4096);
}

// A file exactly at the limit is read; a byte more is refused, whether it is a file or a stream.
TEST(FormLimits, TheLimitItselfIsAllowed)
{
    const std::string Data = ReadFormFileData(Sample);
    ASSERT_GT(Data.size(), 100u);
    EXPECT_EQ(ReadFormFileData(Sample, Data.size()), Data);
    EXPECT_EQ(ErrorOf([&] { ReadFormFileData(Sample, Data.size() - 1); }),
              Sample + ": the form file is larger than " + std::to_string(Data.size() - 1) +
                  " bytes (set KORVANE_MAX_FORM_SIZE to raise the limit)");
    std::istringstream Exact(Data), Over(Data + "x");
    EXPECT_EQ(ReadFormData(Exact, "in", Data.size()), Data);
    EXPECT_NE(ErrorOf([&] { ReadFormData(Over, "in", Data.size()); }), "no error");
}

TEST(FormLimits, TheEnvironmentSetsTheDefault)
{
    EXPECT_EQ(DefaultMaxFormSize(), BuiltinMaxFormSize);
    ::setenv("KORVANE_MAX_FORM_SIZE", "64K", 1);
    EXPECT_EQ(DefaultMaxFormSize(), 64u << 10);
    EXPECT_NE(ErrorOf([] { ReadFormFileData("/dev/zero"); }).find("larger than 64 KiB"), std::string::npos);
    ::setenv("KORVANE_MAX_FORM_SIZE", "lots", 1);
    EXPECT_EQ(ErrorOf([] { ReadFormFileData(Sample); }),
              "KORVANE_MAX_FORM_SIZE: 'lots' is not a size (a byte count, or with K, M or G: 512M)");
    ::unsetenv("KORVANE_MAX_FORM_SIZE");
    EXPECT_EQ(DefaultMaxFormSize(), BuiltinMaxFormSize);
}

// Long runs of printable text, quotes among them and far apart, and control characters: written in
// lines and read back to the same bytes.
TEST(LongStrings, AnEightMegabyteCaptionComesBackExactly)
{
    RegisterSampleClasses();
    std::string Caption;
    Caption.reserve(8 << 20);
    for (std::size_t I = 0; Caption.size() < (8u << 20); ++I)
    {
        Caption += "abcdefghijklmnopqrstuvwxyz0123456789 ";
        if (I % 1000 == 0) Caption += "it's";
        if (I % 777 == 0) Caption += "\t\r\n\xC3\xA9";
        if (I % 5000 == 0) Caption += std::string(300, '\'');
    }
    TSample Form{nullptr};
    Form.SetName("Form1");
    Form.Caption = Caption;
    const std::string Text = WriteComponentText(Form);
    std::unique_ptr<TComponent> Back = ReadComponentText(Text);
    EXPECT_TRUE(dynamic_cast<TSample&>(*Back).Caption == Caption);
    EXPECT_TRUE(WriteComponentText(*Back) == Text);
}

} // namespace
} // namespace rtl::test
