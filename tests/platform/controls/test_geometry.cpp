// Geometry as read: a form's stored sizes come back unchanged, and the layout honours margins, padding
// and the page control's sheet area.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/RegisterPlatform.h>

namespace rtl
{
namespace
{

struct TGeometryCase
{
    const char* Name;
    const char* Form;    // the form text read
    const char* Control; // the control looked at
    TRect Expected;      // left, top, width, height
};

class Geometry : public ::testing::TestWithParam<TGeometryCase>
{
};

TEST_P(Geometry, ReadFormsPlaceTheirControlsAsTheClassicLayout)
{
    RegisterPlatformClasses();
    SetBackend(nullptr);
    const TGeometryCase& C = GetParam();
    std::unique_ptr<TComponent> Form = ReadComponentText(C.Form);
    auto* Control = dynamic_cast<TControl*>(
        std::string(C.Control) == Form->Name() ? Form.get() : Form->FindComponent(C.Control));
    ASSERT_NE(Control, nullptr);
    TRect Got{Control->Left(), Control->Top(), Control->Width(), Control->Height()};
    if (auto* F = dynamic_cast<TCustomForm*>(Control); F && std::string(C.Name) == "OuterSizeClient")
        Got = {0, 0, F->ClientWidth(), F->ClientHeight()};
    EXPECT_EQ(Got, C.Expected);
}

// A form stored by its outer size, laid out in a frame of 16x36: its aligned children say so.
constexpr const char* OuterSized =
    "object Form1: TForm\n  Left = 0\n  Top = 0\n  Width = 800\n  Height = 600\n"
    "  object pnlBody: TPanel\n    Left = 0\n    Top = 0\n    Width = 784\n"
    "    Height = 544\n    Align = alClient\n  end\n"
    "  object pnlButtons: TPanel\n    Left = 0\n    Top = 544\n    Width = 784\n"
    "    Height = 20\n    Align = alBottom\n  end\nend\n";
constexpr const char* Margins = "object Form1: TForm\n  BorderStyle = bsNone\n  ClientHeight = 200\n"
                                "  ClientWidth = 300\n  object pnlTop: TPanel\n    Height = 40\n"
                                "    AlignWithMargins = True\n    Align = alTop\n  end\n"
                                "  object pnlRest: TPanel\n    Align = alClient\n  end\nend\n";
constexpr const char* Padded = "object Form1: TForm\n  BorderStyle = bsNone\n  ClientHeight = 200\n"
                               "  ClientWidth = 300\n  Padding.Left = 5\n  Padding.Top = 5\n"
                               "  Padding.Right = 5\n  Padding.Bottom = 5\n"
                               "  object pnlAll: TPanel\n    Align = alClient\n  end\nend\n";
// The classic tab is the text height (13 for the default font) and 7 high; the sheet sits below the tab
// row and its 2-pixel rise, inside a frame of 4: 4 + 20 = 24 from the top, 4 from the other edges.
constexpr const char* Pages = "object Form1: TForm\n  ClientHeight = 400\n  ClientWidth = 500\n"
                              "  object pgc: TPageControl\n    Width = 400\n    Height = 300\n"
                              "    object tsOne: TTabSheet\n      Caption = 'One'\n"
                              "      object pnlFill: TPanel\n        Align = alClient\n      end\n"
                              "    end\n  end\nend\n";

INSTANTIATE_TEST_SUITE_P(
    Layout, Geometry,
    ::testing::Values(TGeometryCase{"OuterSizeKept", OuterSized, "Form1", {0, 0, 800, 600}},
                      TGeometryCase{"OuterSizeClient", OuterSized, "Form1", {0, 0, 784, 564}},
                      TGeometryCase{"OuterSizeChildStays", OuterSized, "pnlButtons", {0, 544, 784, 20}},
                      TGeometryCase{"MarginsInsetTheAligned", Margins, "pnlTop", {3, 3, 294, 40}},
                      TGeometryCase{"MarginsTakeRoom", Margins, "pnlRest", {0, 46, 300, 154}},
                      TGeometryCase{"PaddingInsetsTheParent", Padded, "pnlAll", {5, 5, 290, 190}},
                      TGeometryCase{"TabSheetArea", Pages, "tsOne", {4, 24, 392, 272}},
                      TGeometryCase{"TabSheetFilled", Pages, "pnlFill", {0, 0, 392, 272}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A read that never shows its form aligns nothing: each control keeps the place its file gave it (here a
// panel's own), and the next read on the thread lays its form out again.
TEST(Geometry, ReadWithoutLayoutLeavesControlsWhereTheFileHasThem)
{
    RegisterPlatformClasses();
    SetBackend(nullptr);
    auto Bounds = [](const TControl& C) { return TRect{C.Left(), C.Top(), C.Width(), C.Height()}; };
    TReadOptions Unshown;
    Unshown.Layout = false;
    std::unique_ptr<TComponent> Form = ReadComponentText(Padded, Unshown);
    const TPanel Default(nullptr);
    EXPECT_EQ(Bounds(*Form->FindComponent<TControl>("pnlAll")), Bounds(Default));
    EXPECT_FALSE(LoadingWithoutLayout());
    Form = ReadComponentText(Padded);
    EXPECT_EQ(Bounds(*Form->FindComponent<TControl>("pnlAll")), (TRect{5, 5, 290, 190}));
}

} // namespace
} // namespace rtl
