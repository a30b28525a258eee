/*
 * The holder's peer turns the button into a wanted state and sends the host its changes. The host
 * decides whether the can sprays, uses it up by the frame, and sweeps a sphere along the nozzle by
 * the physics step. Each player found is sent a dose, which their own peer adds to the blur on its
 * screen. The two Delta methods turn the spraying state and the volume into sound and particles.
 */
#include "gadgets/pepper_spray_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/particle_system.hpp"
#include "gadgets/pepper_spray_blur.hpp"
#include "helpers/layers.hpp"
#include "player/interaction/interactor.hpp"
#include "player/tov_player.hpp"

namespace Roviraz {
namespace {

/// The sprayer catches a little of his own cloud.
constexpr float OwnDoseShare = 0.05f;
constexpr float ShortestSweep = 1e-5f;

} // namespace

void PepperSprayInteractable::ServerOnDropped(Vec3 dropImpulse, Vec3 inheritedVelocity) {
    HeldItemInteractable::ServerOnDropped(dropImpulse, inheritedVelocity);
    if (!IsServer()) return;
    isSpraying = false;
    // This does not refill the can: sprayTime is left alone, and ServerUseUp works the volume out
    // from it again at the next spray.
    currentVolume = 1;
}

void PepperSprayInteractable::ClientOnLeftClick(bool isPressed) {
    HeldItemInteractable::ClientOnLeftClick(isPressed);
    isSprayingPressed = isPressed;
}

void PepperSprayInteractable::OnCreate() {
    HeldItemInteractable::OnCreate();
    // Kept because DeltaVolume overwrites the rate; scaling the live value instead would compound
    // with each change.
    if (pepperSprayVfx) baseEmissionRate = pepperSprayVfx->rate;
}

void PepperSprayInteractable::OnUpdate() {
    UpdateHeld();
    RequestSprayState();
    if (IsServer() && isSpraying) ServerUseUp();
}

void PepperSprayInteractable::OnPhysicsStep() {
    HeldItemInteractable::OnPhysicsStep();
    // Swept by the physics step because a dose is worth one: the blur adds PhysicsDelta for each
    // it receives.
    if (IsServer() && isSpraying && Holder()) ServerSweep();
}

void PepperSprayInteractable::OnDeltaHolder(Interactor* before, Interactor* now) {
    HeldItemInteractable::OnDeltaHolder(before, now);
    if (!now && IsServer()) isSpraying = false;
    // Clearing both together leaves nothing to report, so RequestSprayState sends no command until
    // the new holder presses.
    isSprayingPressed = localIsSpraying = false;
    currentVolume = 1;
}

void PepperSprayInteractable::RequestSprayState() {
    // Only a can in the hand sprays: one swapped to the hip stops, and forgets the press, since the button's release
    // goes to the empty hand.
    if (!IsPrimaryHeld()) isSprayingPressed = false;
    const bool wanted = isSprayingPressed && IsHeldByLocalPlayer() && currentVolume > 0;
    // localIsSpraying holds the last state sent, so a button held down costs one command and not
    // one a frame.
    if (wanted == localIsSpraying) return;
    localIsSpraying = wanted;
    CmdSetSprayState(wanted);
}

void PepperSprayInteractable::ServerUseUp() {
    sprayTime += Time::Delta();
    if (sprayTime >= spraySeconds) {
        isSpraying = false;
        return;
    }
    const float fullUntil = spraySeconds - depletionSeconds;
    // If a can lasted 10 seconds with 2 of depletion, the volume would be 1 up to 8 seconds and
    // 0.5 at 9. A depletion of zero never reaches the division, since sprayTime is below
    // spraySeconds here.
    currentVolume = sprayTime <= fullUntil ? 1 : 1 - Clamp01((sprayTime - fullUntil) / depletionSeconds);
}

void PepperSprayInteractable::ServerSweep() {
    if (!spherecastBegin || !spherecastEnd) return;
    const Vec3 from = spherecastBegin->Position();
    const Vec3 span = spherecastEnd->Position() - from;
    const float length = Length(span);
    // Begin and end points that nearly coincide have no direction to normalize, so a zero one is
    // passed instead of dividing by almost nothing.
    const Vec3 direction = length > ShortestSweep ? span / length : Vec3{};
    const auto hits = Physics::Current().SphereCastAll(from, spherecastRadius, direction, length,
                                                       ~LayerMask::Of(Layers::Effects), Triggers::Ignore);
    hitPlayers.clear();
    // The cap counts colliders, not players, so several hits on one body use up several places.
    for (size_t i = 0; i < std::min(hits.size(), MostHits); ++i) {
        TovPlayer* player = hits[i].collider->Object().Root().Get<TovPlayer>();
        // A player struck on several colliders still gets a single dose a step.
        if (player && std::ranges::find(hitPlayers, Ref<TovPlayer>(player)) == hitPlayers.end())
            hitPlayers.emplace_back(player);
    }
    const Interactor* sprayer = Holder();
    for (const Ref<TovPlayer>& player : hitPlayers) {
        const bool isSprayer = sprayer && &sprayer->Object().Root() == &player->Object();
        TargetSprayHitEffect.SendTo(player->Owner(), isSprayer ? OwnDoseShare : 1.f);
    }
}

void PepperSprayInteractable::ServerSetSprayState(Connection& sender, bool value) {
    // The holder can always stop, while starting also needs the can in hand and something left in
    // it. Time used is checked besides the volume, because a drop or a change of holder sets the
    // volume back to 1.
    if (!IsHeldBy(sender)) return;
    // An empty can sprays nothing, and one on the hip is not aimed at anyone.
    const bool canSpray = Holder() && IsPrimaryHeld() && currentVolume > 0 && sprayTime < spraySeconds;
    isSpraying = value && canSpray;
}

void PepperSprayInteractable::LocalSprayHitEffect(float multiplier) {
    if (PepperSprayBlur* blur = PepperSprayBlur::Instance()) blur->FixedUpdateSprayHit(multiplier);
}

void PepperSprayInteractable::DeltaIsSpraying(bool, bool now) {
    if (pepperSpraySfx) now ? pepperSpraySfx->Play() : pepperSpraySfx->Stop();
    if (pepperSprayVfx) now ? pepperSprayVfx->Play() : pepperSprayVfx->Stop();
}

void PepperSprayInteractable::DeltaVolume(float, float now) {
    if (pepperSpraySfx) pepperSpraySfx->volume = now;
    if (pepperSprayVfx) pepperSprayVfx->rate = baseEmissionRate * now;
}

} // namespace Roviraz
