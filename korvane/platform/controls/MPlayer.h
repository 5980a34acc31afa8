#pragma once
// The media player: a row of buttons (play, pause, stop, ...) that drive a media device. The model
// holds its settings and tells the application of a button pressed; playing is the backend's.
#include <string>

#include <korvane/platform/controls/Controls.h>

namespace rtl
{

enum class TMPBtnType : std::uint8_t
{
    btPlay,
    btPause,
    btStop,
    btNext,
    btPrev,
    btStep,
    btBack,
    btRecord,
    btEject
};
inline constexpr const char* MPBtnTypeNames[] = {"btPlay", "btPause", "btStop",   "btNext", "btPrev",
                                                 "btStep", "btBack",  "btRecord", "btEject"};
using TButtonSet = std::uint16_t;
constexpr TButtonSet AllMPButtons = 0x1FF;

enum class TMPDeviceTypes : std::uint8_t
{
    dtAutoSelect,
    dtAVIVideo,
    dtCDAudio,
    dtDAT,
    dtDigitalVideo,
    dtMMMovie,
    dtOther,
    dtOverlay,
    dtScanner,
    dtSequencer,
    dtVCR,
    dtVideodisc,
    dtWaveAudio
};
inline constexpr const char* MPDeviceTypeNames[] = {
    "dtAutoSelect", "dtAVIVideo", "dtCDAudio",   "dtDAT", "dtDigitalVideo", "dtMMMovie",  "dtOther",
    "dtOverlay",    "dtScanner",  "dtSequencer", "dtVCR", "dtVideodisc",    "dtWaveAudio"};

class TMediaPlayer : public TWinControl
{
    RTL_CLASS(TMediaPlayer)
  public:
    explicit TMediaPlayer(TComponent* Owner);
    static const TPropertyTable& Published();
    TWinControl* Display() const { return FDisplay; }
    void SetDisplay(TWinControl* Value);
    // The user pressed a button: OnClick may keep the player from acting (DoDefault false), then
    // OnPostClick follows. Buttons not enabled do nothing.
    void UserButton(TMPBtnType Button);

    TButtonSet ColoredButtons = AllMPButtons;
    TButtonSet EnabledButtons = AllMPButtons;
    TButtonSet VisibleButtons = AllMPButtons;
    bool AutoEnable = true;
    bool AutoOpen = false;
    bool AutoRewind = true;
    TMPDeviceTypes DeviceType = TMPDeviceTypes::dtAutoSelect;
    std::string FileName;
    bool Shareable = false;
    // Published as OnClick: the button pressed and whether the player goes on to act.
    TEvent<TObject*, TMPBtnType, bool&> OnButtonClick;
    TEvent<TObject*, TMPBtnType> OnPostClick;
    TNotifyEvent OnNotify;

  private:
    TComponentLink<TWinControl> FDisplay;
};

} // namespace rtl
