/*
 * A click on the held can, or a shot that reaches it, arrives at the host as a command, and the
 * host checks it before starting one routine. That routine waits for the drop, then moves the can
 * through its stages by writing synced fields alone. The Delta handlers turn those changes into
 * the pin, the lever, the particles and the sound, so the timing code never touches the effects
 * itself.
 */
#include "gadgets/smoke_bomb_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "gadgets/raycast_weapon.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {
namespace {

// The fade writes its synced multiplier once per step and not every frame. The default 5 seconds
// of fading take about 25 steps.
constexpr float FadeStepSeconds = 0.2f;
/// The spent can lies about a while before it goes.
constexpr float SpentSeconds = 10;

} // namespace

void SmokeBombInteractable::ServerActivate(bool immediate) {
    if (!RequireServer() || isActivated) return;
    // Set before the routine starts, so a second request finds the bomb already lit and cannot
    // start another routine.
    isActivated = true;
    Start(ServerCoSmokeRoutine(immediate));
}

void SmokeBombInteractable::OnCreate() {
    item = Object().Get<HeldItemInteractable>();
    // The authored rate and volume are kept because the fade overwrites both, and its factors must
    // apply to the originals.
    if (smokeParticles) initialRateOverTimeMultiplier = smokeParticles->rate;
    if (smokeSfx) initialSmokeSfxVolume = smokeSfx->volume;
}

void SmokeBombInteractable::OnEnable() {
    if (!item) return;
    item->ClientOnLeftClickChanged.Subscribe(this, [this](bool isPressed) {
        if (isPressed) CmdActivate(false);
    });
}

void SmokeBombInteractable::OnDisable() {
    if (item) item->ClientOnLeftClickChanged.Unsubscribe(this);
}

void SmokeBombInteractable::AdmitActivate(Connection& sender, bool immediate) {
    const bool isHolder = item && item->IsHeldBy(sender) && item->IsPrimaryHeld();
    // The weapon is looked up only for an immediate request, so a plain click can pass only as the
    // holder's.
    const RaycastWeapon* weapon = immediate ? RaycastWeapon::HeldBy(sender) : nullptr;
    const bool isShot = weapon && weapon->shouldCauseRagdoll && weapon->Reaches(sender, Object().Position());
    if (isHolder || isShot) ServerActivate(immediate);
}

// With the defaults, a can dropped by hand smokes after 2 s, starts thinning at 17 s, stops at
// about 22 s and is destroyed at about 32 s. An immediate one begins to smoke at once.
Routine SmokeBombInteractable::ServerCoSmokeRoutine(bool immediate) {
    if (!immediate)
        while (item && item->Holder()) co_await NextFrame();
    isDropped = true;
    if (!immediate) co_await Seconds(activateDelay);
    isSmoking = true;
    co_await Seconds(burnTime);
    for (float elapsed = 0; elapsed < fadeTime; elapsed += FadeStepSeconds) {
        // Falls in a straight line from 1: at 2 s of a 5 s fade it is 0.6.
        rateOverTimeMultiplier = 1 - Clamp01(elapsed / fadeTime);
        co_await Seconds(FadeStepSeconds);
    }
    // The loop ends without having to reach zero, and does not run at all when `fadeTime` is 0.
    rateOverTimeMultiplier = 0;
    isSmoking = false;
    co_await Seconds(SpentSeconds);
    Network::Destroy(Object());
}

void SmokeBombInteractable::DeltaIsActivated(bool, bool now) {
    if (pinGo) pinGo->SetActive(!now);
    if (now && pinSfx) pinSfx->Play();
}

void SmokeBombInteractable::DeltaIsDropped(bool, bool now) {
    if (leverGo) leverGo->SetActive(!now);
}

void SmokeBombInteractable::DeltaIsSmoking(bool, bool now) {
    if (smokeParticles) now ? smokeParticles->Play() : smokeParticles->Stop();
    if (smokeSfx) now ? smokeSfx->Play() : smokeSfx->Stop();
}

void SmokeBombInteractable::DeltaRateOverTimeMultiplier(float, float now) {
    if (smokeParticles) smokeParticles->rate = initialRateOverTimeMultiplier * now;
    if (smokeSfx) smokeSfx->volume = initialSmokeSfxVolume * now;
}

} // namespace Roviraz
