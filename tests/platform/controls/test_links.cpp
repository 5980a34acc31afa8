// Every published reference of the standard classes, set through its property as the form reader sets
// it: freeing the target clears it, and freeing the holder first leaves nothing behind for the target
// (under ASan a link left registered shows as a use-after-free).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/controls/ExtCtrlsEdits.h>
#include <korvane/platform/controls/ExtCtrlsPanels.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/ToolWin.h>

using namespace rtl;

namespace
{

// The object that holds the property: the component itself, or a part of it or a new item of its collection.
using TPart = std::function<TPersistent&(TComponent&)>;

// One row of the table: Holder and Target are class names handed to CreateComponent, and Property
// is looked up by name on the object that PartOf picks for the row.
struct TLinkCase
{
    const char* Holder;
    const char* Property;
    const char* Target;
    // Null when the holder itself publishes the property, so such rows need only three strings.
    TPart Part = nullptr;
};

// The result lives inside Holder and must not be used once Holder is deleted. For the collection
// rows each call adds another item, so the test calls this once per holder and keeps the
// reference.
TPersistent& PartOf(const TLinkCase& Case, TComponent& Holder)
{
    return Case.Part ? Case.Part(Holder) : Holder;
}

// A row's Part casts with static_cast, unchecked, so its Holder string must name the class cast
// to. Holder and Property together must be unique, since they form the test's name.
const TLinkCase LinkCases[] = {
    {"TActionList", "Images", "TImageList"},
    {"TUpDown", "Associate", "TEdit"},
    {"TTabControl", "Images", "TImageList"},
    {"THeaderControl", "Images", "TImageList"},
    {"TListView", "LargeImages", "TImageList"},
    {"TListView", "SmallImages", "TImageList"},
    {"TListView", "StateImages", "TImageList"},
    {"TTreeView", "Images", "TImageList"},
    {"TTreeView", "StateImages", "TImageList"},
    {"TComboBoxEx", "Images", "TImageList"},
    {"TEdit", "PopupMenu", "TPopupMenu"},
    {"TToolButton", "Action", "TAction"},
    {"TButton", "Images", "TImageList"},
    {"TButtonedEdit", "Images", "TImageList"},
    {"TButtonedEdit", "DropDownMenu", "TPopupMenu",
     [](TComponent& C) -> TPersistent& { return static_cast<TButtonedEdit&>(C).RightButton(); }},
    {"TTrayIcon", "Icons", "TImageList"},
    {"TTrayIcon", "PopupMenu", "TPopupMenu"},
    {"TBalloonHint", "Images", "TImageList"},
    {"TGridPanel", "Control", "TButton",
     [](TComponent& C) -> TPersistent& { return static_cast<TGridPanel&>(C).ControlCollection().Add(); }},
    {"TForm", "Menu", "TMainMenu"},
    {"TForm", "ActiveControl", "TEdit"},
    {"TVirtualImageList", "ImageCollection", "TImageCollection"},
    {"TMenuItem", "Action", "TAction"},
    {"TMainMenu", "Images", "TImageList"},
    {"TEditCut", "Control", "TEdit"},
    {"TNextTab", "TabControl", "TPageControl"},
    {"TLabel", "FocusControl", "TEdit"},
    {"TSpeedButton", "Images", "TImageList"},
    {"TStaticText", "FocusControl", "TEdit"},
    {"TTabSet", "Images", "TImageList"},
    {"TToolButton", "DropdownMenu", "TPopupMenu"},
    {"TToolButton", "MenuItem", "TMenuItem"},
    {"TToolBar", "Images", "TImageList"},
    {"TToolBar", "DisabledImages", "TImageList"},
    {"TToolBar", "HotImages", "TImageList"},
    {"TToolBar", "Menu", "TMainMenu"},
    {"TCoolBar", "Images", "TImageList"},
    {"TCoolBar", "Control", "TEdit",
     [](TComponent& C) -> TPersistent& { return static_cast<TCoolBar&>(C).Bands().Add(); }},
};

class LinkProperty : public ::testing::TestWithParam<TLinkCase>
{
  protected:
    // Runs once before the first row, because CreateComponent finds the classes by name.
    static void SetUpTestSuite() { RegisterPlatformClasses(); }
};

TEST_P(LinkProperty, ClearedWhenTheTargetGoesAndForgottenWhenTheHolderGoes)
{
    const TLinkCase& Case = GetParam();
    for (const bool HolderFirst : {false, true})
    {
        SCOPED_TRACE(HolderFirst ? "holder freed first" : "target freed first");
        // A fresh owner for each pass: whatever the pass does not delete itself, such as the
        // holder when the target goes first, is left to Root.
        TComponent Root(nullptr);
        TComponent* Holder = CreateComponent(Case.Holder, &Root);
        TComponent* Target = CreateComponent(Case.Target, &Root);
        TPersistent& Object = PartOf(Case, *Holder);
        const TPropInfo* Prop = Object.Properties().Find(Case.Property);
        ASSERT_NE(Prop, nullptr);
        ASSERT_TRUE(Prop->SetComponent(Object, Target));
        // Proves that the link was really made; without it the null check after the delete would
        // also pass for a setter that did nothing.
        ASSERT_EQ(Prop->GetComponent(Object), Target);
        if (HolderFirst)
        {
            // Object refers to the holder or a part of it, so nothing can be read through it from
            // here on. Deleting the target is itself the check, as it would reach a link still
            // registered.
            delete Holder;
            delete Target;
            continue;
        }
        delete Target;
        EXPECT_EQ(Prop->GetComponent(Object), nullptr);
        EXPECT_FALSE(Prop->IsStored(Object)); // not written any more
    }
}

// The name joins holder and property, for example TCoolBar_Control, as GoogleTest accepts only
// letters, digits and underscores there and rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Standard, LinkProperty, ::testing::ValuesIn(LinkCases),
                         [](const ::testing::TestParamInfo<TLinkCase>& Info)
                         { return std::string(Info.param.Holder) + "_" + Info.param.Property; });

} // namespace
