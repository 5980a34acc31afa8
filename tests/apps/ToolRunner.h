#pragma once
// Runs the built tool (or any command line) through the shell and collects what it printed.
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tooltest
{

struct TRun
{
    int Status = -1; // the exit status, or -1 when killed by a signal
    std::string Out;
    std::string Err;
};

inline std::string Quote(const std::string& S)
{
    std::string Q = "'";
    for (char C : S)
        Q += C == '\'' ? std::string("'\\''") : std::string(1, C);
    return Q + "'";
}

inline std::string ReadFile(const std::string& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// Scratch files of this process: ctest runs cases side by side.
inline std::string TempPath(const std::string& Name)
{
    return ::testing::TempDir() + "korvane_cli_" + std::to_string(getpid()) + "_" + Name;
}

// Runs Command with /bin/sh, Input on its standard input; a run that hangs is killed after a minute.
inline TRun Shell(const std::string& Command, const std::string& Input = "")
{
    const std::string InPath = TempPath("stdin.txt");
    const std::string ErrPath = TempPath("stderr.txt");
    std::ofstream(InPath, std::ios::binary) << Input;
    // English whatever the caller's locale: the tool follows LANGUAGE and LANG, and the tests compare its
    // texts. A command sets its own language after this.
    const std::string Line = "LANGUAGE= LC_ALL=C timeout -s KILL 60 sh -c " + Quote(Command) + " <" +
                             Quote(InPath) + " 2>" + Quote(ErrPath);
    TRun R;
    FILE* Pipe = popen(Line.c_str(), "r");
    if (!Pipe) return R;
    char Buffer[4096];
    std::size_t N;
    while ((N = fread(Buffer, 1, sizeof Buffer, Pipe)) > 0)
        R.Out.append(Buffer, N);
    const int Status = pclose(Pipe);
    R.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    if (R.Status == 137) R.Status = -1; // killed by timeout
    R.Err = ReadFile(ErrPath);
    return R;
}

// The tool with Args, each quoted; Env ("A=1 B=2", "env -u DISPLAY ...") goes before it.
inline TRun Tool(const std::vector<std::string>& Args, const std::string& Input = "",
                 const std::string& Env = "")
{
    std::string Command = Env.empty() ? "" : Env + " ";
    // Qt's threads may still be ending when a windowed run exits, and the leak checker's stop-the-world
    // is known to crash on them now and then under load: those runs are checked for memory errors only.
    const bool Windowed = !Args.empty() && (Args[0] == "edit" || Args[0] == "run" ||
                                            std::find(Args.begin(), Args.end(), "--gui") != Args.end());
    if (Windowed) Command += "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ";
    Command += Quote(KORVANE_TOOL);
    for (const std::string& A : Args)
        Command += " " + Quote(A);
    return Shell(Command, Input);
}

// The tool with Args, run in the folder Dir, so that the paths in its output are relative to it.
inline TRun ToolIn(const std::string& Dir, const std::vector<std::string>& Args,
                   const std::string& Input = "")
{
    std::string Command = "cd " + Quote(Dir) + " && " + Quote(KORVANE_TOOL);
    for (const std::string& A : Args)
        Command += " " + Quote(A);
    return Shell(Command, Input);
}

} // namespace tooltest
