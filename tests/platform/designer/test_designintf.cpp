/*
 * Checks the registries that tie component classes to palette pages, component editors and
 * property editors, and how a lookup picks among several registrations. Small widget and editor
 * classes are registered, then a lookup is made with a designer that counts Modified calls, so a
 * test can see both which editor came back and whether its edits reach that designer. The
 * registries are shared by the whole process, so the fixture empties them around each test.
 * Lookups go by class, nearest first, and property lookups also weigh the property's name, its
 * type and how many components are selected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <korvane/platform/components/Classes.h>
#include <korvane/platform/designer/DesignIntf.h>
#include <korvane/platform/runtime/Exceptions.h>

namespace rtl
{
namespace
{

// A designer that only counts what it is told.
class TTestDesigner : public IFormDesigner
{
  public:
    void Modified() override { ++ModifiedCount; }
    int ModifiedCount = 0;
};

class TWidget : public TComponent
{
    RTL_CLASS(TWidget)
  public:
    using TComponent::TComponent;
};
class TFancyWidget : public TWidget
{
    RTL_CLASS(TFancyWidget)
  public:
    using TWidget::TWidget;
};
RTL_IMPLEMENT_COMPONENT(TWidget, TComponent)
RTL_IMPLEMENT_COMPONENT(TFancyWidget, TWidget)

// Editors that say who they are and tell the designer when they edit.
class TWidgetEditor : public TComponentEditor
{
    RTL_CLASS(TWidgetEditor)
  public:
    using TComponentEditor::TComponentEditor;
    // The two editors derived from this one inherit Edit, so a rise in ModifiedCount shows that a
    // found editor holds the designer passed to the lookup.
    void Edit() override { Designer()->Modified(); }
};
class TOtherWidgetEditor : public TWidgetEditor
{
    RTL_CLASS(TOtherWidgetEditor)
  public:
    using TWidgetEditor::TWidgetEditor;
};
class TFancyEditor : public TWidgetEditor
{
    RTL_CLASS(TFancyEditor)
  public:
    using TWidgetEditor::TWidgetEditor;
};
// One verb: a double-click runs it.
class TVerbEditor : public TComponentEditor
{
    RTL_CLASS(TVerbEditor)
  public:
    using TComponentEditor::TComponentEditor;
    int GetVerbCount() override { return 1; }
    std::string GetVerb(int) override { return "Run"; }
    void ExecuteVerb(int Index) override { Executed.push_back(Index); }
    // Holds the index of each verb run, in call order, so a test sees both how often and which
    // one.
    std::vector<int> Executed;
};
RTL_IMPLEMENT_ABSTRACT(TWidgetEditor, TComponentEditor)
RTL_IMPLEMENT_ABSTRACT(TOtherWidgetEditor, TWidgetEditor)
RTL_IMPLEMENT_ABSTRACT(TFancyEditor, TWidgetEditor)
RTL_IMPLEMENT_ABSTRACT(TVerbEditor, TComponentEditor)

class TItemsProperty : public TPropertyEditor
{
    RTL_CLASS(TItemsProperty)
  public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() override { return paDialog; }
    std::string GetValue() override { return "(Items)"; }
    void Edit() override { Designer()->Modified(); }
    void Initialize() override { Initialized = true; }
    // No test calls Initialize itself, so a true value here means that FindPropertyEditor did so
    // before handing the editor out.
    bool Initialized = false;
};
class TSharedItemsProperty : public TItemsProperty
{
    RTL_CLASS(TSharedItemsProperty)
  public:
    using TItemsProperty::TItemsProperty;
    // The paMultiSelect bit is the one difference from the base class, and it decides whether the
    // editor is offered for two components.
    TPropertyAttributes GetAttributes() override { return paDialog | paMultiSelect; }
};
class TAnyListProperty : public TPropertyEditor
{
    RTL_CLASS(TAnyListProperty)
  public:
    using TPropertyEditor::TPropertyEditor;
};
RTL_IMPLEMENT_ABSTRACT(TItemsProperty, TPropertyEditor)
RTL_IMPLEMENT_ABSTRACT(TSharedItemsProperty, TItemsProperty)
RTL_IMPLEMENT_ABSTRACT(TAnyListProperty, TPropertyEditor)

class DesignIntf : public ::testing::Test
{
  protected:
    // Registrations outlive the test that made them, so clear here too, in case something else in
    // the process left some behind.
    void SetUp() override { ClearDesignRegistry(); }
    void TearDown() override
    {
        ClearDesignRegistry();
        // RegisterComponents also makes a class findable by name through GetClass. That entry is
        // removed here separately, since the palette test begins by expecting GetClass to return
        // null.
        UnRegisterClass(TWidget::StaticClass());
        UnRegisterClass(TFancyWidget::StaticClass());
    }
    TTestDesigner Designer;
};

TEST_F(DesignIntf, PalettePagesKeepTheirOrderAndMakeClassesReadable)
{
    EXPECT_EQ(GetClass("TWidget"), nullptr);
    RegisterComponents("Quarnel", {&TWidget::StaticClass()});
    RegisterComponents("Extra", {&TFancyWidget::StaticClass()});
    // Quarnel already holds TWidget, so this call adds only TFancyWidget. The page then reads
    // TWidget, TFancyWidget: first registration sets the place, not the order in this list.
    RegisterComponents("Quarnel", {&TFancyWidget::StaticClass(), &TWidget::StaticClass()}); // no duplicate
    EXPECT_EQ(PalettePages(), (std::vector<std::string>{"Quarnel", "Extra"}));
    EXPECT_EQ(PaletteClasses("Quarnel"),
              (std::vector<const TClassInfo*>{&TWidget::StaticClass(), &TFancyWidget::StaticClass()}));
    EXPECT_TRUE(PaletteClasses("Missing").empty());
    EXPECT_EQ(GetClass("TWidget"), &TWidget::StaticClass()); // the form reader can create it
}

TEST_F(DesignIntf, ComponentEditorOfTheNearestClassLatestFirst)
{
    TWidget Plain(nullptr);
    TFancyWidget Fancy(nullptr);
    EXPECT_EQ(FindComponentEditor(&Plain, &Designer), nullptr);

    RegisterComponentEditor<TWidgetEditor>(TWidget::StaticClass());
    RegisterComponentEditor<TFancyEditor>(TFancyWidget::StaticClass());
    // TWidget now has two editors and the later one wins. The fancy widget still gets
    // TFancyEditor, although this registration is newer, because a match on its own class comes
    // before one on its ancestor.
    RegisterComponentEditor<TOtherWidgetEditor>(TWidget::StaticClass()); // replaces the first for TWidget
    auto ForPlain = FindComponentEditor(&Plain, &Designer);
    auto ForFancy = FindComponentEditor(&Fancy, &Designer);
    ASSERT_NE(ForPlain, nullptr);
    ASSERT_NE(ForFancy, nullptr);
    EXPECT_EQ(ForPlain->ClassName(), "TOtherWidgetEditor");
    EXPECT_EQ(ForFancy->ClassName(), "TFancyEditor");
    EXPECT_EQ(ForFancy->Component(), &Fancy);
    EXPECT_EQ(ForFancy->Designer(), &Designer);
    // TFancyEditor overrides no verb method, so this is the base class's count.
    EXPECT_EQ(ForFancy->GetVerbCount(), 0);
    ForFancy->Edit();
    EXPECT_EQ(Designer.ModifiedCount, 1);
    // TComponent is the parent of TWidget. The search climbs from the component's class to its
    // ancestors, so editors registered for a descendant are not found.
    TComponent NotAWidget(nullptr);
    EXPECT_EQ(FindComponentEditor(&NotAWidget, &Designer), nullptr);
}

TEST_F(DesignIntf, DoubleClickRunsTheFirstVerbOnlyWhenThereIsOne)
{
    TWidget W(nullptr);
    TVerbEditor WithVerb(&W, &Designer);
    // TVerbEditor leaves Edit alone. The inherited one sees a verb count of 1 and calls
    // ExecuteVerb(0), which is why Executed ends as {0}.
    WithVerb.Edit();
    EXPECT_EQ(WithVerb.Executed, std::vector<int>{0});
    TComponentEditor Plain(&W, &Designer);
    Plain.Edit(); // no verbs: nothing happens
    EXPECT_EQ(Plain.GetVerb(0), "");
    EXPECT_EQ(Designer.ModifiedCount, 0);
}

TEST_F(DesignIntf, PropertyEditorOfferedToASingleSelectionUnlessMultiSelect)
{
    TWidget A(nullptr), B(nullptr);
    RegisterPropertyEditor<TItemsProperty>("TList", TWidget::StaticClass(), "Items");
    // The class to search is an argument of its own, apart from the selection: A is a plain
    // TWidget, yet the lookup below runs for TFancyWidget.
    const TClassInfo& Fancy = TFancyWidget::StaticClass();

    auto One = FindPropertyEditor(Fancy, "items", &Designer, {&A}); // names ignore case; classes inherit
    ASSERT_NE(One, nullptr);
    EXPECT_EQ(One->ClassName(), "TItemsProperty");
    EXPECT_TRUE(static_cast<TItemsProperty&>(*One).Initialized);
    // The editor keeps the spelling it was asked for, not the registered "Items".
    EXPECT_EQ(One->GetName(), "items");
    EXPECT_EQ(One->PropCount(), 1);
    EXPECT_EQ(One->GetComponent(0), &A);
    // With one component selected, 0 is the only valid index.
    EXPECT_THROW(One->GetComponent(1), EListError);
    EXPECT_EQ(One->GetAttributes(), paDialog);
    EXPECT_EQ(One->GetValue(), "(Items)");
    One->Edit();
    EXPECT_EQ(Designer.ModifiedCount, 1);

    // TItemsProperty lacks paMultiSelect, so two components get no editor. An empty selection gets
    // none either.
    EXPECT_EQ(FindPropertyEditor(Fancy, "Items", &Designer, {&A, &B}), nullptr);
    EXPECT_EQ(FindPropertyEditor(Fancy, "Items", &Designer, {}), nullptr);
    EXPECT_EQ(FindPropertyEditor(Fancy, "Other", &Designer, {&A}), nullptr);
    EXPECT_EQ(FindPropertyEditor(TComponent::StaticClass(), "Items", &Designer, {&A}), nullptr);
    EXPECT_EQ(FindPropertyEditor(Fancy, "Items", &Designer, {&A}, "TStrings"), nullptr); // another type

    RegisterPropertyEditor<TSharedItemsProperty>("TList", Fancy, "Items");
    // The same call as the one that gave null above. Now the nearer class has an editor with
    // paMultiSelect, so it is offered and receives both components.
    auto Two = FindPropertyEditor(Fancy, "Items", &Designer, {&A, &B});
    ASSERT_NE(Two, nullptr);
    EXPECT_EQ(Two->ClassName(), "TSharedItemsProperty");
    EXPECT_EQ(Two->PropCount(), 2);
    // The plain widget still gets the editor of its own class.
    EXPECT_EQ(FindPropertyEditor(TWidget::StaticClass(), "Items", &Designer, {&A})->ClassName(),
              "TItemsProperty");
}

TEST_F(DesignIntf, TypeWideEditorNeedsThePropertyType)
{
    TWidget A(nullptr);
    // A null class and an empty name leave the type as the only thing to match. The factory is
    // passed in directly here, and it moves the selection and the name into the editor it makes.
    RegisterPropertyEditor(
        "TList", nullptr, "",
        [](IFormDesigner* D, std::vector<TPersistent*> S, std::string N) -> std::unique_ptr<TPropertyEditor>
        { return std::make_unique<TAnyListProperty>(D, std::move(S), std::move(N)); });
    // Without a type name there is nothing for the type-wide registration to match, so the result
    // is null even though one exists.
    EXPECT_EQ(FindPropertyEditor(TWidget::StaticClass(), "Rows", &Designer, {&A}), nullptr);
    auto E = FindPropertyEditor(TWidget::StaticClass(), "Rows", &Designer, {&A}, "TList");
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(E->ClassName(), "TAnyListProperty");
    // The base editor's defaults.
    EXPECT_EQ(E->GetAttributes(), paRevertable);
    // TAnyListProperty overrides nothing, so these values come straight from TPropertyEditor.
    EXPECT_EQ(E->GetValue(), "(unknown)");
    EXPECT_EQ(E->GetEditLimit(), 255);
    EXPECT_TRUE(E->AllEqual());
    // A single-property registration for the class wins over the type-wide one.
    RegisterPropertyEditor<TItemsProperty>("TList", TWidget::StaticClass(), "Rows");
    EXPECT_EQ(FindPropertyEditor(TWidget::StaticClass(), "Rows", &Designer, {&A}, "TList")->ClassName(),
              "TItemsProperty");
}

} // namespace
} // namespace rtl
