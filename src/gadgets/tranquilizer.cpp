/*
 * One routine moves `currentEffectT` up to 1, holds it and brings it back to 0, while `OnUpdate`
 * turns the current value into a slower walk and a screen effect. The stars take another path:
 * they are a synced flag, set directly on the host or by command from a client. Both a finished
 * and an interrupted run go through `EndEffect`.
 */
#include "gadgets/tranquilizer.hpp"

#include "helpers/activation.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/fx/tranquilizer_volume_manager.hpp"

namespace Roviraz::Tovrin {

void Tranquilizer::StartTranquilize() {
    // The old sequence is stopped, or two would write `currentEffectT` at once. The value itself
    // is kept, so the new ramp starts from it.
    routine.Stop();
    SetStarsNetworked(true);
    routine = Start(TranquilizeSequence());
    SetResting(false);
}

void Tranquilizer::StopTranquilize() {
    routine.Stop();
    EndEffect();
    DebugLog("Stopped early.");
}

void Tranquilizer::OnEnable() {
    SetAllActive(Stars, starsOn);
}

void Tranquilizer::OnUpdate() {
    // It has work only while the sequence runs, and starting one wakes it.
    if (!routine.IsRunning()) return SetResting(true);
    // Queued anew on every update. Halfway in, the default end speed of 0.35 gives a factor of
    // 0.675.
    if (auto* controller = Object().Get<TovPlayerController>())
        controller->EnqueueAdditionalSpeed(Lerp(1, Clamp(endSpeedMultiplier, 0.05f, 1), currentEffectT));
    ShowEffect();
}

void Tranquilizer::OnStopLocalPlayer() {
    if (routine.IsRunning()) StopTranquilize();
}

Routine Tranquilizer::TranquilizeSequence() {
    DebugLog("Ramp in ({0:.2f}s)", timeToFullyTranquilized);
    co_await RampEffect(1, timeToFullyTranquilized);
    DebugLog("Hold max ({0:.2f}s)", timeAtMax);
    if (timeAtMax > 0) co_await Seconds(timeAtMax);
    DebugLog("Recover ({0:.2f}s)", timeToRecover);
    co_await RampEffect(0, timeToRecover);
    EndEffect();
    DebugLog("Finished.");
}

Routine Tranquilizer::RampEffect(float to, float duration) {
    // Taken once at the start, so each frame blends from a fixed point and not from its own last
    // result.
    const float from = currentEffectT;
    for (float elapsed = 0; elapsed < duration; co_await NextFrame()) {
        elapsed += Time::Delta();
        currentEffectT = Lerp(from, to, elapsed / duration);
    }
    // Lands on the exact target whatever the last frame's length, and is all that happens when
    // `duration` is 0.
    currentEffectT = to;
}

void Tranquilizer::ShowEffect() const {
    if (auto* screen = TranquilizerVolumeManager::Instance()) screen->SetWeight(maxVolumeWeight * currentEffectT);
}

void Tranquilizer::EndEffect() {
    // Zeroed before `ShowEffect`, which reads it. The screen must be cleared here because
    // `OnUpdate` shows nothing once the routine has stopped.
    currentEffectT = 0;
    ShowEffect();
    SetStarsNetworked(false);
}

void Tranquilizer::SetStarsNetworked(bool on) {
    IsServer() ? ServerSetStars(on) : CmdSetStars(on);
}

void Tranquilizer::OnStarsSynced(bool before, bool now) {
    SetAllActive(Stars, now);
    DebugLog("Stars synced: {0} -> {1} (isServer={2})", before, now, IsServer());
}

} // namespace Roviraz::Tovrin
