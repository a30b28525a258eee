#pragma once

#include <memory>
#include <string>

#include "engine/core/singleton.hpp"

namespace Roviraz {

class Text;
class WidgetGroup;
struct SceneLoad;

/// The phone build's loading screen: covers the switch from the splash to the level, holds the level back until a
/// minimum time has passed, then shows a prompt to continue with a vibration, and goes on by itself 5 s later.
class QeLoading final : public Component, public Singleton<QeLoading> {
public:
    bool IsPersistent = true;
    /// Seconds: the minimum loading time of `BeforeGameplayLoadScene` without a delay of its own.
    float Delay = 5;
    Ref<WidgetGroup> Loading;
    Ref<SceneObject> ClickForContinue;
    Ref<Text> LoadingTxt;
    Ref<Text> ClickForContinueTxt;
    bool IsCalled = false;
    bool autoClick = false;
    float TempDelay = 0;

    void SplashLoad(std::string str);
    void BeforeGameplayLoadScene(std::string str, float customDelay);
    void DefaultLoadScene(std::string str);
    /// The continue step, bound to the continue control.
    void TurnOfClicktoContinue();
    void TypeEffect(Text* txt);

private:
    void OnCreate() override;
    Routine LoadSceneWait(std::string str);
    Routine CheckForSplashNative();
    Routine DefaultLoading(std::string str);
    Routine PromptHaptics();
    Routine FadeOut();
    Routine CoType(Ref<Text> txt, std::string full);

    std::shared_ptr<SceneLoad> _asyncLoad;
    Task scheduledContinue;
};

/// The kit's vibrations: one of four kinds a number of times, or over and over until stopped.
class QeHaptics final : public Component, public Singleton<QeHaptics> {
public:
    enum class VibrationTypes { ButtonClick, Normal, Reward, Strong };

    bool IsHapticOn = false;
    /// Seconds between counted vibrations.
    float VibrateDelay = 0.1f;
    float tempVibrateDelay = 0;

    void PlayHaptics(VibrationTypes vibrationType, int Loops, bool RunUntilStopped);
    void StopHaptics() { IsHapticOn = false; }
    void PlayVibration(VibrationTypes vibrationTypes);

private:
    void OnCreate() override;
    Routine IEnumHaptic(VibrationTypes vibrationType, int Loops, bool RunUntilStopped);

    Task CurrentRoutine;
};

} // namespace Roviraz
