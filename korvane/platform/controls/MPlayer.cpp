/*
 * Publishes the media player's settings and turns a button press into events. UserButton checks
 * that the button may be used, then calls OnButtonClick and OnPostClick in that order. The three
 * button sets are bit masks over the positions in TMPBtnType, so that enumeration, MPBtnTypeNames
 * and AllMPButtons have to change together.
 */
#include <korvane/platform/controls/MPlayer.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TMediaPlayer, TWinControl)

TMediaPlayer::TMediaPlayer(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(253, 30);
    // Must match the default given to props::TabStop in Published, so that an unchanged player
    // reads back as it was.
    SetTabStopDefault(true);
}

const TPropertyTable& TMediaPlayer::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TMediaPlayer;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        T.Set("ColoredButtons", &C::ColoredButtons, &C::ColoredButtons, MPBtnTypeNames, AllMPButtons);
        props::Enabled(T);
        props::Visible(T);
        T.Set("EnabledButtons", &C::EnabledButtons, &C::EnabledButtons, MPBtnTypeNames, AllMPButtons)
            .Set("VisibleButtons", &C::VisibleButtons, &C::VisibleButtons, MPBtnTypeNames, AllMPButtons)
            .Boolean("AutoEnable", &C::AutoEnable, &C::AutoEnable, true)
            .Boolean("AutoOpen", &C::AutoOpen, &C::AutoOpen, false)
            .Boolean("AutoRewind", &C::AutoRewind, &C::AutoRewind, true)
            .Enum("DeviceType", &C::DeviceType, &C::DeviceType, MPDeviceTypeNames, 0)
            .Component("Display", &C::Display, &C::SetDisplay)
            .String("FileName", &C::FileName, &C::FileName)
            .Boolean("Shareable", &C::Shareable, &C::Shareable, false);
        props::CommonWin(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, true);
        T.Event("OnClick", &C::OnButtonClick)
            .Event("OnPostClick", &C::OnPostClick)
            .Event("OnNotify", &C::OnNotify);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

void TMediaPlayer::SetDisplay(TWinControl* Value)
{
    FDisplay = Value;
}

void TMediaPlayer::UserButton(TMPBtnType Button)
{
    // btStop is 2, so its bit is 4: with EnabledButtons at 0x1FF it passes, at 0x1FB the press
    // ends here and neither event is sent.
    if (!Enabled() || !(EnabledButtons & (1u << static_cast<unsigned>(Button)))) return;
    bool DoDefault = true;
    OnButtonClick(this, Button, DoDefault);
    OnPostClick(this, Button);
}

} // namespace rtl
