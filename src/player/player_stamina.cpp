/*
 * Spends and refills the local player's stamina and turns the level into limits on sprinting and
 * jumping. The level is read back from the bar before each change, so `OnStartLocalPlayer` has to
 * find a bar before anything here takes effect. Spending stamps a time, and `OnUpdate` refills
 * only once the wait after that stamp is over.
 */
#include "player/player_stamina.hpp"

#include "player/tov_player_controller.hpp"
#include "ui/stamina_bar_singleton.hpp"

namespace Roviraz {

float PlayerStamina::Stamina() const {
    return staminaBar ? staminaBar->CurrentValue() : Full;
}

void PlayerStamina::DecreaseStamina(float amount) {
    // A zero cost returns before the time stamp, so it does not hold up the refill.
    if (amount == 0 || !staminaBar) return;
    const float left = Clamp(Stamina() - amount, 0, Full);
    ColorBarFor(left);
    staminaBar->UpdateBar(left, true);
    lastStaminaUsageInstant = TovInstant::Time();
}

void PlayerStamina::IncreaseStamina(float amount) {
    if (!staminaBar) return;
    const float refilled = Clamp(Stamina() + amount, 0, Full);
    ColorBarFor(refilled);
    staminaBar->UpdateBar(refilled, false);
}

void PlayerStamina::OnBlockedThisFrame() {
    DecreaseStamina(staminaBlockRate * Time::Delta());
}

void PlayerStamina::OnStartLocalPlayer() {
    const StaminaBarSingleton* holder = StaminaBarSingleton::Instance();
    playerController = Object().Get<TovPlayerController>();
    // Leaving `staminaBar` unset keeps `OnUpdate` from reaching a missing controller.
    if (!holder || !holder->staminaBar || !playerController) return;

    staminaBar = holder->staminaBar;
    staminaBar->Initialize(Full);
    staminaBarFullColor = staminaBar->fillColor;
    staminaBarEmptyColor = staminaBar->trailColor;
    // Kept as the base because `OnUpdate` overwrites the configured height each frame; dividing
    // that value again would shrink the jump further and further.
    defaultJumpHeight = playerController->Config().jumpHeight;
    playerController->onJumped.Subscribe(this, &PlayerStamina::OnJumped);
    ClaimLocalPlayerInstance();
}

void PlayerStamina::OnStopLocalPlayer() {
    // The next player takes the bar's colours for its own.
    if (staminaBar) ColorBarFor(Full);
    staminaBar = nullptr;
    ReleaseLocalPlayerInstance();
}

void PlayerStamina::OnUpdate() {
    if (!staminaBar) return;
    const bool isSprinting = playerController->IsActuallySprinting();
    // Sprinting without move input costs nothing and may refill. At 15 a second a full bar lasts
    // about 6.7 seconds; at 35 a second an empty one refills in about 2.9, after the wait.
    if (isSprinting && playerController->HasMoveInput()) {
        DecreaseStamina(staminaRunRate * Time::Delta());
    } else if (lastStaminaUsageInstant.IsOutsideCooldown(staminaRecoveryWait)) {
        IncreaseStamina(staminaRecoveryRate * Time::Delta());
    }

    // A sprint that has begun may go on below the threshold, to the last breath.
    const bool isLow = !CanBeginSprinting();
    const bool isSpent = Stamina() == 0;
    // At 14 in mid-sprint the blocker is left as it was; at 14 without sprinting, or at 0, it is
    // set. From 15 up it is cleared.
    if (!isLow || isSpent || !isSprinting) playerController->blocker.SprintBlockers.SetMember(this, isLow);
    // A level of 14 halves the jump, and 0 cuts it to a third.
    playerController->Config().jumpHeight = defaultJumpHeight / (isSpent ? 3.f : isLow ? 2.f : 1.f);
}

void PlayerStamina::ColorBarFor(float stamina) {
    const float dullness = stamina < minStaminaForActions ? 0.25f : 0;
    staminaBar->fillColor = Lerp(staminaBarFullColor, Colors::Black, dullness);
    staminaBar->trailColor = Lerp(staminaBarEmptyColor, Colors::Black, dullness);
}

} // namespace Roviraz
