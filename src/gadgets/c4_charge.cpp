/*
 * Runs a placed charge on the server: a lifetime wait from the start, a delayed blast when
 * ordered, and a pickup that returns it to stock. The link to the detonator is a net id looked up
 * afresh at each use, so a detonator that is gone simply yields null. ServerDetonate marks the
 * charge as exploded before the fuse runs, which closes it to interaction at once; what players
 * see and hear follows later through RpcExplode.
 */
#include "gadgets/c4_charge.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "gadgets/blast_knockback.hpp"
#include "gadgets/c4_detonator_held_item.hpp"
#include "gadgets/world_explosion_manager.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "helpers/layers.hpp"
#include "helpers/tov_camera.hpp"
#include "net/sticky_network_transform.hpp"
#include "player/interaction/interactor.hpp"
#include "player/tov_player.hpp"

namespace Roviraz {
namespace {

constexpr float FuseSeconds = 0.15f;
constexpr float KnockbackForce = 32;
constexpr float ShakeCoefficient = 4;
/// The spent brick stays, unseen, for its smoke and its echo.
constexpr float LingerSeconds = 30;

} // namespace

Vec3 C4Charge::ExplosionPosition() const {
    // The blast is centred on its sound source where there is one, which may sit away from the
    // object's own origin.
    return (explodeSfx ? explodeSfx->Object() : Object()).Position();
}

void C4Charge::ServerInitialize(const NetComponent& detonator) {
    if (RequireServer()) detonatorNetId = detonator.NetId();
}

void C4Charge::ServerDetonate() {
    if (!RequireServer()) return;
    serverHasExploded = true;
    isInteractionDisabled = true;
    // Ends the lifetime wait, so that it cannot destroy the brick while the explosion plays out.
    StopAllRoutines();
    Start(ServerCoExplode());
}

bool C4Charge::CanInteract(Interactor& interactor) {
    return HeldItemInteractable::CanInteract(interactor) && !serverHasExploded;
}

void C4Charge::ServerInteract(Interactor& interactor) {
    if (!CanInteract(interactor) || isInteractionDisabled) return;
    if (interactor.IsHoldingItem())
        return DebugLog("Interactor {} is already holding another item", interactor.Object().name);
    // Out of whoever had it, and off whatever it was stuck to, before anyone else takes it.
    ServerRelease();
    if (auto* sticky = Object().Get<StickyNetworkTransform>()) sticky->ServerUnstick();
    interactor.ServerPickupItem(this);
    C4DetonatorHeldItem* detonator = Detonator();
    // With no detonator to refund, the brick stays in the hand as an ordinary held item.
    if (!detonator) return;
    // One goes back into stock and the id leaves the list before the brick is destroyed, so a
    // detonator with 1 placed and 2 left ends at 0 and 3.
    detonator->ServerAddC4(1);
    detonator->ServerUnregisterC4ById(NetId());
    ServerRelease();
    Network::Destroy(Object());
}

void C4Charge::OnStartClient() {
    HeldItemInteractable::OnStartClient();
    // A brick follows what it is stuck to, so a collider of its own would shove that away, and itself with it.
    if (ephemeralRigidbody) ephemeralRigidbody->SetCollidersLayer(Layers::Hotspot);
}

void C4Charge::OnStartServer() {
    HeldItemInteractable::OnStartServer();
    Start(ServerCoLifetime());
}

void C4Charge::OnStopServer() {
    HeldItemInteractable::OnStopServer();
    // Takes a charge that ended unexploded off the list too; an id already taken off is ignored
    // there.
    if (C4DetonatorHeldItem* detonator = Detonator()) detonator->ServerUnregisterC4ById(NetId());
}

void C4Charge::OnUpdate() {
    UpdateHeld();
    if (centerOffsetTransform) centerOffsetTransform->SetRotation({});
}

C4DetonatorHeldItem* C4Charge::Detonator() const {
    if (detonatorNetId == 0) return nullptr;
    SceneObject* detonator = Network::Find(detonatorNetId);
    return detonator ? detonator->Get<C4DetonatorHeldItem>() : nullptr;
}

Routine C4Charge::ServerCoLifetime() {
    co_await Seconds(lifetimeSeconds);
    // The charge may have gone off or left the network during the wait.
    if (serverHasExploded || !IsSpawned()) co_return;
    DebugLog("Lifetime expired destroying {0}", NetId());
    // A charge that is destroyed in a hand leaves the hand empty.
    ServerRelease();
    Network::Destroy(Object());
}

Routine C4Charge::ServerCoExplode() {
    // Released before the fuse, so that nobody still holds the brick when it goes off.
    ServerRelease();
    ephemeralRigidbody->SetEnabled(false);
    co_await Seconds(FuseSeconds);
    RpcExplode();
    // Distance decides only who is hit: with the default radius a player at 1 metre and one at 15
    // get the same force. Positions are read after the fuse, so whoever got out in time is spared.
    for (const TovPlayer* player : TovPlayer::Instances())
        if (Distance(player->Object().Position(), ExplosionPosition()) <= playerRagdollRadius)
            ServerBlastKnockback(*player, ExplosionPosition(), KnockbackForce);
    if (auto* blasts = WorldExplosionManager::Instance())
        blasts->ServerTriggerExplosion(ExplosionPosition(), explosionEffectsRadius, explosionForce,
                                       explosionUpwardsModifier, playerRagdollRadius);
    co_await Seconds(LingerSeconds);
    Network::Destroy(Object());
}

void C4Charge::PlayExplosion() {
    if (explosionVfx) explosionVfx->Play();
    if (explodeSfx) explodeSfx->Play();
    if (auto* camera = Tovrin::TovCamera::Instance()) camera->AddBasicEnvelope([] { return ShakeCoefficient; });
    if (visuals) visuals->SetActive(false);
}

} // namespace Roviraz
