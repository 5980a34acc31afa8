#pragma once
// What a control tells its peer when a published property changed in the model. One value per
// property the window system shows; a new property is one more line here. "Bounds" stands for position
// and size together, "Parent" for a change of parent.
#include <cstdint>

namespace rtl
{

enum class TChange : std::uint8_t
{
    ActiveControl,
    Align,
    Alignment,
    AutoSize,
    BevelOuter,
    Beveled,
    BorderIcons,
    BorderStyle,
    Bounds,
    Cancel,
    Checked,
    Color,
    Columns,
    Default,
    DropDownCount,
    EditMask,
    Enabled,
    Font,
    Glyph,
    Hint,
    ItemIndex,
    Items,
    Kind,
    Layout,
    Mark, // a validation message at the control
    MaxLength,
    MaxValue,
    MinValue,
    MultiSelect,
    NumGlyphs,
    Parent,
    ParentColor,
    ParentFont,
    PlainText,
    PopupMenu,
    Position,
    ReadOnly,
    ScrollBars,
    SelStart, // the selection: start and length
    Selected,
    ShowAccelChar,
    Sorted,
    Style,
    TabOrder,
    TabStop,
    Text,
    Transparent,
    Visible,
    WordWrap,
};

} // namespace rtl
