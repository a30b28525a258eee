/*
 * Sends the dog after one victim and has it bite and hold them. OnEnter takes the override player
 * or lets ChooseVictim pick, and the choice then stands for the whole attack. Each update first
 * checks whether the victim got away, then chases and bites, refreshes the path at intervals, and
 * plays leaps and snaps. The attack ends in StehPoliceDogState when a bitten player is free, the
 * victim vanishes, or the time since the bite runs out.
 */
#include "npc/dog/fass_police_dog_state.hpp"

#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_revealing_actions.hpp"
#include "npc/dog/bark_police_dog_mode.hpp"
#include "npc/dog/bite_police_dog_mode.hpp"
#include "npc/dog/jump_police_dog_mode.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_anim.hpp"
#include "npc/dog/police_dog_states.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/player_ragdoll_manager.hpp"

namespace Roviraz {
namespace {

bool IsRevealedSmuggler(const PlayerRagdollManager& player) {
    const auto* revealing = player.GetPlayerRevealingActions();
    const auto* role = player.Object().Get<PlayerModeManager>();
    // A player without a PlayerModeManager counts as a smuggler, as only a known agent is ruled
    // out.
    return revealing && revealing->IsRevealedToCupcake() && !(role && role->isAgent);
}

/// The nearest of them by `where`, among those that `counts` admits; a later one wins only when strictly nearer.
template <class T>
std::pair<T*, float> Nearest(Vec3 from, const RefList<T>& among, Vec3 (*where)(const T&),
                             const std::function<bool(const T&)>& counts = {}) {
    std::pair<T*, float> best{nullptr, Infinity};
    for (T* each : among) {
        if (!each || (counts && !counts(*each))) continue;
        if (const float distance = Distance(from, where(*each)); distance < best.second) best = {each, distance};
    }
    return best;
}

} // namespace

Vec3 FassPoliceDogState::GetPlayerTarget(const PlayerRagdollManager& playerRagdoll) {
    return playerRagdoll.GetTargetTransform().Position();
}

Vec3 FassPoliceDogState::GetNpcTarget(const NpcRagdollManager& npcRagdoll) {
    // A victim on the ground is followed by the hips; the object's own position serves while it
    // stands or has no hips set.
    const bool down = npcRagdoll.IsRagdolled() && npcRagdoll.hipsTransform;
    return down ? npcRagdoll.hipsTransform->Position() : npcRagdoll.Object().Position();
}

void FassPoliceDogState::OnEnter(PoliceDogState*) {
    targetPlayer = OverridePlayer;
    targetNpc = nullptr;
    if (!OverridePlayer) ChooseVictim();
    // Tells a victim that has vanished since from one that was never found, as both leave the
    // targets empty.
    hadVictim = targetPlayer || targetNpc;
    hasRagdolledPlayer = hasRagdolledNpc = false;
    setDestinationTimer = 100;
    attackTimer = 0;
}

void FassPoliceDogState::ChooseVictim() {
    const Vec3 dog = transform.Position();
    // Rolled once for each choice, so the handler is either fair game for the whole search or left
    // out of it. An untamed dog skips the roll.
    const bool attackHandler = ai.IsTamed() && Random::Value() < HandlerAttackChance;
    const PlayerRagdollManager* handler = ai.HandlerRagdoll();
    const auto& players = PlayerRagdollManager::Instances();
    const auto [smuggler, smugglerDistance] = Nearest<PlayerRagdollManager>(
        dog, players, &GetPlayerTarget, [](const PlayerRagdollManager& each) { return IsRevealedSmuggler(each); });
    const auto [npc, npcDistance] = Nearest<NpcRagdollManager>(dog, NpcRagdollManager::Instances(), &GetNpcTarget);
    const auto [player, playerDistance] =
        Nearest<PlayerRagdollManager>(dog, players, &GetPlayerTarget, [&](const PlayerRagdollManager& each) {
            // With no handler the comparison is with null, so nobody is left out.
            return attackHandler || &each != handler;
        });

    // A revealed smuggler within the radius goes before anyone nearer, save a handler whom the
    // roll allows and who is the nearest player of all. Otherwise the nearer of player and NPC is
    // taken: a player at 5 m loses to an NPC at 3 m, and at equal distance the NPC is chosen. With
    // nobody around both distances are infinite and targetNpc becomes null.
    if (smuggler && smugglerDistance <= SmugglerRevealingActionsRadius)
        targetPlayer = attackHandler && handler && player == handler ? player : smuggler;
    else if (player && playerDistance < npcDistance)
        targetPlayer = player;
    else
        targetNpc = npc;
}

void FassPoliceDogState::OnUpdate(float deltaTime) {
    // Without a biteMode nothing can hold the player, so the attack ends in the update after the
    // bite.
    const bool victimGotFree = hasRagdolledPlayer && !(ai.biteMode && ai.biteMode->IsBiting());
    const bool victimVanished = hadVictim && !targetPlayer && !targetNpc && !HasAttackedTarget();
    if (victimGotFree || victimVanished) return ai.ServerTransition<StehPoliceDogState>({}, true);
    if (ai.anim) ai.anim->ServerSetState(PoliceDogAnim::AnimState::Angry);

    bool bitJustNow = false;
    // Runs in each update although the path is renewed only at intervals, so that a bite is not
    // missed in between.
    const std::optional<Vec3> destination = ChaseAndBite(bitJustNow);
    if (setDestinationTimer > PoliceDogAi::SetDestinationInterval) {
        setDestinationTimer = 0;
        if (destination) SetDestination(*destination, 1, false);
    }
    setDestinationTimer += deltaTime;
    if (ai.jumpMode && !ai.jumpMode->IsJumping()) ai.jumpMode->ServerJump();
    PlayBiteSounds(deltaTime, bitJustNow);
    if (!HasAttackedTarget()) return;

    // Counts only from the bite on, so the chase itself has no limit here.
    attackTimer += deltaTime;
    if (attackTimer > (ai.IsTamed() ? MaxAttackDuration : MaxUntamedAttackDuration))
        ai.ServerTransition<StehPoliceDogState>({}, true);
}

std::optional<Vec3> FassPoliceDogState::ChaseAndBite(bool& bitJustNow) {
    // The dog's speed is handed to the victim's ragdoll, so that the impact carries on into the
    // fall.
    const Vec3 velocity = agent ? agent->Velocity() : Vec3{};
    if (targetPlayer) {
        if (Distance(GetPlayerTarget(*targetPlayer), transform.Position()) < AttackRange && !hasRagdolledPlayer) {
            // Set before the bite and cleared only in OnEnter, which allows one bite for each
            // attack. The target's position is still returned afterwards, so the dog keeps heading
            // for it.
            hasRagdolledPlayer = bitJustNow = true;
            if (ai.biteMode) ai.biteMode->ServerBitePlayer(*targetPlayer, ShouldAttackWiener, velocity);
        }
        // Asked again because the bite runs code outside this state, after which the reference may
        // be empty.
        return targetPlayer ? std::optional(GetPlayerTarget(*targetPlayer)) : std::nullopt;
    }
    if (targetNpc) {
        if (Distance(GetNpcTarget(*targetNpc), transform.Position()) < AttackRange && !hasRagdolledNpc) {
            hasRagdolledNpc = bitJustNow = true;
            if (ai.biteMode) ai.biteMode->ServerBiteNpc(*targetNpc, ShouldAttackWiener, velocity);
        }
        return targetNpc ? std::optional(GetNpcTarget(*targetNpc)) : std::nullopt;
    }
    return std::nullopt;
}

void FassPoliceDogState::PlayBiteSounds(float deltaTime, bool bitJustNow) {
    if (bitJustNow) {
        // The bite itself makes no snap: it starts a fresh random delay, and the first sound
        // follows once that has passed.
        biteSfxTimer = 0;
        biteSfxDelay = BiteSfxDelayRange.Random();
    }
    if (!HasAttackedTarget()) return;
    biteSfxTimer += deltaTime;
    if (biteSfxTimer <= biteSfxDelay) return;
    if (ai.barkMode) ai.barkMode->ServerBite();
    biteSfxTimer = 0;
    biteSfxDelay = BiteSfxDelayRange.Random();
}

} // namespace Roviraz
