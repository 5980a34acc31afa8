#pragma once
// The object inspector's dialogs, as platform forms shown modally (so a test plays them through the
// backend's modal handler, and a window system shows them as any other form). Each is sized for what it
// holds; Escape cancels, Enter accepts (in the string list's memo Enter is a new line, Ctrl+Enter accepts).
#include <string>

#include <korvane/platform/controls/Graphics.h>

namespace rtl
{

class TCustomImageList;
class TFormDesigner;

// "String List Editor": the lines in a memo (memLines), their count above it (lblLines, "2 lines"),
// OK and Cancel. Text is one line per LF; true on OK, with Text as edited.
bool StringListDialog(std::string& Text);

// "Font": the name (cmbFontName, a list that also takes a typed name), the size in points (edtFontSize),
// the styles (chkBold, chkItalic, chkUnderline, chkStrikeOut), the colour (cmbFontColor: the named
// colours, or $00BBGGRR typed) and a sample. True on OK, with Font changed; a size or colour it cannot
// read leaves that attribute as it was.
bool FontDialog(TFont& Font);

// "Colour": a custom colour's red, green and blue, 0 to 255 (edtRed, edtGreen, edtBlue), over a sample
// (pnlSample). A system colour starts as black. True on OK with Color the one typed.
bool CustomColorDialog(TColor& Color);

// "Image Index": a button a picture of the list (btnImage0, btnImage1 ...: the picture with its index
// beside it) and btnImageNone for -1, the current one the default button; a click picks one and closes.
// True when one was picked.
bool ImageIndexDialog(TCustomImageList& Images, int& Index);

// "Editing ListView1.Columns": the items (lstItems, "0 - Name"), Add, Delete, Move Up and Move Down
// (btnAdd, btnDelete, btnUp, btnDown), and the chosen item's properties (lstItemProps, name and value
// in two columns) with a box to edit the chosen one (edtItemValue, Enter applies; cmbItemValue for a
// list of values). Every change is applied at once, each an undoable step of the designer; Close (or
// Escape) ends it. False when the selection has no such collection.
bool EditCollection(TFormDesigner& Designer, const std::string& Name);

} // namespace rtl
