#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

class Text;
class WidgetGroup;

/// The panel with a 3-2-1 countdown that comes before an announced interstitial, so that the ad does not take the
/// player by surprise.
class AdLoadingPrompt final : public Component, public Singleton<AdLoadingPrompt> {
public:
    Ref<SceneObject> Panel;
    /// Fades out when the countdown ends.
    Ref<WidgetGroup> LoadingElement;
    Ref<Text> countdownText;
    int countDownTimer = 3;
    /// A countdown was started and has not finished.
    bool CountDonwStarted = false;

    void ShowPanel(bool status, float DelayTime);
    void StartCountdown();

private:
    void OnCreate() override;
    Routine CoCountdown(int from);

    Task countdown;
};

/// Freezes the game and its sound while its object is visible.
class PauseOnShow final : public Component {
public:
    float currentTimeScale = 1;

    void PauseApp(bool state);

private:
    void OnEnable() override { PauseApp(true); }
    void OnDisable() override { PauseApp(false); }

    bool isHolding = false;
};

} // namespace Roviraz
