/*
 * Drives the HUD's weapon bar, contraband alert, spotted icon, prompts and manual. Bar fades and
 * fills share one routine, so a new one first stops the last; colour blends, alerts and the
 * spotted icon each have their own and can overlap with it. Animations set alpha and colour
 * separately, which lets a blend run during a fade. OnCreate must record the bar's colour and the
 * alert's position before anything changes them, because later resets return to those values.
 */
#include "ui/ui_handler.hpp"

#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/tween.hpp"
#include "match/game_manager.hpp"

namespace Roviraz {
namespace {

// The ghost's share of the bar's alpha: a bar at 0.8 gives a ghost at 0.1.
constexpr float GhostAlpha = 0.125f;
constexpr float FaintestVisibleBar = 0.01f;
constexpr float AlertFadeInSeconds = 0.2f;
constexpr float AlertFadeOutSeconds = 0.3f;
constexpr float FlashFadeOutSeconds = 0.25f;

void ShowPrompt(SceneObject* prompt, std::string_view name, bool show) {
    if (!prompt) return Log::Warning("[UiHandler] {} reference is missing.", name);
    prompt->SetActive(show);
    Log::Info("[UiHandler] {} {}", name, show ? "shown" : "hidden");
}

} // namespace

void UiHandler::OnCreate() {
    // A duplicate leaves before it records anything.
    if (!ClaimInstanceOrDestroy()) return Log::Warning("[UiHandler] Duplicate instance found, destroying.");
    Log::Info("[UiHandler] Instance set.");
    if (tazerBar) cachedBarColor = tazerBar->color;
    if (contrabandText) contrabandOriginalPosition = contrabandText->AnchoredPosition();
}

void UiHandler::OnEnable() {
    GameManager::OnContrabandThrough().Subscribe(this, &UiHandler::HandleContrabandThrough);
    if (manualToggleAction)
        Input::Current().Action(*manualToggleAction).performed.Subscribe(this, &UiHandler::ToggleManual);
}

void UiHandler::OnDisable() {
    GameManager::OnContrabandThrough().Unsubscribe(this);
    if (manualToggleAction) Input::Current().Action(*manualToggleAction).performed.Unsubscribe(this);

    // Deactivation ends the animations, which would otherwise come back frozen part of the way.
    if (Object().IsActiveInHierarchy()) return;
    // Reached only when the object itself goes inactive. Disabling just this component returns
    // above and leaves the visuals as they are.
    SetBarAlpha(0);
    if (contrabandText) contrabandText->color.a = 0;
    SetShown(spottedIcon, false);
}

void UiHandler::OnStart() {
    SetBarAlpha(0);
    if (contrabandText) contrabandText->color.a = 0;

    if (!spottedIcon) return Log::Warning("[UiHandler] Spotted icon reference is missing.");
    spottedIcon->SetActive(false);
    if (spottedRadialBar) spottedRadialBar->fillAmount = 0;
    Log::Info("[UiHandler] Spotted icon initialized and hidden.");
}

void UiHandler::SetBarAlpha(float alpha) {
    if (tazerBar) tazerBar->color.a = alpha;
    if (tazerBarGhost) tazerBarGhost->color.a = alpha * GhostAlpha;
}

void UiHandler::SetBarColorPreserveAlpha(Color color) {
    // Needs a bar, which the callers check. Keeping the alpha stops a colour change from revealing
    // a hidden bar or breaking into a fade.
    tazerBar->color = color.WithAlpha(tazerBar->color.a);
    if (tazerBarGhost) tazerBarGhost->color = color.WithAlpha(tazerBar->color.a * GhostAlpha);
}

void UiHandler::StopBarRoutine() {
    if (!barRoutine.IsRunning()) return;
    barRoutine.Stop();
    Log::Info("[UiHandler] Bar animation cancelled - new animation taking priority");
}

Routine UiHandler::FadeBarAlpha(float from, float to, float seconds) {
    return Tween(seconds, [this, from, to](float t) { SetBarAlpha(Lerp(from, to, t)); });
}

// Filling starts only after the fade-in: with a fade-in of 0.5 seconds, a 2 second fill is
// complete after 2.5. The bar then stays visible until something else hides it.
Routine UiHandler::CoFillBar(float seconds, float startProgress) {
    tazerBar->fillAmount = startProgress;
    co_await FadeBarAlpha(0, 1, barFadeInSeconds);
    co_await Tween(seconds, [this, startProgress](float t) { tazerBar->fillAmount = Lerp(startProgress, 1, t); });
}

// Unlike a plain fill, this ends by fading the bar out.
Routine UiHandler::CoCooldown(float seconds, float startProgress) {
    co_await CoFillBar(seconds, startProgress);
    co_await FadeBarAlpha(1, 0, barFadeOutSeconds);
}

void UiHandler::StartChargeBar(float chargeDuration, Color chargeColor) {
    if (!tazerBar) return;
    StopBarRoutine();
    SetBarColorPreserveAlpha(chargeColor);
    barRoutine = Start(CoFillBar(chargeDuration, 0));
}

// Only fades the bar in, from empty; the caller moves the fill through UpdateChargeFill.
void UiHandler::StartHeldBar(Color chargeColor) {
    if (!tazerBar) return;
    StopBarRoutine();
    SetBarColorPreserveAlpha(chargeColor);
    tazerBar->fillAmount = 0;
    barRoutine = Start(FadeBarAlpha(0, 1, barFadeInSeconds));
}

void UiHandler::UpdateChargeFill(float fillAmount) {
    if (tazerBar) tazerBar->fillAmount = Clamp01(fillAmount);
}

void UiHandler::ResumeCooldownBar(float remainingDuration, float startProgress) {
    if (!tazerBar) return;
    StopBarRoutine();
    SetBarColorPreserveAlpha(cachedBarColor);
    // The remaining seconds cover just the rest of the bar: 3 seconds from 0.4 fill the last 0.6.
    barRoutine = Start(CoCooldown(remainingDuration, Clamp01(startProgress)));
}

void UiHandler::UpdateCooldownFill(float fillAmount, bool isHoldingWeapon) {
    if (!tazerBar) return;
    UpdateChargeFill(fillAmount);
    // Sets the alpha only when visibility and holding disagree. A bar at 0.4 with the weapon held
    // is left alone, so a fade-in can go on; with the weapon put away it drops to 0.
    if ((tazerBar->color.a > FaintestVisibleBar) != isHoldingWeapon) SetBarAlpha(isHoldingWeapon ? 1 : 0);
}

void UiHandler::CancelBar() {
    // An inactive object needs no fade, since OnDisable has already hidden the bar.
    if (!tazerBar || !Object().IsActiveInHierarchy()) return;
    StopBarRoutine();
    SetBarColorPreserveAlpha(cachedBarColor);
    // Starts from the present alpha, so a bar cancelled halfway through its fade-in does not jump
    // to full first.
    barRoutine = Start(FadeBarAlpha(tazerBar->color.a, 0, barFadeOutSeconds));
}

void UiHandler::ShowBar() {
    StopBarRoutine();
    SetBarAlpha(1);
}

void UiHandler::HideBar() {
    StopBarRoutine();
    SetBarAlpha(0);
}

void UiHandler::BlendBarColor(Color from, Color to) {
    // Two blends at once would overwrite each other's colour on every frame.
    colorLerpRoutine.Stop();
    colorLerpRoutine =
        Start(Tween(colorLerpDuration, [this, from, to](float t) { SetBarColorPreserveAlpha(Lerp(from, to, t)); }));
}

void UiHandler::SetBarColorWithLerp(Color targetColor) {
    // Blends from whatever colour the bar has now, so repeated calls join up smoothly.
    if (tazerBar) BlendBarColor(tazerBar->color, targetColor);
}

void UiHandler::LerpTaserBarColor(Color targetColor) {
    // Blends from the colour recorded in OnCreate, so the bar first returns to that.
    if (tazerBar) BlendBarColor(cachedBarColor, targetColor);
}

void UiHandler::HandleContrabandThrough(int newAmount) {
    PlayContrabandAlert("CONTRABAND DETECTED!");
    if (contrabandText) Log::Info("[UiHandler] Contraband alert triggered! New amount: {}", newAmount);
}

// Prepares the text for a new alert and returns false without one. The alert routines use the text
// unchecked, so they may start only after this has returned true.
bool UiHandler::BeginAlert(std::string message) {
    if (!contrabandText) {
        Log::Warning("[UiHandler] Contraband text reference is missing.");
        return false;
    }
    contrabandRoutine.Stop();
    contrabandText->text = std::move(message);
    // An alert stopped in mid-shake leaves the text displaced.
    contrabandText->SetAnchoredPosition(contrabandOriginalPosition);
    return true;
}

void UiHandler::PlayContrabandAlert(std::string message) {
    if (BeginAlert(std::move(message))) contrabandRoutine = Start(CoContrabandAlert());
}

// Skips the fade-in and the shaking: the text appears at once, holds and fades.
void UiHandler::FlashContrabanText(std::string message, float duration, Color color) {
    if (BeginAlert(std::move(message))) contrabandRoutine = Start(CoHoldAlert(color, duration, FlashFadeOutSeconds));
}

Routine UiHandler::CoContrabandAlert() {
    co_await Tween(AlertFadeInSeconds, [this](float t) { contrabandText->color.a = t; });

    // The flash speed is the length of one flash: 0.2 seconds with 5 flashes makes 1 second.
    const float flashSeconds = contrabandFlashSpeed * contrabandFlashCount;
    co_await Tween(flashSeconds, [this, flashSeconds](float t) {
        // The sweep runs from 0 to 1 once per flash: with 5 flashes, t = 0.5 gives 2.5 and so 0.5,
        // midway between the two colours. The angle grows with the seconds elapsed, so the shake's
        // pace does not depend on the number of flashes.
        const float sweep = Repeat(t * contrabandFlashCount, 1), angle = t * flashSeconds * contrabandShakeSpeed;
        // The vertical part has half the swing and a different rate, so the text does not simply
        // circle.
        const Vec2 shake{std::sin(angle), std::cos(angle * 1.3f) * 0.5f};
        contrabandText->color = Lerp(contrabandFlashColor1, contrabandFlashColor2, sweep).WithAlpha(1);
        contrabandText->SetAnchoredPosition(contrabandOriginalPosition + shake * contrabandShakeIntensity);
    });

    // The last shake step rarely ends at the centre, so the text is put back before it holds
    // still.
    contrabandText->SetAnchoredPosition(contrabandOriginalPosition);
    co_await CoHoldAlert(contrabandFlashColor2, contrabandDisplayDuration, AlertFadeOutSeconds);
}

Routine UiHandler::CoHoldAlert(Color color, float holdSeconds, float fadeSeconds) {
    contrabandText->color = color.WithAlpha(1);
    co_await Seconds(holdSeconds);
    co_await Tween(fadeSeconds, [this](float t) { contrabandText->color.a = 1 - t; });
}

void UiHandler::ShowSpottedIconForSeconds(float seconds) {
    if (!spottedIcon) return Log::Warning("[UiHandler] Cannot show spotted icon because the reference is missing.");
    if (spottedIconRoutine.IsRunning()) Log::Info("[UiHandler] Restarting spotted icon timer.");
    // A new sighting replaces the time left and does not add to it: 3 seconds asked for with 2
    // left show the icon for 3.
    spottedIconRoutine.Stop();
    spottedIconRoutine = Start(CoSpottedIcon(seconds));
}

Routine UiHandler::CoSpottedIcon(float seconds) {
    spottedIcon->SetActive(true);
    Log::Info("[UiHandler] Spotted icon shown for {} seconds.", seconds);
    // The radial bar empties as time runs out: after 1 of 4 seconds it stands at 0.75.
    co_await Tween(seconds, [this](float t) {
        if (spottedRadialBar) spottedRadialBar->fillAmount = 1 - t;
    });
    spottedIcon->SetActive(false);
    Log::Info("[UiHandler] Spotted icon timer ended, icon hidden.");
}

void UiHandler::HideSpottedIcon() {
    if (!spottedIcon) return Log::Warning("[UiHandler] Cannot hide spotted icon because the reference is missing.");
    // Stopped first, or the old countdown would go on behind the hidden icon.
    spottedIconRoutine.Stop();
    spottedIcon->SetActive(false);
    Log::Info("[UiHandler] Spotted icon hidden manually.");
}

void UiHandler::ShowReticle(bool show) {
    ShowPrompt(reticle, "Reticle", show);
}

void UiHandler::ShowInteract(bool show) {
    ShowPrompt(interact, "Interact", show);
}

void UiHandler::SetInstruction(std::string text) {
    // The text is looked up on the animator's own object, and without either the call does
    // nothing.
    if (Text* line = InstructionText ? InstructionText->Object().Get<Text>() : nullptr) line->text = std::move(text);
}

void UiHandler::ShowInstruction() {
    if (InstructionText) InstructionText->SetTrigger("FadeInText");
}

void UiHandler::HideStartText() {
    // Without a start text the play button is left untouched too.
    if (!startText) return;
    startText->SetActive(false);
    SetShown(playButton, false);
}

// Needs a manual, which both callers check. Closing shows all three prompts, whatever their state
// was before the manual opened.
void UiHandler::SetManualShown(bool shown) {
    manual->SetActive(shown);
    for (SceneObject* prompt : {reticle.Get(), interact.Get(), interactionUI.Get()}) SetShown(prompt, !shown);
}

void UiHandler::ToggleManual() {
    if (!manual) return Log::Warning("[UiHandler] Manual reference missing.");
    // The object's own active state serves as the open flag, so there is no second one to keep in
    // step.
    SetManualShown(!manual->IsActive());
}

void UiHandler::CloseManual() {
    if (manual) SetManualShown(false);
}

} // namespace Roviraz
