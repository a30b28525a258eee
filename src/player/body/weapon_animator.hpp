#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

class Animator;

/// Plays the arm's kick for the weapon in hand, on every peer. The animator has a state for each weapon's
/// `displayName`.
class WeaponAnimator final : public NetComponent {
public:
    Ref<Animator> weaponAnim;

    Command<std::string> CmdAttackAnim{this, "CmdAttackAnim", &WeaponAnimator::ServerAttackAnim};
    Broadcast<std::string> RpcAttackAnim{this, "RpcAttackAnim", &WeaponAnimator::Play, To::AllButOwner};

    /// On the owner's peer.
    void AttackAnim();

private:
    void ServerAttackAnim(const std::string& attackName);
    void Play(const std::string& attackName);
};

} // namespace Roviraz
