#include <gtest/gtest.h>

#include <memory>

#include "tests/validation/GeneratedForm.h"
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Korvane.h>

namespace korvane
{
namespace
{

// A form of 40,000 edits and a validator with a rule for each reads, validates, writes back
// unchanged and goes; one bad field makes the run fail.
TEST(LargeForm, FortyThousandComponentsReadAndValidate)
{
    rtl::SetBackend(nullptr);
    rtl::RegisterPlatformClasses();
    RegisterValidationClasses();
    const std::string Text = test::GeneratedFormText(40000);
    std::unique_ptr<rtl::TComponent> Form = rtl::ReadComponentText(Text);
    ASSERT_EQ(Form->ComponentCount(), 40001);
    auto* Validator = dynamic_cast<TKorvane*>(Form->FindComponent("Korvane1"));
    ASSERT_NE(Validator, nullptr);
    EXPECT_EQ(Validator->GetValidationList()->Count(), 40000);
    auto* Last = dynamic_cast<rtl::TEdit*>(Form->FindComponent("edtField39999"));
    ASSERT_NE(Last, nullptr);
    EXPECT_EQ(Last->TabOrder(), 39999);
    EXPECT_TRUE(Validator->Validate(TSeverity::svWarning));
    const std::string Written = rtl::WriteComponentText(*Form);
    // Not EXPECT_EQ: no diff of megabytes.
    EXPECT_TRUE(Written == Text) << Written.substr(0, 400);

    Last->SetText("x");
    EXPECT_FALSE(Validator->Validate(TSeverity::svWarning));
    rtl::SetBackend(nullptr);
}

} // namespace
} // namespace korvane
