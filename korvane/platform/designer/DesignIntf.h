#pragma once
// The form designer's side of a component package: palette registration, component editors
// (double-click on a component) and property editors (object inspector), and the designer that
// hears when a form was changed.
//
// The registry is process-wide. A package's Register() fills it; a designer (or a test) queries it:
//   RegisterComponents("Samples", {&TFoo::StaticClass()});   PaletteClasses("Samples") == {TFoo}
//   RegisterComponentEditor<TFooEditor>(TFoo::StaticClass()); FindComponentEditor(Foo, D) is a TFooEditor
//   RegisterPropertyEditor<TListProp>("TList", TFoo::StaticClass(), "Items");
//   FindPropertyEditor(TFoo::StaticClass(), "Items", D, {Foo1, Foo2}) is null unless TListProp
//   reports paMultiSelect.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <korvane/platform/components/Classes.h>

namespace rtl
{

// The designer of one form, as editors see it.
class IFormDesigner
{
  public:
    virtual ~IFormDesigner() = default;
    // The form changed: the designer marks it for saving and refreshes the inspector.
    virtual void Modified() = 0;
};

// Edits one component on the designer's request. Without verbs of its own a double-click runs Edit.
class TComponentEditor : public TObject
{
    RTL_CLASS(TComponentEditor)
  public:
    TComponentEditor(TComponent* AComponent, IFormDesigner* ADesigner);
    TComponentEditor(const TComponentEditor&) = delete;
    TComponentEditor& operator=(const TComponentEditor&) = delete;

    TComponent* Component() const { return FComponent; }
    IFormDesigner* Designer() const { return FDesigner; }

    // Runs the first verb when there is one, else nothing.
    virtual void Edit();
    virtual void ExecuteVerb(int Index);
    // The context menu text of a verb; empty for an index out of range.
    virtual std::string GetVerb(int Index);
    virtual int GetVerbCount();
    // Copies the component to the clipboard in a form of its own; nothing by default.
    virtual void Copy();

  private:
    TComponent* FComponent;
    IFormDesigner* FDesigner;
};

// What the object inspector offers for a property.
using TPropertyAttributes = std::uint16_t;
constexpr TPropertyAttributes paValueList = 1 << 0;     // a drop-down list of GetValues
constexpr TPropertyAttributes paSubProperties = 1 << 1; // expandable: GetProperties
constexpr TPropertyAttributes paDialog = 1 << 2;        // an ellipsis button that calls Edit
constexpr TPropertyAttributes paMultiSelect = 1 << 3;   // also offered while several components are selected
constexpr TPropertyAttributes paAutoUpdate = 1 << 4;    // SetValue on every keystroke
constexpr TPropertyAttributes paSortList = 1 << 5;      // the value list is sorted
constexpr TPropertyAttributes paReadOnly = 1 << 6;      // the value cannot be typed
constexpr TPropertyAttributes paRevertable = 1 << 7;    // can be reverted to its inherited value

// Edits one property of the selected components (the selection, GetComponent(0..PropCount()-1)).
class TPropertyEditor : public TObject
{
    RTL_CLASS(TPropertyEditor)
  public:
    TPropertyEditor(IFormDesigner* ADesigner, std::vector<TPersistent*> ASelection, std::string APropName);
    TPropertyEditor(const TPropertyEditor&) = delete;
    TPropertyEditor& operator=(const TPropertyEditor&) = delete;

    // EListError for an index outside the selection.
    TPersistent* GetComponent(int Index) const;
    int PropCount() const { return static_cast<int>(FSelection.size()); }
    IFormDesigner* Designer() const { return FDesigner; }

    virtual void Activate();
    // Whether every selected component has the same value: true for a single one.
    virtual bool AllEqual();
    virtual bool AutoFill();
    virtual void Edit();
    virtual TPropertyAttributes GetAttributes(); // paRevertable
    virtual int GetEditLimit();                  // 255
    virtual std::string GetName();               // the property's name
    virtual void GetProperties(const std::function<void(TPropertyEditor&)>& Proc);
    virtual std::string GetValue(); // "(unknown)"
    virtual void GetValues(const std::function<void(const std::string&)>& Proc);
    virtual void Initialize();
    virtual void SetValue(const std::string& Value);

  private:
    IFormDesigner* FDesigner;
    std::vector<TPersistent*> FSelection;
    std::string FPropName;
};

using TComponentEditorFactory =
    std::function<std::unique_ptr<TComponentEditor>(TComponent* Component, IFormDesigner* Designer)>;
using TPropertyEditorFactory = std::function<std::unique_ptr<TPropertyEditor>(
    IFormDesigner* Designer, std::vector<TPersistent*> Selection, std::string PropName)>;

// Puts classes on a palette page (created on first use) and registers them with the form reader.
void RegisterComponents(const std::string& Page, std::initializer_list<const TClassInfo*> Classes);
void RegisterComponentEditor(const TClassInfo& ComponentClass, TComponentEditorFactory Factory);
// PropertyName empty: every property of that type. ComponentClass null: components of any class.
void RegisterPropertyEditor(const std::string& PropertyTypeName, const TClassInfo* ComponentClass,
                            const std::string& PropertyName, TPropertyEditorFactory Factory);

template <class TEditor> void RegisterComponentEditor(const TClassInfo& ComponentClass)
{
    RegisterComponentEditor(
        ComponentClass, [](TComponent* Component, IFormDesigner* Designer)
        { return std::unique_ptr<TComponentEditor>(std::make_unique<TEditor>(Component, Designer)); });
}
template <class TEditor>
void RegisterPropertyEditor(const std::string& PropertyTypeName, const TClassInfo& ComponentClass,
                            const std::string& PropertyName)
{
    RegisterPropertyEditor(
        PropertyTypeName, &ComponentClass, PropertyName,
        [](IFormDesigner* Designer, std::vector<TPersistent*> Selection, std::string PropName)
        {
            return std::unique_ptr<TPropertyEditor>(
                std::make_unique<TEditor>(Designer, std::move(Selection), std::move(PropName)));
        });
}

// Palette pages in the order they were first named, and the classes of one page in registration order.
std::vector<std::string> PalettePages();
std::vector<const TClassInfo*> PaletteClasses(std::string_view Page);

// A new editor for the component: the one registered for its nearest class (the latest registration
// when a class has several), or null when none of its classes has one.
std::unique_ptr<TComponentEditor> FindComponentEditor(TComponent* Component, IFormDesigner* Designer);

// A new, initialized editor for a property of the selection, which holds components of ComponentClass:
// of the registrations whose class is ComponentClass or an ancestor (or any class) and whose name
// matches (ignoring ASCII case), the one for the nearest class, the latest among equals. A registration for a
// whole type matches only when PropertyTypeName is given; when it is given, the type must match too. Null
// when nothing matches, when the selection is empty, and when it holds several components and the editor
// lacks paMultiSelect.
std::unique_ptr<TPropertyEditor> FindPropertyEditor(const TClassInfo& ComponentClass,
                                                    std::string_view PropertyName, IFormDesigner* Designer,
                                                    const std::vector<TPersistent*>& Selection,
                                                    std::string_view PropertyTypeName = {});

// The properties that editors were registered for by name for components of ComponentClass (its own
// registrations, its ancestors' and those for any class), each once, in registration order: the object
// inspector offers them even when the class does not publish them (a list streamed by the component itself).
struct TRegisteredProperty
{
    std::string PropertyTypeName;
    std::string PropertyName;
};
std::vector<TRegisteredProperty> RegisteredProperties(const TClassInfo& ComponentClass);

// What a package keeps in step with the components of a designed form (a component that refers to
// others by name): told after a component of Root was renamed in the designer (its new name is set)
// and after one was deleted (it is gone; a container's controls are told one by one). Undo reads the
// form back as it was, with what the package changed.
using TComponentRenamedHandler =
    std::function<void(TComponent& Root, const std::string& OldName, const std::string& NewName)>;
using TComponentDeletedHandler = std::function<void(TComponent& Root, const std::string& Name)>;
// Either may be null.
void RegisterComponentNotifications(TComponentRenamedHandler Renamed, TComponentDeletedHandler Deleted);
// The designer's side: tells every registered handler.
void NotifyComponentRenamed(TComponent& Root, const std::string& OldName, const std::string& NewName);
void NotifyComponentDeleted(TComponent& Root, const std::string& Name);

// Forgets every registration (designers unloading a package; tests).
void ClearDesignRegistry();

} // namespace rtl
