#pragma once

#include "engine/core/color.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

class Animator;
class Picture;
class Text;
struct ActionBinding;

/// The local player's HUD: the one progress bar that every hold and cooldown shares, the alert line, the spotted icon
/// and the prompts. Others hide the whole HUD by deactivating its object.
class UiHandler final : public Component, public Singleton<UiHandler> {
public:
    Ref<SceneObject> manual;
    const ActionBinding* manualToggleAction = nullptr;
    Ref<SceneObject> startText;
    Ref<SceneObject> playButton;
    Ref<SceneObject> reticle;
    Ref<SceneObject> interact;
    Ref<Picture> tazerBar;
    Ref<Picture> tazerBarGhost;
    /// Beside the instruction line's `Text`.
    Ref<Animator> InstructionText;
    Ref<Text> contrabandText;
    Ref<SceneObject> spottedIcon;
    Ref<Picture> spottedRadialBar;

    /// Other components drive these themselves.
    Ref<Picture> tackleBar;
    Ref<Text> c4CountTxt;
    Ref<SceneObject> interactionUI;
    Ref<Text> interactText;

    float barFadeInSeconds = 0.08f;
    float barFadeOutSeconds = 0.12f;
    float colorLerpDuration = 0.2f;
    Color contrabandFlashColor1 = Colors::White;
    Color contrabandFlashColor2 = Colors::Red;
    /// Seconds for one sweep between the two colours.
    float contrabandFlashSpeed = 0.1f;
    int contrabandFlashCount = 6;
    float contrabandDisplayDuration = 2;
    /// In canvas units, and radians a second.
    float contrabandShakeIntensity = 10;
    float contrabandShakeSpeed = 30;

    /// The bar stays, full, until it is cancelled, hidden or replaced.
    void StartChargeBar(float chargeDuration, Color chargeColor);
    /// A charge bar that only `UpdateChargeFill` fills, for a hold timed by another clock than the frames'.
    void StartHeldBar(Color chargeColor);
    void UpdateChargeFill(float fillAmount);
    void StartCooldownBar(float cooldownDuration) { ResumeCooldownBar(cooldownDuration, 0); }
    void ResumeCooldownBar(float remainingDuration, float startProgress);
    void UpdateCooldownFill(float fillAmount, bool isHoldingWeapon);
    void CancelBar();
    void ShowBar();
    void HideBar();
    /// Blends from the bar's present colour.
    void SetBarColorWithLerp(Color targetColor);
    /// Blends from the bar's base colour.
    void LerpTaserBarColor(Color targetColor);

    void PlayContrabandAlert(std::string message);
    void FlashContrabanText(std::string message, float duration, Color color);
    void ShowSpottedIconForSeconds(float seconds);
    void HideSpottedIcon();

    void ShowReticle(bool show);
    void ShowInteract(bool show);
    void SetInstruction(std::string text);
    void ShowInstruction();
    void HideStartText();
    void ToggleManual();
    void CloseManual();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void HandleContrabandThrough(int newAmount);

    void SetBarAlpha(float alpha);
    void SetBarColorPreserveAlpha(Color color);
    void StopBarRoutine();
    void BlendBarColor(Color from, Color to);
    bool BeginAlert(std::string message);
    void SetManualShown(bool shown);

    Routine FadeBarAlpha(float from, float to, float seconds);
    Routine CoFillBar(float seconds, float startProgress);
    Routine CoCooldown(float seconds, float startProgress);
    Routine CoContrabandAlert();
    Routine CoHoldAlert(Color color, float holdSeconds, float fadeSeconds);
    Routine CoSpottedIcon(float seconds);

    Color cachedBarColor;
    Vec2 contrabandOriginalPosition;
    Task barRoutine;
    Task colorLerpRoutine;
    Task contrabandRoutine;
    Task spottedIconRoutine;
};

} // namespace Roviraz
