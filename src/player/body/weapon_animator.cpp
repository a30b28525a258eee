/*
 * Plays the state named after the held item on the owner's peer at once, then sends the name
 * through the server to the other peers.
 */
#include "player/body/weapon_animator.hpp"

#include "engine/animation/animator.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {

void WeaponAnimator::AttackAnim() {
    const auto* playerInteractor = Object().Get<PlayerInteractor>();
    if (!weaponAnim || !IsLocalPlayer() || !playerInteractor || !playerInteractor->IsHoldingItem()) return;
    const std::string& name = playerInteractor->CurrentHeldItem()->displayName;
    // The broadcast skips the owner, so this is the owner's only playback.
    Play(name);
    CmdAttackAnim(name);
}

void WeaponAnimator::ServerAttackAnim(const std::string& attackName) {
    RpcAttackAnim(attackName);
}

void WeaponAnimator::Play(const std::string& attackName) {
    if (weaponAnim) weaponAnim->Play(attackName);
}

} // namespace Roviraz
