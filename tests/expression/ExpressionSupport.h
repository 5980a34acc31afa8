#pragma once
// Shared by the expression tests: a compiler with the usual three controls, and the message boxes shown.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/MessageBoxes.h"
#include <korvane/expression/Compiler.h>
#include <korvane/platform/controls/Backend.h>

namespace korvane::test
{

inline std::unique_ptr<TCompiler> MakeCompiler(const std::vector<std::pair<std::string, bool>>& Keywords)
{
    auto Compiler = std::make_unique<TCompiler>();
    TKeyword Keyword; // one record reused for every call, as the callers do
    for (const auto& [Name, Value] : Keywords)
    {
        Keyword.Name = Name;
        Keyword.Value = Value;
        Compiler->AddKeyword(Keyword);
    }
    return Compiler;
}

// edtName, edtAge and chkAgree, with the values the cases give them.
inline std::unique_ptr<TCompiler> FormCompiler(bool Name = true, bool Age = false, bool Agree = true)
{
    return MakeCompiler({{"edtName", Name}, {"edtAge", Age}, {"chkAgree", Agree}});
}

class TTranscriptTest : public ::testing::Test
{
  protected:
    // The deepest expressions show one box for each of their levels: every one is kept.
    void SetUp() override
    {
        Headless().ClearTranscript();
        Headless().SetTranscriptLimit(1'000'000);
    }
    void TearDown() override { Headless().SetTranscriptLimit(rtl::THeadlessBackend::DefaultTranscriptLimit); }
    static rtl::THeadlessBackend& Headless()
    {
        rtl::THeadlessBackend* Backend = rtl::HeadlessBackend();
        EXPECT_NE(Backend, nullptr);
        return *Backend;
    }
    static std::vector<rtl::TMessageRecord> Shown() { return Headless().Transcript(); }
    static std::vector<rtl::TMessageRecord> TakeShown()
    {
        auto Result = Headless().Transcript();
        Headless().ClearTranscript();
        return Result;
    }
};

} // namespace korvane::test
