#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

class Button;
class CutscenePlayer;
class Picture;
class Text;

/// While a cutscene plays, shows a panel with its elapsed and total time and buttons that skip it; skipping shows an
/// interstitial, except the very first time on a device, when a hint explains the panel instead.
class TimelineAdsController final : public Component, public Singleton<TimelineAdsController> {
public:
    Ref<SceneObject> timelinePanel;
    Ref<Text> DurationTxt;
    Ref<Button> SkipBtn;
    Ref<Button> SkipBigBtn;
    /// The hint of the first cutscene on the device.
    Ref<SceneObject> Tutorial;
    Ref<Picture> BgImage;
    Ref<CutscenePlayer> playableDirector;
    bool IsTimelinePlaying = false;
    bool CanPlayAd = true;
    /// 0 while the first-time hint is up: the skip then shows no ad.
    int MissCount = 1;

    void IsTimelineBeingPlayed(CutscenePlayer* Director, bool IsPlaying);
    void SkipCutscene();
    /// "mm:ss" of whole minutes and seconds.
    static std::string Clock(double seconds);

private:
    void OnCreate() override;
    Routine CoPanel();
    void checkForTutorial();
};

/// Connects a cutscene player on its object to the controller.
class QePlayable final : public Component {
public:
    Ref<CutscenePlayer> playableDirector;
    bool PlayOnAwake = false;
    bool CanPlayAd = true;

    void playCutscene();

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace Roviraz
