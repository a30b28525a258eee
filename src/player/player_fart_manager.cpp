/*
 * Gives the local player's jumps an extra effect while an agent has a traffic cone in the hip
 * slot. The controller's jump event leads to OnJumped, which checks the cone, aims with
 * BoostDirection and then picks a knockback with a flip or a ragdoll. Either way it ends by using
 * the cone once and playing the sound.
 */
#include "player/player_fart_manager.hpp"

#include "facilities/cone_enshittification.hpp"
#include "match/player_mode_manager.hpp"
#include "player/body/local_front_flip.hpp"
#include "player/fart_player.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {
namespace {

/// The way the player faces, tilted 30 % of the way toward straight up.
Vec3 BoostDirection(const SceneObject& yaw) {
    const Vec3 forward = Flat(yaw.Forward());
    // A player facing straight up or down has no level direction; the zero vector used instead
    // makes the boost point straight up.
    const Vec3 flat = Length(forward) > 1e-5f ? Normalized(forward) : Vec3();
    // A level forward of length 1 becomes 0.7 forward and 0.3 up, about 23 degrees above the
    // ground.
    const Vec3 tilted = flat + (Axis::Up - flat) * 0.3f;
    return Length(tilted) > 1e-5f ? Normalized(tilted) : Vec3();
}

} // namespace

bool PlayerFartManager::IsConeUpAss() const {
    const auto* role = Object().Get<PlayerModeManager>();
    const auto* interactor = Object().Get<PlayerInteractor>();
    const HeldItemInteractable* hipItem = interactor ? interactor->CurrentHipItem() : nullptr;
    return role && role->isAgent && hipItem && hipItem->Object().tag == "Traffic Cone";
}

void PlayerFartManager::OnStartLocalPlayer() {
    if (auto* controller = Object().Get<TovPlayerController>())
        controller->onJumped.Subscribe(this, &PlayerFartManager::OnJumped);
}

void PlayerFartManager::OnStopLocalPlayer() {
    if (auto* controller = Object().Get<TovPlayerController>()) controller->onJumped.Unsubscribe(this);
}

void PlayerFartManager::OnJumped() {
    auto* controller = Object().Get<TovPlayerController>();
    const auto* interactor = Object().Get<PlayerInteractor>();
    if (!IsLocalPlayer() || !controller || !interactor || !IsConeUpAss() || !controller->polarTransform) return;
    auto* cone = interactor->CurrentHipItem()->Object().Get<ConeEnshittification>();
    if (!cone) return;
    const Vec3 direction = BoostDirection(*controller->polarTransform);
    // Asked before CmdEnshittify, so that the answer is about the use this jump is about to make.
    const bool isExtreme = cone->NextWillDestroy();
    if (!isExtreme) {
        controller->AddKnockback({direction, BoostForce, BoostSeconds, BoostPower});
        if (auto* flip = Object().GetInChildren<LocalFrontFlip>()) flip->DoFrontFlip();
    } else if (auto* body = Object().Get<PlayerRagdollManager>()) {
        // The three strengths equal the limits in PlayerRagdollManager::ServerKnockSelfDown, so
        // raising one here needs its limit raised too.
        body->CmdBeginRagdoll(direction * TumbleImpulse, TumbleSeconds, direction * TumbleSpeed);
    }
    cone->CmdEnshittify();
    if (auto* fart = Object().GetInChildren<FartPlayer>()) fart->CmdPlayFart(isExtreme, 1);
}

} // namespace Roviraz
