/*
 * Runs a stick of dynamite on the server, from click to removal, as coroutines that step through
 * dynamiteState and broadcast the effects for the peers. A click that lights it starts
 * ServerCoSequence, which may fizzle back to Unlit in its first stage or burn on to
 * ServerCoExplode. A shot, a neighbour's blast or ServerBlastAt takes the shorter way through
 * ServerCoChainReact, after stopping whatever routine is running. The blast pushes players, sets
 * off neighbours and leaves the wider explosion to WorldExplosionManager.
 */
#include "gadgets/dynamite_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "gadgets/blast_knockback.hpp"
#include "gadgets/raycast_weapon.hpp"
#include "gadgets/remote_explosive_interactable.hpp"
#include "gadgets/world_explosion_manager.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "player/tov_player.hpp"

namespace Roviraz {
namespace {

/// The spent stick stays, unseen, for its smoke and its echo.
constexpr float LingerSeconds = 30;

struct Sticks {
    // Joined in OnStartClient and left in OnStopClient; ServerSetOffNeighbours searches it for
    // sticks in range.
    RefList<DynamiteInteractable> started;
};

} // namespace

const RefList<DynamiteInteractable>& DynamiteInteractable::DynamiteInstances() {
    return PerWorld<Sticks>().started;
}

// The delay must not be negative, since that would draw a random one from chainReactionDelayRange.
void DynamiteInteractable::ServerBlastAt(const Template& dynamite, const Pose& place) {
    Network::Spawn(dynamite, place).Get<DynamiteInteractable>()->ServerDoChainReact(0.001f);
}

// Without a source or clip this is 0, and the two stages alone set how long the stick burns.
float DynamiteInteractable::FuseTime() const {
    return fuseSfx && fuseSfx->clip ? fuseSfx->clip->Length() : 0;
}

Vec3 DynamiteInteractable::ExplosionPosition() const {
    return (explodeSfx ? explodeSfx->Object() : Object()).Position();
}

void DynamiteInteractable::ServerSparkUp() {
    if (!RequireServer()) return;
    RpcPlaySparkUpSfx();
    // The flag is never cleared, which holds because from SecondaryFuse the stick can only go on
    // to explode.
    if (dynamiteState == DynamiteState::SecondaryFuse) serverShouldExplodeInstantly = true;
    if (dynamiteState == DynamiteState::Unlit && Random::Chance(ignitionProbability)) Start(ServerCoSequence());
}

void DynamiteInteractable::ServerDoChainReact(float overrideDelay) {
    // A spent stick is turned away, or StopAllRoutines would cut off the linger in ServerCoExplode
    // and the stick would not be destroyed.
    if (!RequireServer() || dynamiteState == DynamiteState::Exploded) return;
    StopAllRoutines();
    Start(ServerCoChainReact(overrideDelay >= 0 ? overrideDelay : chainReactionDelayRange.Random()));
}

void DynamiteInteractable::ServerOnPickedUp(Interactor& interactor) {
    HeldItemInteractable::ServerOnPickedUp(interactor);
    if (dynamiteState == DynamiteState::SecondaryFuse && serverLongDelayActive) serverShouldExplodeInstantly = true;
}

void DynamiteInteractable::ClientOnLeftClick(bool isPressed) {
    HeldItemInteractable::ClientOnLeftClick(isPressed);
    if (isPressed) CmdSparkUp();
}

void DynamiteInteractable::OnStartClient() {
    HeldItemInteractable::OnStartClient();
    PerWorld<Sticks>().started.Add(this);
    DeltaDynamiteState();
}

void DynamiteInteractable::OnStopClient() {
    HeldItemInteractable::OnStopClient();
    PerWorld<Sticks>().started.Remove(this);
}

void DynamiteInteractable::OnUpdate() {
    UpdateHeld();
    if (centerOffsetTransform) centerOffsetTransform->SetRotation({});
}

void DynamiteInteractable::ServerOnClicked(Connection& sender) {
    // Anyone may send the command, so the holder is checked here.
    if (IsHeldBy(sender) && IsPrimaryHeld()) ServerSparkUp();
}

void DynamiteInteractable::ServerOnShot(Connection& sender) {
    const RaycastWeapon* weapon = RaycastWeapon::HeldBy(sender);
    if (weapon && weapon->shouldCauseRagdoll && weapon->Reaches(sender, Object().Position())) ServerDoChainReact();
}

Routine DynamiteInteractable::ServerCoSequence() {
    // Started before the first stage, so it runs alongside both. With stages of 4 and 3.5 s, a 9 s
    // sound adds a last wait of 1.5 s, and a 7 s sound adds none.
    const auto fuse = TovTimer::SetForTime(FuseTime());
    dynamiteState = DynamiteState::PrimaryFuse;
    RpcPrimaryFuseFx();
    for (const auto stage = TovTimer::SetForTime(primaryFuseFxLength); stage.IsRunning(); co_await NextFrame()) {
        // Each frame takes its share of the chance: with 0.5 over 4 s, a frame of 0.02 s gets
        // 0.0025.
        if (!Random::Chance(Time::Delta() / primaryFuseFxLength * fizzleProbability)) continue;
        dynamiteState = DynamiteState::Unlit;
        co_return RpcPrimaryFuseFxStop();
    }

    dynamiteState = DynamiteState::SecondaryFuse;
    RpcSecondaryFuseFx();
    co_await CoWaitUnlessHurried(TovTimer::SetForTime(secondaryFuseFxLength));
    RpcSecondaryFuseFxStop();
    co_await CoWaitUnlessHurried(fuse);
    serverLongDelayActive = Random::Chance(longDelayProbability);
    if (serverLongDelayActive) co_await CoWaitUnlessHurried(TovTimer::SetForTime(longDelayRange.Random()));
    co_await ServerCoExplode();
}

// Once the flag is set, each later wait returns without a frame, so the sequence runs straight on
// to the blast.
Routine DynamiteInteractable::CoWaitUnlessHurried(TovTimer timer) {
    while (timer.IsRunning() && !serverShouldExplodeInstantly) co_await NextFrame();
}

Routine DynamiteInteractable::ServerCoChainReact(float delay) {
    dynamiteState = DynamiteState::ChainReacting;
    RpcPrimaryFuseFx();
    RpcSecondaryFuseFx();
    co_await Seconds(delay);
    co_await ServerCoExplode();
}

Routine DynamiteInteractable::ServerCoExplode() {
    if (!IsSpawned()) co_return;
    ServerRelease();
    // Must precede ServerSetOffNeighbours, whose list holds this stick too, at distance 0;
    // ServerDoChainReact refuses it only because it is Exploded.
    dynamiteState = DynamiteState::Exploded;
    isInteractionDisabled = true;
    ephemeralRigidbody->SetEnabled(false);
    RpcExplode();
    ServerPushPlayers();
    ServerSetOffNeighbours();
    if (auto* blasts = WorldExplosionManager::Instance())
        blasts->ServerTriggerExplosion(ExplosionPosition(), explosionEffectsRadius, explosionForce,
                                       explosionUpwardsModifier, playerRagdollRadius);
    co_await Seconds(LingerSeconds);
    Network::Destroy(Object());
}

void DynamiteInteractable::ServerPushPlayers() const {
    for (const TovPlayer* player : TovPlayer::Instances()) {
        // Falls from 1 at the blast to 0 at the edge. At 2 m of a 5 m radius it is 0.6, which
        // picks 40 from a range of 4 to 64.
        const float closeness = 1 - Distance(player->Object().Position(), ExplosionPosition()) / playerEffectsRadius;
        if (closeness > 0) ServerBlastKnockback(*player, ExplosionPosition(), playerKnockbackRange.Lerp(closeness));
    }
}

void DynamiteInteractable::ServerSetOffNeighbours() const {
    const auto isNear = [this](Vec3 other) { return Distance(other, ExplosionPosition()) <= chainReactionRadius; };
    for (RemoteExplosiveInteractable* other : RemoteExplosiveInteractable::RemExpInstances())
        if (!other->serverHasExploded && isNear(other->ExplosionPosition())) other->ServerChainReactFromNearby();
    // Sticks already counting down are left out, since another call would restart their delay.
    for (DynamiteInteractable* stick : DynamiteInstances())
        if (isNear(stick->ExplosionPosition()) && stick->dynamiteState != DynamiteState::ChainReacting)
            stick->ServerDoChainReact();
}

} // namespace Roviraz
