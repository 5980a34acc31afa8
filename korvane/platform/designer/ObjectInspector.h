#pragma once
// The object inspector's rows for the designer's selection: each published property (nested objects
// as dotted rows, Font.Name), and each property that an editor was registered for by name. A row with a
// registered property editor shows its GetValue and its attributes (paDialog: an ellipsis that runs
// Edit); the others show the value as the form file would (strings, numbers, True/False, enumeration
// names, sets as [a, b], references by name, events by handler name) and take typed text.
// With several components selected, only the properties they all have, and of those with a registered
// editor only the ones whose editor allows several (paMultiSelect); Name never.
#include <string>
#include <vector>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/designer/FormDesigner.h>

namespace rtl
{

struct TInspectorRow
{
    std::string Name;  // "Caption", "Font.Height"
    std::string Value; // empty when the selected components differ
    TPropKind Kind = TPropKind::pkString;
    TPropertyAttributes Attributes = 0; // paValueList, paDialog, paReadOnly, paMultiSelect
    std::vector<std::string> Values;    // what paValueList offers
    bool Registered = false;            // shown by a registered property editor
};

// The rows, in the class's order of published properties, registered ones after them.
std::vector<TInspectorRow> InspectorRows(TFormDesigner& Designer);

// Sets a property of every selected component from typed text and tells the designer. A value that is
// not valid for the property gets an error box ("Invalid property value") and changes nothing; false.
bool SetPropertyValue(TFormDesigner& Designer, const std::string& Name, const std::string& Text);

// The ellipsis: runs the registered editor's Edit; false when the row has no paDialog editor.
bool EditProperty(TFormDesigner& Designer, const std::string& Name);

} // namespace rtl
