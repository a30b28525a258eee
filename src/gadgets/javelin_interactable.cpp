/*
 * On the holder's peer a fresh press casts a ray from the camera, and a hit fires: recoil, the
 * request to the host, and a missile flown at once without waiting for an answer. The host checks
 * the request against its own state, marks the launcher as shot and broadcasts the shot. Receivers
 * then fly their copy, except a shooter, whose localHasShot says it already has one. On the host,
 * flying the missile also drops and locks the launcher and starts the countdown to its removal.
 */
#include "gadgets/javelin_interactable.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "gadgets/bezier_missile.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {
namespace {

/// Squared length of a flat direction too short to push along.
constexpr float ShortestRecoil = 0.001f;

} // namespace

void JavelinInteractable::SharedShootMissile(Vec3 position, Quat rotation, Vec3 targetPosition) {
    if (bezierMissilePrefab)
        if (auto* missile = GetWorld().Instantiate(*bezierMissilePrefab, Pose{position, rotation}).Get<BezierMissile>())
            missile->LaunchAtPosition(targetPosition);
    if (!IsServer()) return;
    if (heldItem && heldItem->Holder()) {
        // The holder may have something else in hand by now, and that must not be dropped in the
        // launcher's place.
        if (heldItem->Holder()->CurrentHeldItem() == heldItem.Get()) heldItem->Holder()->ServerDropHeldItem();
        heldItem->isInteractionDisabled = true;
    }
    After(SpentSeconds, [this] { ServerDelayDestroy(); });
}

void JavelinInteractable::OnStartClient() {
    if (!heldItem) heldItem = Object().Get<HeldItemInteractable>();
    if (!heldItem) return SetEnabled(false);
    heldItem->ClientOnLeftClickChanged.Subscribe(this, [this](bool isPressed) { localIsLeftClicking = isPressed; });
    // Losing the holder counts as a release, so a press does not carry over to whoever picks the
    // launcher up next.
    heldItem->OnHolderChanged.Subscribe(this, [this](Interactor*, Interactor* now) {
        if (!now) localIsLeftClicking = false;
    });
}

void JavelinInteractable::OnStopClient() {
    if (!heldItem) return;
    heldItem->ClientOnLeftClickChanged.Unsubscribe(this);
    heldItem->OnHolderChanged.Unsubscribe(this);
}

void JavelinInteractable::OnUpdate() {
    if (!heldItem || !heldItem->IsHeldByLocalPlayer() || !heldItem->IsPrimaryHeld() || localHasShot || wasShot) return;
    // Only a change of the button counts. A press whose ray hits nothing is used up, and holding
    // on does not cast again: the holder must release and press anew.
    if (localIsLeftClicking == cachedIsLeftClicking) return;
    cachedIsLeftClicking = localIsLeftClicking;
    if (!localIsLeftClicking) return;
    if (const auto target = TryRaycastTarget()) Fire(*target);
}

std::optional<Vec3> JavelinInteractable::TryRaycastTarget() const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const SceneObject& view = camera->Object();
    const auto hit =
        Physics::Current().Raycast(view.Position(), view.Forward(), maxDistance, raycastLayerMask, Triggers::Ignore);
    if (!hit) return std::nullopt;
    return hit->point;
}

void JavelinInteractable::Fire(Vec3 targetPosition) {
    // Checked before localHasShot is set, so a launcher without a spawn point does not use up its
    // shot.
    if (!missileSpawnPoint) return;
    // Set before the shot is sent, so that HearShot ignores the broadcast of it whenever that
    // arrives.
    localHasShot = true;
    ApplyLocalRecoil();
    const Vec3 position = missileSpawnPoint->Position();
    const Quat rotation = missileSpawnPoint->Rotation();
    // The host's own shot is taken at once, while the launcher is still in its hand to be checked.
    if (IsServer())
        ServerShootMissile(*Network::LocalConnection(), position, rotation, targetPosition);
    else
        CmdShootMissile(position, rotation, targetPosition);
    SharedShootMissile(position, rotation, targetPosition);
}

void JavelinInteractable::ApplyLocalRecoil() {
    TovPlayerController* controller = heldItem->LocalHolderPlayerController();
    if (!controller || !missileSpawnPoint) return;
    Vec3 forward = missileSpawnPoint->Forward();
    Vec3 back{-forward.x, 0, -forward.z};
    // Pointing almost straight up or down leaves hardly any flat direction to normalize: 0.001
    // squared is a length of about 0.03, or within some 2 degrees of vertical. The controller's
    // polarTransform then supplies the direction, and if that is as steep there is no recoil.
    if (SqrLength(back) < ShortestRecoil && controller->polarTransform) {
        forward = controller->polarTransform->Forward();
        back = {-forward.x, 0, -forward.z};
    }
    if (SqrLength(back) < ShortestRecoil) return;
    // At a blend of 0.3 the sum is 0.7 back and 0.3 up, a push about 23 degrees above the ground.
    // Normalizing it again keeps the blend from weakening recoilStrength.
    const Vec3 push = Normalized(LerpUnclamped(Normalized(back), Axis::Up, Clamp01(recoilUpwardBlend)));
    controller->AddKnockback({push, recoilStrength, recoilDuration, 0.5f});
}

void JavelinInteractable::ServerShootMissile(Connection& sender, Vec3, Quat, Vec3 targetPosition) {
    if (!heldItem || !heldItem->IsHeldBy(sender) || !heldItem->IsPrimaryHeld() || wasShot || !missileSpawnPoint) return;
    // The muzzle is where the host has it, not where the shooter says.
    const Vec3 position = missileSpawnPoint->Position();
    const Quat rotation = missileSpawnPoint->Rotation();
    if (Distance(position, targetPosition) > maxDistance) return;
    // Set before the broadcast; a repeated request then fails the check above, so one launcher
    // gives one shot.
    wasShot = true;
    RpcShootMissile(position, rotation, targetPosition);
}

void JavelinInteractable::HearShot(Vec3 position, Quat rotation, Vec3 targetPosition) {
    if (!localHasShot) SharedShootMissile(position, rotation, targetPosition);
}

void JavelinInteractable::ServerDelayDestroy() {
    if (!RequireServer()) return;
    // Looked up now rather than captured when the countdown began, since the holder may have
    // changed meanwhile. A launcher in hand goes through its holder, any other is destroyed
    // directly.
    Interactor* holder = heldItem ? heldItem->Holder() : nullptr;
    if (holder && holder->CurrentHeldItem() == heldItem.Get())
        holder->ServerDestroyHeldItem();
    else
        Network::Destroy(Object());
}

} // namespace Roviraz
