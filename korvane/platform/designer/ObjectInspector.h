#pragma once
// The object inspector's rows for the designer's selection: each published property (nested objects
// as dotted rows, Font.Name), each property that an editor was registered for by name, and each property
// a component keeps as read without the platform modelling it. A row with a registered property editor
// shows its GetValue and its attributes (paDialog: an ellipsis that runs Edit); the others show the
// value as the form file would (strings, numbers, True/False, enumeration names, sets as [a, b],
// references by name, events by handler name) and take typed text.
// With several components selected, only the properties they all have, and of those with a registered
// editor only the ones whose editor allows several (paMultiSelect); Name never. Kept properties are
// shown for one component at a time.
//
// A component's collections (a list view's Columns, a status bar's Panels, a header's Sections) are rows
// too, edited in the collection editor; string lists, fonts, colours and image indexes have dialogs of their
// own as well (PropertyDialogs.h).
//
// The inspector window shows a view of them: one page (properties, or the On... events), sorted by name,
// nested objects and sets as rows that unfold (a set into one Boolean row per element), and a filter.
#include <set>
#include <string>
#include <vector>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/controls/Collections.h>
#include <korvane/platform/designer/FormDesigner.h>

namespace rtl
{

// How the value column edits a row.
enum class TRowEditor : std::uint8_t
{
    reText,      // typed text
    reList,      // one of Values: enumerations, Booleans, references
    reCheckBox,  // a Boolean, or one element of a set
    reColor,     // a named colour of Values, or $00BBGGRR typed
    reStrings,   // a string list: multi-line text, one item per line
    reImage,     // an index of the relevant image list (Values: -1, 0, 1, ...)
    reDialog,    // a registered editor's dialog
    reSubObject, // a nested object: unfolds, no value of its own
    reReadOnly,
    reCollection // a list of items a form file holds as < item ... end >: the collection editor
};

struct TInspectorRow
{
    std::string Name;  // "Caption", "Font.Height", a set's element "Font.Style.fsBold"
    std::string Value; // empty when the selected components differ
    TPropKind Kind = TPropKind::pkString;
    TPropertyAttributes Attributes = 0; // paValueList, paDialog, paReadOnly, paMultiSelect
    std::vector<std::string> Values;    // what paValueList offers
    bool Registered = false;            // shown by a registered property editor
    bool Kept = false;                  // kept as read, not modelled: edited as form file text
    TRowEditor Editor = TRowEditor::reText;
    int Depth = 0;           // 0 for the component's own properties, 1 for Font.Name ...
    bool Expandable = false; // a nested object or a set
    bool Expanded = false;
    // The last part of the name, as the inspector's name column shows it: "Name" of "Font.Name".
    std::string Caption() const;
};

// The rows, sorted by name (nested ones after their object), registered ones among them, all unfolded.
std::vector<TInspectorRow> InspectorRows(TFormDesigner& Designer);

enum class TInspectorPage : std::uint8_t
{
    ipProperties,
    ipEvents
};

// What the inspector window shows of the rows.
struct TInspectorView
{
    TInspectorPage Page = TInspectorPage::ipProperties;
    // Names that contain it, ignoring case (with the objects they are in); empty: all.
    std::string Filter;
    // The unfolded rows by name, in lower case ("font", "font.style").
    std::set<std::string> Expanded;
    bool IsExpanded(const std::string& Name) const;
    void Toggle(const std::string& Name);
};

// The rows of one page: sorted by name at each depth, the children of unfolded rows after them; with a
// filter, each row whose name contains it and the rows it is nested in, unfolded.
std::vector<TInspectorRow> InspectorRows(TFormDesigner& Designer, const TInspectorView& View);

// The handler names the form's components (the form too) have for their events, sorted, each once: what an
// event row offers besides typing a new one.
std::vector<std::string> HandlerNames(TFormDesigner& Designer);

// Sets a property of every selected component from typed text and tells the designer. A value that is
// not valid for the property gets an error box ("Invalid property value") and changes nothing; false.
// A set's element takes True or False; a string list takes its items, one a line; a kept property takes
// a value as a form file writes it (12, 'text', [a, b], (1 2)).
bool SetPropertyValue(TFormDesigner& Designer, const std::string& Name, const std::string& Text);

// A string list's items, one a line (LF), for the string list editor; empty for other rows.
std::string StringsText(TFormDesigner& Designer, const std::string& Name);

// The ellipsis: runs the registered editor's Edit, or the row's own dialog: the string list editor, the
// collection editor, the font dialog for a Font, the colour dialog, the image picker for ImageIndex.
// False when the row has none (or the dialog was cancelled); a change is one undoable step.
bool EditProperty(TFormDesigner& Designer, const std::string& Name);

// The collections of the one selected component (a list view's Columns, a status bar's Panels, a
// header's Sections), which the collection editor changes. Null when there is none by that name.
TCollection* CollectionOf(TFormDesigner& Designer, const std::string& Name);
// An item as the collection editor lists it: "0 - Name", the item's caption or text, else its class.
std::string CollectionItemText(const TCollection& Collection, int Index);
// Each is one undoable step; false (and nothing changed) for an index out of range.
bool AddCollectionItem(TFormDesigner& Designer, const std::string& Name);
bool DeleteCollectionItem(TFormDesigner& Designer, const std::string& Name, int Index);
bool MoveCollectionItem(TFormDesigner& Designer, const std::string& Name, int From, int To);
// An item's own rows (sorted, nested objects unfolded), and setting one of them from typed text.
std::vector<TInspectorRow> CollectionItemRows(TFormDesigner& Designer, const std::string& Name, int Index);
bool SetCollectionItemValue(TFormDesigner& Designer, const std::string& Name, int Index,
                            const std::string& Property, const std::string& Text);

// The named colours a colour row offers: the platform's colour table, the system colours after.
const std::vector<std::string>& ColorNames();
// A colour as the colour row shows it: its name, else $00BBGGRR.
std::string ColorText(std::int64_t Color);

} // namespace rtl
