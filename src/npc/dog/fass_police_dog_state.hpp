#pragma once

#include "helpers/tov_range.hpp"
#include "npc/dog/police_dog_state.hpp"

namespace Roviraz {

class NpcRagdollManager;
class PlayerRagdollManager;

/// Attacks: picks a victim once on entry, runs it down leaping all the while, bites and holds on.
class FassPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;

    /// Metres within which a smuggler who gave themselves away is the one to go for.
    static constexpr float SmugglerRevealingActionsRadius = 20;
    /// Seconds between two bite sounds while it holds on.
    static constexpr Tovrin::TovRangeFloat BiteSfxDelayRange{0.25f, 0.6f};
    /// Seconds after the bite: a tamed dog holds on until told, an untamed one lets the attack go.
    static constexpr float MaxAttackDuration = 15'000'000;
    static constexpr float MaxUntamedAttackDuration = 5;
    /// Metres.
    static constexpr float AttackRange = 2;
    /// That a tamed dog's own handler may be the one it goes for.
    static constexpr float HandlerAttackChance = 0.15f;

    /// Goes for the groin bone rather than any bone.
    bool ShouldAttackWiener = false;
    /// A victim chosen by whoever sent the dog.
    Ref<PlayerRagdollManager> OverridePlayer;

    bool HasAttackedTarget() const { return hasRagdolledPlayer || hasRagdolledNpc; }
    PlayerRagdollManager* TargetPlayer() const { return targetPlayer; }
    NpcRagdollManager* TargetNpc() const { return targetNpc; }
    static Vec3 GetPlayerTarget(const PlayerRagdollManager& playerRagdoll);
    static Vec3 GetNpcTarget(const NpcRagdollManager& npcRagdoll);

    void OnEnter(PoliceDogState* oldState) override;
    void OnExit(PoliceDogState*) override {}
    void OnUpdate(float deltaTime) override;

private:
    void ChooseVictim();
    /// The victim's point, after biting it once it is in reach; none without a victim.
    std::optional<Vec3> ChaseAndBite(bool& bitJustNow);
    void PlayBiteSounds(float deltaTime, bool bitJustNow);

    Ref<NpcRagdollManager> targetNpc;
    Ref<PlayerRagdollManager> targetPlayer;
    float setDestinationTimer = 100;
    bool hasRagdolledPlayer = false;
    bool hasRagdolledNpc = false;
    float biteSfxTimer = 0;
    float biteSfxDelay = 0;
    float attackTimer = 0;
    /// It had somebody to go for when it entered.
    bool hadVictim = false;
};

} // namespace Roviraz
