#pragma once
// The scroll bar as a control of its own: a position between Min and Max that the user moves by
// SmallChange (the arrows) or LargeChange (the track); PageSize is the thumb's share of the range.
#include <korvane/platform/controls/Controls.h>

namespace rtl
{

enum class TScrollBarKind : std::uint8_t
{
    sbHorizontal,
    sbVertical
};
inline constexpr const char* ScrollBarKindNames[] = {"sbHorizontal", "sbVertical"};
enum class TScrollCode : std::uint8_t
{
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};

class TScrollBar : public TWinControl
{
    RTL_CLASS(TScrollBar)
  public:
    explicit TScrollBar(TComponent* Owner);
    static const TPropertyTable& Published();
    TScrollBarKind Kind() const { return FKind; }
    void SetKind(TScrollBarKind Value);
    int Min() const { return FMin; }
    void SetMin(int Value);
    int Max() const { return FMax; }
    void SetMax(int Value);
    int Position() const { return FPosition; }
    // Kept inside Min to Max once loaded; while loading it stands as read (Max may come after it).
    void SetPosition(int Value);
    // The user scrolled: OnScroll may move the new position, then Position changes and OnChange fires.
    void UserScroll(TScrollCode Code, int Pos);

    int SmallChange = 1;
    int LargeChange = 1;
    int PageSize = 0;
    TNotifyEvent OnChange;
    TEvent<TObject*, TScrollCode, int&> OnScroll;

  private:
    TScrollBarKind FKind = TScrollBarKind::sbHorizontal;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
};

} // namespace rtl
