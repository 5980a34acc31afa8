// A page control shows one sheet at a time: with ValidateVisible, the rules of the controls on the other
// sheets are not checked (they count as passed); showing another sheet changes which rules run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Korvane.h>

namespace
{

using namespace korvane;

// Two sheets, a minimum-length rule for an edit on each; both edits hold text that is too short.
constexpr const char* PagedForm = R"(object Form1: TForm
  Caption = 'Order'
  ClientHeight = 200
  ClientWidth = 300
  object pgcOrder: TPageControl
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    ActivePage = tshCustomer
    Align = alClient
    TabOrder = 0
    object tshCustomer: TTabSheet
      Caption = 'Customer'
      object edtName: TEdit
        Left = 8
        Top = 8
        Width = 121
        Height = 21
        TabOrder = 0
        Text = 'ab'
      end
    end
    object tshDelivery: TTabSheet
      Caption = 'Delivery'
      object edtStreet: TEdit
        Left = 8
        Top = 8
        Width = 121
        Height = 21
        TabOrder = 0
        Text = 'cd'
      end
    end
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svNone
    Left = 16
    Top = 160
    Component = (
      'edtName;TEdit;Name;2;0;;3;0;'
      'edtStreet;TEdit;Street;2;0;;3;0;')
  end
end
)";

class Pages : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses();
        RegisterValidationClasses();
        Form = rtl::ReadComponentText(PagedForm);
        K = dynamic_cast<TKorvane*>(Form->FindComponent("Korvane1"));
        PageControl = dynamic_cast<rtl::TPageControl*>(Form->FindComponent("pgcOrder"));
        ASSERT_NE(K, nullptr);
        ASSERT_NE(PageControl, nullptr);
    }
    void TearDown() override { rtl::SetBackend(nullptr); }
    // Name: the rule passed.
    std::vector<bool> Valid() const
    {
        std::vector<bool> Out;
        for (const TValidComp* Rule : *K->GetValidationList())
            Out.push_back(Rule->Valid);
        return Out;
    }
    rtl::TTabSheet& Sheet(const char* Name) const
    {
        return *dynamic_cast<rtl::TTabSheet*>(Form->FindComponent(Name));
    }

    std::unique_ptr<rtl::TComponent> Form;
    TKorvane* K = nullptr;
    rtl::TPageControl* PageControl = nullptr;
};

TEST_F(Pages, RulesOnAnInactiveSheetAreSkippedWhenOnlyVisibleControlsCount)
{
    EXPECT_FALSE(K->Validate(TSeverity::svError));
    EXPECT_EQ(Valid(), (std::vector<bool>{false, true}));
    ASSERT_EQ(K->ErrorList().Count(), 1);
    EXPECT_EQ(K->ErrorList().Items(0)->Name, "edtName");
}

TEST_F(Pages, ShowingAnotherSheetChangesWhichRulesRun)
{
    PageControl->SetActivePage(&Sheet("tshDelivery"));
    EXPECT_FALSE(Sheet("tshCustomer").Visible());
    EXPECT_FALSE(K->Validate(TSeverity::svError));
    EXPECT_EQ(Valid(), (std::vector<bool>{true, false}));
}

TEST_F(Pages, EveryRuleRunsWhenHiddenControlsCountToo)
{
    K->SetValidateVisible(false);
    EXPECT_FALSE(K->Validate(TSeverity::svError));
    EXPECT_EQ(Valid(), (std::vector<bool>{false, false}));
}

TEST_F(Pages, AHiddenTabTakesItsSheetOutOfView)
{
    // Hiding the active sheet's tab shows the next sheet, whose rule then runs.
    Sheet("tshCustomer").SetTabVisible(false);
    EXPECT_EQ(PageControl->ActivePage(), &Sheet("tshDelivery"));
    EXPECT_FALSE(K->Validate(TSeverity::svError));
    EXPECT_EQ(Valid(), (std::vector<bool>{true, false}));
}

} // namespace
