#pragma once
// The notebook: a stack of pages (TPage children, unnamed in form files) of which the one at PageIndex
// shows. ActivePage names the shown page by its caption. Pages fill the notebook's client area.
#include <string>

#include <korvane/platform/controls/Controls.h>

namespace rtl
{

class TNotebook;

class TPage : public TWinControl
{
    RTL_CLASS(TPage)
  public:
    explicit TPage(TComponent* Owner);
    static const TPropertyTable& Published();
    // The notebook the page is on, or null.
    TNotebook* Notebook() const;
    void SetParent(TWinControl* Value) override;
};

class TNotebook : public TWinControl
{
    RTL_CLASS(TNotebook)
  public:
    explicit TNotebook(TComponent* Owner);
    static const TPropertyTable& Published();
    // The pages in order (the notebook's TPage children, as they were added).
    int PageCount() const;
    TPage* Pages(int Index) const; // EListError out of bounds
    // A new page at the end, owned by the notebook's owner (the notebook itself without one).
    TPage& AddPage(const std::string& Caption);
    // Out of range is ignored, as the classic notebook does; while loading it stands as read (the
    // pages come after it).
    int PageIndex() const { return FPageIndex; }
    void SetPageIndex(int Value);
    TPage* ActivePage() const;
    // The caption of the shown page; setting one shows the first page of that caption (none: ignored).
    std::string ActivePageCaption() const;
    void SetActivePageCaption(const std::string& Value);
    void Loaded() override;

    TNotifyEvent OnPageChanged;

  private:
    friend class TPage;
    void ShowActive();
    int FPageIndex = 0;
};

} // namespace rtl
