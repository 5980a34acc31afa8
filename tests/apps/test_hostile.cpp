// The tool on input no one should give it: a device or an endless stream as the form, a display that
// takes the connection and never answers. Each ends with one "korvane:" line and exit status 2.
#include <filesystem>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/apps/ToolRunner.h"

namespace
{

using tooltest::Shell;
using tooltest::Tool;
using tooltest::TRun;

const std::string Signup = KORVANE_EXAMPLES "/signup.dfm";
const std::string Limit = "KORVANE_MAX_FORM_SIZE=1M";
const std::string TooLarge =
    "the form file is larger than 1 MiB (set KORVANE_MAX_FORM_SIZE to raise the limit)\n";

// Every command that reads a form stops at the limit, for a file that claims no size and for a stream.
TEST(HostileInput, ADeviceOrAnEndlessStreamIsRefusedAtTheLimit)
{
    for (const char* Command : {"convert", "validate", "rules", "run", "edit"})
    {
        SCOPED_TRACE(Command);
        TRun Device = Tool({Command, "/dev/zero"}, "", Limit);
        EXPECT_EQ(Device.Status, 2);
        EXPECT_EQ(Device.Err, "korvane: /dev/zero: " + TooLarge);
        EXPECT_EQ(Device.Out, "");
    }
    for (const char* Command : {"convert", "validate", "rules", "lint"})
    {
        SCOPED_TRACE(Command);
        TRun Stream = Shell("head -c 3000000 /dev/zero | " + Limit + " " + tooltest::Quote(KORVANE_TOOL) +
                            " " + Command + " -");
        EXPECT_EQ(Stream.Status, 2);
        EXPECT_EQ(Stream.Err, "korvane: <stdin>: " + TooLarge);
    }
    // The limit raised, the same stream reaches the reader, which has its own say.
    TRun Raised = Shell("head -c 3000000 /dev/zero | KORVANE_MAX_FORM_SIZE=4M " +
                        tooltest::Quote(KORVANE_TOOL) + " convert -");
    EXPECT_EQ(Raised.Status, 2);
    EXPECT_EQ(Raised.Err.find("larger than"), std::string::npos) << Raised.Err;
}

TEST(HostileInput, TheBuiltInLimitStopsAnEndlessDevice)
{
    TRun R = Tool({"convert", "/dev/zero"});
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(R.Err, "korvane: /dev/zero: the form file is larger than 256 MiB (set KORVANE_MAX_FORM_SIZE to "
                     "raise the limit)\n");
}

TEST(HostileInput, ABadLimitIsOneLine)
{
    TRun R = Tool({"validate", Signup}, "", "KORVANE_MAX_FORM_SIZE=huge");
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(R.Err, "korvane: KORVANE_MAX_FORM_SIZE: 'huge' is not a size (a byte count, or with K, M or G: "
                     "512M)\n");
}

#ifdef KORVANE_TOOL_HAS_QT
// A fake X display under the build tree: it takes connections (the listen queue does) and never answers.
class SilentDisplay : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        Dir = std::string(KORVANE_WORK_DIR) + "/x11";
        std::filesystem::create_directories(Dir);
        const std::string Path = Dir + "/X" + Number;
        std::filesystem::remove(Path);
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        ASSERT_LT(Path.size(), sizeof Address.sun_path);
        Path.copy(Address.sun_path, Path.size());
        Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(Fd, 0);
        ASSERT_EQ(bind(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address), 0);
        ASSERT_EQ(listen(Fd, 8), 0);
    }
    void TearDown() override
    {
        if (Fd >= 0) close(Fd);
        std::filesystem::remove(Dir + "/X" + Number);
    }
    std::string Env() const
    {
        return "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:" + Number +
               " KORVANE_X11_SOCKET_DIR=" + tooltest::Quote(Dir);
    }
    const std::string Number = std::to_string(700 + getpid() % 200);
    std::string Dir;
    int Fd = -1;
};

TEST_F(SilentDisplay, IsGivenUpWithAClearError)
{
    TRun Gui = Tool({"validate", Signup, "--gui"}, "", Env());
    EXPECT_EQ(Gui.Status, 2);
    EXPECT_NE(Gui.Err.find("the display :" + Number + " does not answer"), std::string::npos) << Gui.Err;
    TRun Edit = Tool({"edit", Signup}, "", Env());
    EXPECT_EQ(Edit.Status, 2);
    EXPECT_EQ(Edit.Err, "korvane: edit: the display :" + Number + " does not answer\n");
}

// A form that cannot be read is told before any display is opened, so no box waits for a click first.
TEST_F(SilentDisplay, EditReadsTheFormBeforeOpeningTheDisplay)
{
    TRun R = Tool({"edit", std::string(KORVANE_WORK_DIR) + "/nowhere.dfm"}, "", Env());
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(R.Err.find("display"), std::string::npos) << R.Err;
    EXPECT_NE(R.Err.find("nowhere.dfm"), std::string::npos) << R.Err;
    EXPECT_EQ(R.Err.find('\n'), R.Err.size() - 1) << R.Err;
    // Nothing knocked at the display.
    EXPECT_LT(accept4(Fd, nullptr, nullptr, SOCK_NONBLOCK), 0);
}
#endif

} // namespace
