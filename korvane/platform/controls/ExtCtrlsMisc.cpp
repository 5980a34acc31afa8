/*
 * Describes the timer, tray icon, balloon hint and link label through their property tables, and
 * supplies the little behaviour they have. The timer fires its event when told that a tick has
 * passed, and the link label can give its caption without markup. The other two mostly hold values
 * that are read and written through their tables.
 */
#include <korvane/platform/controls/ExtCtrlsMisc.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TTimer, TComponent)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TTrayIcon, TComponent)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TBalloonHint, TComponent)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TLinkLabel, TWinControl)

const TPropertyTable& TTimer::Published()
{
    // The accessors take part here instead of the fields, so values that are read in go through
    // the same setters as values set by the program.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
            .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
            .Event("OnTimer", &TTimer::OnTimer);
    return Table;
}

// Does no timekeeping: each call stands for one elapsed tick and fires OnTimer at most once. An
// interval of zero or less silences the timer even while Enabled is true.
void TTimer::UserTimer()
{
    if (FEnabled && FInterval > 0) OnTimer(this);
}

const TPropertyTable& TTrayIcon::Published()
{
    using C = TTrayIcon;
    // Simple values are bound straight to public fields, while the image list and the popup menu
    // go through setters because they refer to other components.
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .Boolean("Animate", &C::Animate, &C::Animate, false)
            .Integer("AnimateInterval", &C::AnimateInterval, &C::AnimateInterval, 1000)
            .Enum("BalloonFlags", &C::BalloonFlags, &C::BalloonFlags, BalloonFlagsNames, 0)
            .String("BalloonHint", &C::BalloonHint, &C::BalloonHint)
            .Integer("BalloonTimeout", &C::BalloonTimeout, &C::BalloonTimeout, 3000)
            .String("BalloonTitle", &C::BalloonTitle, &C::BalloonTitle)
            .String("Hint", &C::Hint, &C::Hint)
            .Object("Icon", &C::Icon)
            .Integer("IconIndex", &C::IconIndex, &C::IconIndex, 0)
            .Component("Icons", &C::Icons, &C::SetIcons)
            .Component("PopupMenu", &C::PopupMenu, &C::SetPopupMenu)
            .Boolean("Visible", &C::Visible, &C::Visible, false)
            .Event("OnAnimate", &C::OnAnimate)
            .Event("OnBalloonClick", &C::OnBalloonClick)
            .Event("OnClick", &C::OnClick)
            .Event("OnDblClick", &C::OnDblClick);
    return Table;
}

void TTrayIcon::SetIcons(TCustomImageList* Value)
{
    FIcons = Value;
}

void TTrayIcon::SetPopupMenu(TPopupMenu* Value)
{
    FPopupMenu = Value;
}

const TPropertyTable& TBalloonHint::Published()
{
    using C = TBalloonHint;
    // Here -1 is the default for both HideAfter and ImageIndex, while Delay starts at 500.
    static const TPropertyTable Table = TPropertyTable::Derive(TComponent::Published())
                                            .Integer("Delay", &C::Delay, &C::Delay, 500)
                                            .String("Description", &C::Description, &C::Description)
                                            .Integer("HideAfter", &C::HideAfter, &C::HideAfter, -1)
                                            .Integer("ImageIndex", &C::ImageIndex, &C::ImageIndex, -1)
                                            .Component("Images", &C::Images, &C::SetImages)
                                            .Enum("Style", &C::Style, &C::Style, BalloonHintStyleNames, 0)
                                            .String("Title", &C::Title, &C::Title);
    return Table;
}

void TBalloonHint::SetImages(TCustomImageList* Value)
{
    FImages = Value;
}

TLinkLabel::TLinkLabel(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(53, 17);
    // Matches the clBtnFace and true that the table passes for Color and ParentColor; change them
    // together.
    SetColorDefault(clBtnFace, true);
}

const TPropertyTable& TLinkLabel::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TLinkLabel;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Enum("Alignment", &C::Alignment, &C::Alignment, AlignmentNames, 0)
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, true);
        props::Caption(T);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        props::Enabled(T);
        props::Font(T);
        props::ParentColor(T, true);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, false);
        T.Boolean("UseVisualStyle", &C::UseVisualStyle, &C::UseVisualStyle, false);
        props::Visible(T);
        T.Event("OnLinkClick", &C::OnLinkClick);
        props::MouseEvents(T);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

// Copies the caption without its tags: everything from a '<' to the next '>' is dropped, whatever
// stands between. For example, "See <a>help</a> now" gives "See help now". An empty caption gives
// an empty string.
std::string TLinkLabel::PlainCaption() const
{
    std::string Out;
    const std::string S = Caption();
    for (std::size_t I = 0; I < S.size(); ++I)
    {
        if (S[I] == '<')
        {
            const std::size_t End = S.find('>', I);
            // A '<' with no '>' after it is ordinary text, so "a < b" comes back unchanged. A '>'
            // outside a tag is copied too.
            if (End != std::string::npos)
            {
                // Stops on the '>' itself; the loop's increment then steps past it, so text right
                // after the tag is not lost.
                I = End;
                continue;
            }
        }
        Out += S[I];
    }
    return Out;
}

} // namespace rtl
