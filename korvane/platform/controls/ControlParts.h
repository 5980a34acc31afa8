#pragma once
// Parts of a control that form files carry and the model keeps without laying out by them: anchors,
// size constraints, margins and padding, the mouse cursor, touch settings. Alignment alone places
// controls (Controls.h); these are read, kept and written back with their classic defaults.
#include <cstdint>
#include <string>
#include <string_view>

#include <korvane/platform/components/Classes.h>

namespace rtl
{

using TAnchors = std::uint8_t;
constexpr TAnchors akLeft = 1 << 0;
constexpr TAnchors akTop = 1 << 1;
constexpr TAnchors akRight = 1 << 2;
constexpr TAnchors akBottom = 1 << 3;
inline constexpr const char* AnchorNames[] = {"akLeft", "akTop", "akRight", "akBottom"};

// Cursors are integers written by name (crHandPoint <-> -21).
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crHandPoint = -21;
bool CursorToIdent(std::int64_t Cursor, std::string& Ident);
bool IdentToCursor(std::string_view Ident, std::int64_t& Cursor);

// Minimum and maximum size; 0 is no limit.
class TSizeConstraints : public TPersistent
{
    RTL_CLASS(TSizeConstraints)
  public:
    static const TPropertyTable& Published();
    int MaxHeight = 0;
    int MaxWidth = 0;
    int MinHeight = 0;
    int MinWidth = 0;
};

// Space around a control (Margins, used with AlignWithMargins) or inside a container (Padding).
class TMargins : public TPersistent
{
    RTL_CLASS(TMargins)
  public:
    static const TPropertyTable& Published(); // defaults 3
    int Left = 3;
    int Top = 3;
    int Right = 3;
    int Bottom = 3;
};

class TPadding : public TMargins
{
    RTL_CLASS(TPadding)
  public:
    TPadding() { Left = Top = Right = Bottom = 0; }
    static const TPropertyTable& Published(); // defaults 0
};

// Gestures the control takes part in. Kept as read: each value is written when the file had it.
class TTouchManager : public TPersistent
{
    RTL_CLASS(TTouchManager)
  public:
    static const TPropertyTable& Published();
    std::uint32_t InteractiveGestures() const { return FGestures; }
    void SetInteractiveGestures(std::uint32_t Value) { FGestures = Value, FStored |= 1; }
    std::uint32_t InteractiveGestureOptions() const { return FOptions; }
    void SetInteractiveGestureOptions(std::uint32_t Value) { FOptions = Value, FStored |= 2; }
    bool ParentTabletOptions() const { return FParentTablet; }
    void SetParentTabletOptions(bool Value) { FParentTablet = Value; }
    std::uint32_t TabletOptions() const { return FTablet; }
    void SetTabletOptions(std::uint32_t Value) { FTablet = Value, FStored |= 4; }
    bool Stored(int Bit) const { return FStored & Bit; }

  private:
    std::uint32_t FGestures = 0;
    std::uint32_t FOptions = 0;
    std::uint32_t FTablet = 0;
    bool FParentTablet = true;
    int FStored = 0;
};

// A form's or scroll box's scroll bar.
class TControlScrollBar : public TPersistent
{
    RTL_CLASS(TControlScrollBar)
  public:
    static const TPropertyTable& Published();
    int ButtonSize = 0;
    int Increment = 8;
    int Margin = 0;
    int Position = 0;
    int Range = 0;
    int Size = 0;
    bool Smooth = false;
    int ThumbSize = 0;
    bool Tracking = false;
    bool Visible = true;
};

// The frame of a form drawn as glass, kept as read.
class TGlassFrame : public TPersistent
{
    RTL_CLASS(TGlassFrame)
  public:
    static const TPropertyTable& Published();
    bool Enabled = false;
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool SheetOfGlass = false;
};

enum class TBiDiMode : std::uint8_t
{
    bdLeftToRight,
    bdRightToLeft,
    bdRightToLeftNoAlign,
    bdRightToLeftReadingOnly
};
inline constexpr const char* BiDiModeNames[] = {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                                                "bdRightToLeftReadingOnly"};
enum class TDragKind : std::uint8_t
{
    dkDrag,
    dkDock
};
inline constexpr const char* DragKindNames[] = {"dkDrag", "dkDock"};
enum class TDragMode : std::uint8_t
{
    dmManual,
    dmAutomatic
};
inline constexpr const char* DragModeNames[] = {"dmManual", "dmAutomatic"};
using TStyleElements = std::uint8_t;
inline constexpr const char* StyleElementNames[] = {"seFont", "seClient", "seBorder"};

// The settings TControl keeps beside the objects above: anchors, cursors, hint, bidirectional and
// drag settings, help.
struct TControlParts
{
    TAnchors Anchors = akLeft | akTop;
    TCursor Cursor = crDefault;
    bool AlignWithMargins = false;
    bool ShowHint = false;
    bool ParentShowHint = true;
    bool Ctl3D = true;
    bool ParentCtl3D = true;
    bool DoubleBuffered = false;
    bool ParentDoubleBuffered = true;
    bool ParentBackground = true;
    int BorderWidth = 0;
    TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight;
    bool ParentBiDiMode = true;
    TCursor DragCursor = -12; // crDrag
    TDragKind DragKind = TDragKind::dkDrag;
    TDragMode DragMode = TDragMode::dmManual;
    TStyleElements StyleElements = 0x7;
    int HelpContext = 0;
    std::string HelpKeyword;
};

} // namespace rtl
