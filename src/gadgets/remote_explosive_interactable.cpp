/*
 * Turns a detonation or a neighbour's blast into a single explosion run by the host. Both ways in
 * set `serverHasExploded` before starting a routine, and both end in `ServerCoExplodeNow`, which
 * frees the object from its holder, shows the blast, pushes players, sets off neighbours and hands
 * the wider effects to the explosion manager. A list kept for each world lets explosives find one
 * another. The object outlives its blast, so the flag is what marks it as spent.
 */
#include "gadgets/remote_explosive_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "gadgets/blast_knockback.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "gadgets/world_explosion_manager.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "player/tov_player.hpp"

namespace Roviraz {
namespace {

/// The spent one stays, unseen, for its smoke and its echo.
constexpr float LingerSeconds = 30;

struct Explosives {
    RefList<RemoteExplosiveInteractable> started;
};

} // namespace

const RefList<RemoteExplosiveInteractable>& RemoteExplosiveInteractable::RemExpInstances() {
    return PerWorld<Explosives>().started;
}

Vec3 RemoteExplosiveInteractable::ExplosionPosition() const {
    return (explodeSfx ? explodeSfx->Object() : Object()).Position();
}

void RemoteExplosiveInteractable::ServerDetonateInstant() {
    if (!RequireServer() || serverHasExploded) return;
    // Set before the routine starts, so a second call in the same frame finds it and does nothing.
    serverHasExploded = true;
    StopAllRoutines();
    Start(ServerCoExplodeNow());
}

void RemoteExplosiveInteractable::ServerChainReactFromNearby() {
    if (!RequireServer() || serverHasExploded) return;
    serverHasExploded = true;
    StopAllRoutines();
    Start(ServerCoChainReact());
}

bool RemoteExplosiveInteractable::CanInteract(Interactor& interactor) {
    // A spent one is only smoke.
    return !serverHasExploded && HeldItemInteractable::CanInteract(interactor);
}

void RemoteExplosiveInteractable::OnStartClient() {
    HeldItemInteractable::OnStartClient();
    PerWorld<Explosives>().started.Add(this);
}

void RemoteExplosiveInteractable::OnStopClient() {
    HeldItemInteractable::OnStopClient();
    PerWorld<Explosives>().started.Remove(this);
}

void RemoteExplosiveInteractable::OnUpdate() {
    UpdateHeld();
    // Follows `UpdateHeld` and is repeated each frame, because a turn of the parent would tilt the
    // child again.
    if (centerOffsetTransform) centerOffsetTransform->SetRotation({});
}

void RemoteExplosiveInteractable::ServerOnDetonate(Connection& sender) {
    // The command is open to anyone, so this test is what limits it to the one carrying the
    // explosive.
    if (!IsCarriedBy(sender)) return;
    if (serverHasExploded) return DebugLog("CmdDetonate ignored (already exploded) ({0}).", NetId());
    ServerDetonateInstant();
}

Routine RemoteExplosiveInteractable::ServerCoChainReact() {
    // The flag is already set during this wait, so neither another blast nor a detonation can
    // start it twice.
    co_await Seconds(chainReactionDelayRange.Random());
    co_await ServerCoExplodeNow();
}

// The holder lets go and interaction is shut off before the blast is shown, so nobody is left
// holding a spent one. The wait comes last, since destroying the object sooner would cut off its
// smoke and sound.
Routine RemoteExplosiveInteractable::ServerCoExplodeNow() {
    OnServerExploded();
    ServerRelease();
    isInteractionDisabled = true;
    if (ephemeralRigidbody) ephemeralRigidbody->SetEnabled(false);
    RpcExplode();
    ServerPushPlayers();
    if (chainReactionsEnabled) ServerSetOffNeighbours();
    if (auto* blasts = WorldExplosionManager::Instance())
        blasts->ServerTriggerExplosion(ExplosionPosition(), explosionEffectsRadius, explosionForce,
                                       explosionUpwardsModifier, playerRagdollRadius);
    co_await Seconds(LingerSeconds);
    Network::Destroy(Object());
}

void RemoteExplosiveInteractable::ServerPushPlayers() const {
    for (const TovPlayer* player : TovPlayer::Instances()) {
        const float distance = Distance(player->Object().Position(), ExplosionPosition());
        // The push grows towards the centre. At 2 m of a 5 m radius the factor is 1 - 2 / 5 = 0.6,
        // which gives 4 + 0.6 * 60 = 40.
        if (distance < playerEffectsRadius)
            ServerBlastKnockback(*player, ExplosionPosition(),
                                 playerKnockbackRange.Lerp(1 - distance / playerEffectsRadius), true);
    }
}

void RemoteExplosiveInteractable::ServerSetOffNeighbours() {
    const auto isNear = [this](Vec3 other) { return Distance(other, ExplosionPosition()) <= chainReactionRadius; };
    // Those already set off are passed over, so two explosives in reach of each other do not
    // trigger back and forth.
    for (RemoteExplosiveInteractable* other : RemExpInstances())
        if (other != this && !other->serverHasExploded && isNear(other->ExplosionPosition()))
            other->ServerChainReactFromNearby();
    // A stick already counting down starts again.
    for (DynamiteInteractable* stick : DynamiteInteractable::DynamiteInstances())
        if (stick->dynamiteState != DynamiteState::Exploded && isNear(stick->ExplosionPosition()))
            stick->ServerDoChainReact(-1);
}

void RemoteExplosiveInteractable::PlayExplosion() {
    DebugLog("RpcExplode ({0}).", NetId());
    for (SceneObject* model : models)
        if (model) model->SetActive(false);
    if (explosionVfx) explosionVfx->Play();
    if (explodeSfx) explodeSfx->Play();
    if (earRingSfx) earRingSfx->Play();
}

} // namespace Roviraz
