#pragma once
// Radio groups, splitters and panels.
#include <optional>

#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/Lists.h>

namespace rtl
{

// A group box whose items are radio buttons: ItemIndex is the checked one (-1: none). Changing it, by
// the program or a click, fires OnClick once loaded. An ItemIndex read before the items takes effect
// once loading ends.
class TCustomRadioGroup : public TCustomGroupBox
{
    RTL_CLASS(TCustomRadioGroup)
  public:
    explicit TCustomRadioGroup(TComponent* Owner);
    // Kept as read.
    bool WordWrap = false;
    TStringList& Items() { return FItems; }
    const TStringList& Items() const { return FItems; }
    int ItemIndex() const;
    void SetItemIndex(int Value);
    int Columns() const { return FColumns; }
    void SetColumns(int Value);
    // The user clicked the radio button of item Index.
    void UserSelect(int Index);
    void Loaded() override;

  private:
    TStringList FItems;
    int FItemIndex = -1;
    std::optional<int> FLoadedItemIndex;
    int FColumns = 1;
};

class TRadioGroup : public TCustomRadioGroup
{
    RTL_CLASS(TRadioGroup)
  public:
    using TCustomRadioGroup::TCustomRadioGroup;
    static const TPropertyTable& Published();
};

// A bar between two aligned controls that the user drags to resize the control on its aligned side.
class TSplitter : public TGraphicControl
{
    RTL_CLASS(TSplitter)
  public:
    explicit TSplitter(TComponent* Owner);
    static const TPropertyTable& Published();
    // Kept as read and written back with the classic defaults.
    bool AutoSnap = true;
    std::uint8_t ResizeStyle = 3; // rsPattern
    TNotifyEvent OnCanResize;
    TNotifyEvent OnMoved;
    TNotifyEvent OnPaint;
    int MinSize() const { return FMinSize; }
    void SetMinSize(int Value) { FMinSize = Value; }
    bool Beveled() const { return FBeveled; }
    void SetBeveled(bool Value);
    // The control the splitter resizes: the visible sibling with the same alignment that touches it
    // on its aligned side (for a right-aligned splitter, the one right of it); null if none.
    TControl* ResizedControl() const;
    // The user dragged the splitter by Delta pixels (positive: right or down); the resized control
    // grows or shrinks, never below MinSize.
    void UserMove(int Delta);

  private:
    int FMinSize = 30;
    bool FBeveled = false;
};

enum class TBevelCut : std::uint8_t
{
    bvNone,
    bvLowered,
    bvRaised,
    bvSpace
};
inline constexpr const char* BevelCutNames[] = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};

class TPanel : public TCustomControl
{
    RTL_CLASS(TPanel)
  public:
    explicit TPanel(TComponent* Owner);
    static const TPropertyTable& Published();
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);

    // Kept as read (props::PanelExtras).
    TAlignment Alignment = TAlignment::taCenter;
    bool AutoSize = false;
    TBevelCut BevelInner = TBevelCut::bvNone;
    std::uint8_t BevelKind = 0;
    int BevelWidth = 1;
    std::uint8_t BorderStyle = 0; // bsNone
    bool FullRepaint = true;
    bool Locked = false;
    bool DockSite = false;
    bool UseDockManager = true;
    std::uint8_t BevelEdges = 0xF;
    bool ShowCaption = true;
    std::uint8_t VerticalAlignment = 2; // taVerticalCenter

  private:
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
};

} // namespace rtl
