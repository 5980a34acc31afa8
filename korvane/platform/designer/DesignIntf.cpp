/*
 * Supplies the do-nothing defaults of component and property editors, and the process-wide
 * registry that the designer queries. Register functions append to the registry's lists, and the
 * Find functions walk up the class chain to choose the nearest entry and call its factory for a
 * new editor. List order carries meaning: it gives the palette its order and settles ties between
 * editors. Notifications call the registered handlers in that same order.
 */
#include <korvane/platform/designer/DesignIntf.h>

#include <algorithm>

#include <korvane/platform/runtime/Exceptions.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TComponentEditor, TObject)
RTL_IMPLEMENT_ABSTRACT(TPropertyEditor, TObject)

TComponentEditor::TComponentEditor(TComponent* AComponent, IFormDesigner* ADesigner)
    : FComponent(AComponent), FDesigner(ADesigner)
{
}

void TComponentEditor::Edit()
{
    // Both calls are virtual, so a subclass that supplies verbs gets its first one run without
    // overriding Edit.
    if (GetVerbCount() > 0) ExecuteVerb(0);
}

void TComponentEditor::ExecuteVerb(int /*Index*/)
{
}

std::string TComponentEditor::GetVerb(int /*Index*/)
{
    return {};
}

int TComponentEditor::GetVerbCount()
{
    return 0;
}

void TComponentEditor::Copy()
{
}

TPropertyEditor::TPropertyEditor(IFormDesigner* ADesigner, std::vector<TPersistent*> ASelection,
                                 std::string APropName)
    : FDesigner(ADesigner), FSelection(std::move(ASelection)), FPropName(std::move(APropName))
{
}

TPersistent* TPropertyEditor::GetComponent(int Index) const
{
    // The test is made on the signed index, since a negative one would turn into a huge position
    // when cast below.
    if (Index < 0 || Index >= PropCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FSelection[static_cast<std::size_t>(Index)];
}

void TPropertyEditor::Activate()
{
}
bool TPropertyEditor::AllEqual()
{
    // No values are compared here: several components simply count as unequal. An editor that
    // supports multiple selection has to override this to compare them.
    return PropCount() <= 1;
}
bool TPropertyEditor::AutoFill()
{
    return true;
}
void TPropertyEditor::Edit()
{
}
TPropertyAttributes TPropertyEditor::GetAttributes()
{
    // As paMultiSelect is absent, FindPropertyEditor gives no editor for a selection of several
    // components unless a subclass overrides this.
    return paRevertable;
}
int TPropertyEditor::GetEditLimit()
{
    return 255;
}
std::string TPropertyEditor::GetName()
{
    return FPropName;
}
void TPropertyEditor::GetProperties(const std::function<void(TPropertyEditor&)>& /*Proc*/)
{
}
std::string TPropertyEditor::GetValue()
{
    return "(unknown)";
}
void TPropertyEditor::GetValues(const std::function<void(const std::string&)>& /*Proc*/)
{
}
// FindPropertyEditor calls this once the editor is fully built, so an override may use virtual
// methods, which would not reach the subclass from the base constructor.
void TPropertyEditor::Initialize()
{
}
void TPropertyEditor::SetValue(const std::string& /*Value*/)
{
}

namespace
{

struct TPalettePage
{
    std::string Name;
    // Pointers to class descriptions that are not owned here and must outlive the registry entry.
    std::vector<const TClassInfo*> Classes;
};

struct TComponentEditorEntry
{
    const TClassInfo* ComponentClass;
    TComponentEditorFactory Factory;
};

struct TPropertyEditorEntry
{
    std::string PropertyTypeName;
    const TClassInfo* ComponentClass; // null: any
    std::string PropertyName;         // empty: every property of the type
    TPropertyEditorFactory Factory;
};

// Entries are added at the end and never sorted, which the searches rely on to prefer the latest
// registration.
struct TDesignRegistry
{
    std::vector<TPalettePage> Pages;
    std::vector<TComponentEditorEntry> ComponentEditors;
    std::vector<TPropertyEditorEntry> PropertyEditors;
    std::vector<TComponentRenamedHandler> Renamed;
    std::vector<TComponentDeletedHandler> Deleted;
};

TDesignRegistry& Registry()
{
    // Created on first use, so packages can register during static initialization whatever the
    // order of their source files.
    static TDesignRegistry Instance;
    return Instance;
}

// Steps from Class up to Ancestor, or -1 when Class does not descend from it.
int Distance(const TClassInfo& Class, const TClassInfo& Ancestor)
{
    int Steps = 0;
    // Descriptions are compared by address, not by name. A class is 0 steps from itself and 1 from
    // its parent, while asking from the parent down to the class gives -1.
    for (const TClassInfo* C = &Class; C; C = C->Parent, ++Steps)
        if (C == &Ancestor) return Steps;
    return -1;
}

} // namespace

void RegisterComponents(const std::string& Page, std::initializer_list<const TClassInfo*> Classes)
{
    auto& Pages = Registry().Pages;
    auto It = std::find_if(Pages.begin(), Pages.end(), [&](const TPalettePage& P) { return P.Name == Page; });
    // The iterator is taken from insert because adding a page may move the vector's storage. Page
    // names must match exactly, including case.
    if (It == Pages.end()) It = Pages.insert(Pages.end(), TPalettePage{Page, {}});
    for (const TClassInfo* Class : Classes)
    {
        RegisterClass(*Class);
        // Registering a class twice on one page lists it once, but the same class may appear on
        // several pages.
        if (std::find(It->Classes.begin(), It->Classes.end(), Class) == It->Classes.end())
            It->Classes.push_back(Class);
    }
}

void RegisterComponentEditor(const TClassInfo& ComponentClass, TComponentEditorFactory Factory)
{
    // An earlier entry for the same class is kept, but the search prefers the later one.
    Registry().ComponentEditors.push_back({&ComponentClass, std::move(Factory)});
}

void RegisterPropertyEditor(const std::string& PropertyTypeName, const TClassInfo* ComponentClass,
                            const std::string& PropertyName, TPropertyEditorFactory Factory)
{
    Registry().PropertyEditors.push_back(
        {PropertyTypeName, ComponentClass, PropertyName, std::move(Factory)});
}

std::vector<std::string> PalettePages()
{
    std::vector<std::string> Names;
    for (const TPalettePage& P : Registry().Pages)
        Names.push_back(P.Name);
    return Names;
}

std::vector<const TClassInfo*> PaletteClasses(std::string_view Page)
{
    for (const TPalettePage& P : Registry().Pages)
        if (P.Name == Page) return P.Classes;
    return {};
}

std::unique_ptr<TComponentEditor> FindComponentEditor(TComponent* Component, IFormDesigner* Designer)
{
    if (!Component) return nullptr;
    const TComponentEditorEntry* Best = nullptr;
    int BestDistance = -1;
    for (const TComponentEditorEntry& E : Registry().ComponentEditors)
    {
        int D = Distance(Component->ClassType(), *E.ComponentClass);
        // The <= lets a later entry win at equal distance. With entries at distances 1, 1 and 0,
        // the choice moves from the first to the second and then to the third. The test for no
        // Best is needed because BestDistance starts at -1, which no valid distance could
        // undercut.
        if (D >= 0 && (!Best || D <= BestDistance))
        {
            Best = &E;
            BestDistance = D;
        }
    }
    return Best ? Best->Factory(Component, Designer) : nullptr;
}

std::unique_ptr<TPropertyEditor> FindPropertyEditor(const TClassInfo& ComponentClass,
                                                    std::string_view PropertyName, IFormDesigner* Designer,
                                                    const std::vector<TPersistent*>& Selection,
                                                    std::string_view PropertyTypeName)
{
    if (Selection.empty()) return nullptr;
    const TPropertyEditorEntry* Best = nullptr;
    int BestDistance = -1;
    for (const TPropertyEditorEntry& E : Registry().PropertyEditors)
    {
        if (!PropertyTypeName.empty() && !SameText(E.PropertyTypeName, PropertyTypeName)) continue;
        // An entry without a property name covers a whole type, so it is skipped when the caller
        // gives no type. An entry with a name has to match the property asked for.
        if (E.PropertyName.empty() ? PropertyTypeName.empty() : !SameText(E.PropertyName, PropertyName))
            continue;
        // Any class ranks behind every real ancestor.
        int D = E.ComponentClass ? Distance(ComponentClass, *E.ComponentClass) : 1 << 20;
        // Entries for any class get 1048576 (1 << 20), so an ancestor three steps away beats them
        // in whichever order they were registered. Among themselves they tie, and the latest wins.
        if (D >= 0 && (!Best || D <= BestDistance))
        {
            Best = &E;
            BestDistance = D;
        }
    }
    if (!Best) return nullptr;
    std::unique_ptr<TPropertyEditor> Editor = Best->Factory(Designer, Selection, std::string(PropertyName));
    // Initialize runs before the attributes are read, so an editor may base them on what it
    // learned there.
    Editor->Initialize();
    // The attributes can only be asked of a finished editor, so it is built first and then
    // discarded if it cannot handle several components. The next best entry is not tried.
    if (Selection.size() > 1 && !(Editor->GetAttributes() & paMultiSelect)) return nullptr;
    return Editor;
}

std::vector<TRegisteredProperty> RegisteredProperties(const TClassInfo& ComponentClass)
{
    std::vector<TRegisteredProperty> Result;
    for (const TPropertyEditorEntry& E : Registry().PropertyEditors)
    {
        // Skips entries for whole types, which name no property, and entries for classes that
        // ComponentClass does not descend from.
        if (E.PropertyName.empty() || (E.ComponentClass && Distance(ComponentClass, *E.ComponentClass) < 0))
            continue;
        const bool Known = std::any_of(Result.begin(), Result.end(),
                                       [&](const TRegisteredProperty& P)
                                       { return SameText(P.PropertyName, E.PropertyName); });
        // The first registration of a name supplies the type name, whereas FindPropertyEditor may
        // choose a later or nearer one for the editor itself.
        if (!Known) Result.push_back({E.PropertyTypeName, E.PropertyName});
    }
    return Result;
}

// Empties the registry only; the RegisterClass calls made by RegisterComponents are not undone
// here.
void ClearDesignRegistry()
{
    auto& R = Registry();
    R.Pages.clear();
    R.ComponentEditors.clear();
    R.PropertyEditors.clear();
    R.Renamed.clear();
    R.Deleted.clear();
}

void RegisterComponentNotifications(TComponentRenamedHandler Renamed, TComponentDeletedHandler Deleted)
{
    // Null handlers are left out because calling an empty std::function throws.
    if (Renamed) Registry().Renamed.push_back(std::move(Renamed));
    if (Deleted) Registry().Deleted.push_back(std::move(Deleted));
}

void NotifyComponentRenamed(TComponent& Root, const std::string& OldName, const std::string& NewName)
{
    // The list is walked in place, so a handler must not register notifications or clear the
    // registry while it runs.
    for (const TComponentRenamedHandler& Handler : Registry().Renamed)
        Handler(Root, OldName, NewName);
}

void NotifyComponentDeleted(TComponent& Root, const std::string& Name)
{
    for (const TComponentDeletedHandler& Handler : Registry().Deleted)
        Handler(Root, Name);
}

} // namespace rtl
