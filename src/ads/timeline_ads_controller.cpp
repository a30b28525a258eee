/*
 * Shows a panel over a playing cutscene, with its running time, and lets the player skip to the
 * end. QePlayable listens to the cutscene player beside it and passes each start and stop to the
 * one TimelineAdsController, which starts the panel routine and updates the first-time hint.
 * MissCount, set by the hint's check, later decides whether a skip may bring an ad.
 */
#include "ads/timeline_ads_controller.hpp"

#include <cmath>

#include "ads/adds.hpp"
#include "ads/ads_manager.hpp"
#include "engine/animation/cutscene_player.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/tween.hpp"
#include "helpers/activation.hpp"
#include "platform/preferences.hpp"

namespace Roviraz {

std::string TimelineAdsController::Clock(double seconds) {
    const int whole = static_cast<int>(std::max(0.0, seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void TimelineAdsController::OnCreate() {
    if (!Instance()) ClaimInstance();
    for (Button* button : {SkipBtn.Get(), SkipBigBtn.Get()})
        if (button) button->onClick.Subscribe(this, &TimelineAdsController::SkipCutscene);
}

void TimelineAdsController::IsTimelineBeingPlayed(CutscenePlayer* Director, bool IsPlaying) {
    playableDirector = Director;
    IsTimelinePlaying = IsPlaying;
    // At a stop the flag is already false, so this run only hides the panel and the hint, and the
    // earlier run leaves its loop.
    Start(CoPanel());
    // At the stop of the first cutscene T_Tutorial is already 1, so this call sets MissCount back
    // to 1 and later skips may show ads.
    checkForTutorial();
}

Routine TimelineAdsController::CoPanel() {
    SetShown(timelinePanel, IsTimelinePlaying);
    while (IsTimelinePlaying) {
        co_await EndOfFrame();
        if (playableDirector && DurationTxt)
            DurationTxt->text = Clock(playableDirector->Time()) + " / " + Clock(playableDirector->Duration());
    }
    SetShown(Tutorial, false);
}

void TimelineAdsController::checkForTutorial() {
    Preferences& preferences = PerWorld<Preferences>();
    if (preferences.GetInt("T_Tutorial") != 0) {
        SetShown(Tutorial, false);
        if (BgImage) BgImage->SetEnabled(false);
        MissCount = 1;
        return;
    }
    if (Picture* backdrop = BgImage) {
        backdrop->SetEnabled(true);
        // The target opacity must be read before the fade starts to overwrite it.
        const float full = backdrop->color.a;
        Start(Tween(0.65f, [backdrop, full](float t) { backdrop->color.a = full * t; }));
    }
    MissCount = 0;
    SetShown(Tutorial, true);
    preferences.SetInt("T_Tutorial", 1);
}

void TimelineAdsController::SkipCutscene() {
    SetShown(timelinePanel, false);
    if (playableDirector) playableDirector->SetTime(playableDirector->Duration() - 0.1);
    if (CanPlayAd && MissCount != 0 && Adds::Pacing() == Adds::AdsPercentage::P100) {
        AdsManager::Interstitial_Ad();
        AdsManager::Analytics("Timeline_Skipped");
    }
}

void QePlayable::OnCreate() {
    playableDirector = Object().Get<CutscenePlayer>();
    if (!playableDirector) return;
    playableDirector->played.Subscribe(this, [this](CutscenePlayer& director) {
        if (TimelineAdsController* controller = TimelineAdsController::Instance()) {
            // Set before the cutscene is announced, so each cutscene decides for itself whether
            // skipping it may show an ad.
            controller->CanPlayAd = CanPlayAd;
            controller->IsTimelineBeingPlayed(&director, true);
        }
        Log::Info("Cutscene started!");
    });
    playableDirector->stopped.Subscribe(this, [](CutscenePlayer& director) {
        if (TimelineAdsController* controller = TimelineAdsController::Instance())
            controller->IsTimelineBeingPlayed(&director, false);
        Log::Info("Cutscene ended!");
    });
}

void QePlayable::OnStart() {
    if (PlayOnAwake) playCutscene();
}

void QePlayable::playCutscene() {
    if (playableDirector) playableDirector->Play();
}

} // namespace Roviraz
