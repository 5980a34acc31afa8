/*
 * Keeps a set of child pages in step with one stored index, so that the page at that index shows
 * and the others are hidden. The index changes by number or by caption, and both ways go through
 * SetPageIndex; the set of pages changes through TPage::SetParent. These paths end in ShowActive,
 * which sets the visibility of the pages afresh. While the notebook loads that work is put off,
 * and Loaded does it once the pages are there.
 */
#include <korvane/platform/controls/ExtCtrlsNotebook.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TPage, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TNotebook, TWinControl)

namespace
{
// A StoredIf condition for properties that can be read but are not to be written.
bool Never(const TPersistent&)
{
    return false;
}
} // namespace

TPage::TPage(TComponent* Owner) : TWinControl(Owner)
{
    // Hidden until its notebook shows it.
    TControl::SetVisible(false);
    SetAlign(TAlign::alClient);
}

const TPropertyTable& TPage::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T =
            TPropertyTable::Derive(TControl::Published()).StoredIf("Width", Never).StoredIf("Height", Never);
        props::Caption(T);
        props::HelpContext(T);
        props::TabOrder(T);
        T.StoredIf("TabOrder", Never);
        props::Visible(T);
        T.StoredIf("Visible", Never);
        T.Event("OnEnter", &TWinControl::OnEnter).Event("OnExit", &TWinControl::OnExit);
        return T;
    }();
    return Table;
}

TNotebook* TPage::Notebook() const
{
    return dynamic_cast<TNotebook*>(Parent());
}

void TPage::SetParent(TWinControl* Value)
{
    if (Value == Parent()) return;
    // Taken before the move, because Notebook() looks at the current parent.
    TNotebook* Old = Notebook();
    TWinControl::SetParent(Value);
    // The index stays and the pages close up: with A, B, C and index 1, moving B away leaves A, C
    // and shows C.
    if (Old && !Old->IsLoading()) Old->ShowActive();
    if (TNotebook* New = Notebook(); New && !New->IsLoading()) New->ShowActive();
}

TNotebook::TNotebook(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(150, 150);
    SetColorDefault(clBtnFace, true);
}

const TPropertyTable& TNotebook::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TNotebook;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        // PageIndex already records the choice, so the caption is not stored as well.
        T.String("ActivePage", &C::ActivePageCaption, &C::SetActivePageCaption).StoredIf("ActivePage", Never);
        props::Align(T);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        props::Enabled(T);
        props::Font(T);
        T.Integer("PageIndex", &C::PageIndex, &C::SetPageIndex, 0);
        props::ParentColor(T, true);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, false);
        props::Visible(T);
        T.Event("OnPageChanged", &C::OnPageChanged);
        props::MouseEvents(T);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

int TNotebook::PageCount() const
{
    int Count = 0;
    for (int I = 0; I < ControlCount(); ++I)
        if (dynamic_cast<TPage*>(Controls(I))) ++Count;
    return Count;
}

TPage* TNotebook::Pages(int Index) const
{
    int Seen = 0;
    // Seen grows only for children that are pages. With children button, A, B, Pages(1) compares A
    // as 0 and B as 1 and returns B; a negative index matches nothing and ends in the exception.
    for (int I = 0; I < ControlCount(); ++I)
        if (auto* Page = dynamic_cast<TPage*>(Controls(I)); Page && Seen++ == Index) return Page;
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}

TPage& TNotebook::AddPage(const std::string& Caption)
{
    // Owned by the form like the pages read from its file (owned through the constructor).
    auto* Page = new TPage(Owner() ? Owner() : this);
    Page->SetCaption(Caption);
    Page->SetParent(this);
    return *Page;
}

void TNotebook::SetPageIndex(int Value)
{
    if (IsLoading())
    {
        // Kept unchecked, since the range test below would refuse it while there are no pages yet.
        FPageIndex = Value;
        return;
    }
    if (Value < 0 || Value >= PageCount() || Value == FPageIndex) return;
    FPageIndex = Value;
    ShowActive();
    Changed(TChange::ActivePage);
    if (EventsEnabled()) OnPageChanged(this);
}

TPage* TNotebook::ActivePage() const
{
    return FPageIndex >= 0 && FPageIndex < PageCount() ? Pages(FPageIndex) : nullptr;
}

std::string TNotebook::ActivePageCaption() const
{
    TPage* Page = ActivePage();
    return Page ? Page->Caption() : std::string();
}

void TNotebook::SetActivePageCaption(const std::string& Value)
{
    for (int I = 0; I < PageCount(); ++I)
        if (Pages(I)->Caption() == Value) return SetPageIndex(I);
}

void TNotebook::Loaded()
{
    TWinControl::Loaded();
    ShowActive();
}

void TNotebook::ShowActive()
{
    // Null when the index is out of range, which hides all the pages.
    TPage* Active = ActivePage();
    for (int I = 0; I < PageCount(); ++I)
        Pages(I)->TControl::SetVisible(Pages(I) == Active);
}

} // namespace rtl
