/*
 * Shows the lines of a string list as grid rows. The list is the source of the row count: a change
 * to it runs the handler set in the constructor, which resizes the grid and marks its cells as
 * changed.
 */
#include <korvane/platform/controls/ValEdit.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TValueListEditor, TCustomGrid)

namespace
{
constexpr TGridOptions ValueListOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine |
                                          goColSizing | goEditing | goAlwaysShowEditor | goThumbTracking;
} // namespace

TValueListEditor::TValueListEditor(TComponent* Owner) : TCustomGrid(Owner)
{
    // These defaults must agree with the DefaultIs entries in Published, such as 0 fixed columns
    // and a width of 150. A property equal to its default is normally left out of a saved form, so
    // a mismatch would load as a different value.
    SetGridDefaults(2, 2, 0, 150, ValueListOptions);
    SetBoundsDefault(306, 300);
    FTitleCaptions.Add("Key");
    FTitleCaptions.Add("Value");
    FStrings.OnChange = [this]
    {
        // One row more than there are lines, for the titles: three lines give four rows.
        SetRowCount(FStrings.Count() + 1);
        Changed(TChange::Cells);
    };
}

const TPropertyTable& TValueListEditor::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TValueListEditor;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        AddGridProperties(T);
        T.DefaultIs("ColCount", 2)
            .StoredIf("ColCount", [](const TPersistent&) { return false; })
            .DefaultIs("DefaultColWidth", 150)
            .DefaultIs("FixedCols", 0)
            .DefaultIs("Options", ValueListOptions)
            .StoredIf("RowCount", [](const TPersistent&) { return false; })
            .Set("DisplayOptions", &C::DisplayOptions, &C::DisplayOptions, DisplayOptionNames, 0x7)
            .Set("KeyOptions", &C::KeyOptions, &C::KeyOptions, KeyOptionNames, 0)
            .Strings("Strings", &C::Strings)
            .Strings("TitleCaptions", &C::TitleCaptions)
            .Event("OnStringsChange", &C::OnStringsChange)
            .Event("OnValidate", &C::OnValidate);
        return T;
    }();
    return Table;
}

// Compares names exactly, including case, and splits at the '=' right after the key. With
// "AB=1=2", the key "AB" gives "1=2", while the key "A" does not match because 'B' follows it. A
// missing key and an empty value both give an empty string.
std::string TValueListEditor::Values(const std::string& Key) const
{
    for (int I = 0; I < FStrings.Count(); ++I)
    {
        const std::string& Line = FStrings[I];
        if (Line.size() > Key.size() && Line.compare(0, Key.size(), Key) == 0 && Line[Key.size()] == '=')
            return Line.substr(Key.size() + 1);
    }
    return {};
}

} // namespace rtl
