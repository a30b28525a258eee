/*
 * Ties a victim to the holder's joint and keeps them on the ground until something lets go. A bite
 * drops any earlier victim, starts the new one's ragdoll, connects one bone to the joint and logs
 * it. From then on the host's OnUpdate copies its private targets into the synced variables and
 * renews the ragdoll. Every release, whether asked for or noticed in OnUpdate, passes through
 * LetGo, which clears the targets, the joint and the victim's escape record together.
 */
#include "npc/dog/bite_police_dog_mode.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/joint.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "npc/dog/biter.hpp"
#include "npc/dog/dog_bite_escape.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/player_ragdoll_manager.hpp"

namespace Roviraz {

bool BitePoliceDogMode::IsBiting() const {
    // The joint counts as well, so a bone that is still connected means a bite even when both
    // targets are gone.
    return targetPlayer || targetNpc || (biteJoint && biteJoint->ConnectedBody());
}

Rigidbody* BitePoliceDogMode::TryGetWienerRigidbody(RagdollHandler& ragdoll) const {
    for (Rigidbody* bone : ragdoll.Rigidbodies())
        if (bone->Object().name == wienerBoneName) return bone;
    return nullptr;
}

void BitePoliceDogMode::ServerBitePlayer(PlayerRagdollManager& playerRagdoll, bool shouldAttackWiener, Vec3 velocity) {
    if (!RequireServer()) return;
    LetGo();
    SetResting(false);
    targetPlayer = playerRagdoll;
    // If another biter holds this player, registering makes that one let go before this one takes
    // its bone.
    if (auto* escape = playerRagdoll.Object().Get<DogBiteEscape>(); escape && biter) escape->ServerRegisterBite(*biter);
    playerRagdoll.ServerBeginRagdoll({}, playerRagdollSeconds, velocity);
    const bool groin = LatchOntoRandomRigidbody(playerRagdoll.GetCurrentRagdollHandler(), shouldAttackWiener);
    LogBite(playerRagdoll.Object().Get<PlayerName>(), groin);
    DebugLog("ServerBitePlayer victim={} groin={}", playerRagdoll.NetId(), groin);
}

void BitePoliceDogMode::ServerBiteNpc(NpcRagdollManager& npcRagdoll, bool shouldAttackWiener, Vec3 velocity) {
    if (!RequireServer()) return;
    LetGo();
    SetResting(false);
    targetNpc = npcRagdoll;
    npcRagdoll.ServerBeginRagdoll({}, velocity, false, false);
    const bool groin = LatchOntoRandomRigidbody(npcRagdoll.GetRagdollHandler(), shouldAttackWiener);
    // An NPC has no PlayerName, so the log entry gets a null victim.
    LogBite(nullptr, groin);
    DebugLog("ServerBiteNpc groin={}", groin);
}

void BitePoliceDogMode::ServerReleaseBite() {
    if (RequireServer()) LetGo();
}

void BitePoliceDogMode::OnCreate() {
    biter = Object().GetInParent<IBiter>();
    playerModeManager = Object().Get<PlayerModeManager>();
}

void BitePoliceDogMode::OnUpdate() {
    // Only the host holds a body; it rests from when its jaw is empty and said so until the next bite.
    if (!IsServer()) return SetResting(true);
    isBitingSyncVar = IsBiting();
    bittenPlayerSyncVar = targetPlayer;
    bittenNpcSyncVar = targetNpc;
    // LetGo does not touch the synced flag. The update after a release copies false into it and
    // only then rests, so the clients still hear of the release.
    if (!isBitingSyncVar) return SetResting(true);

    const bool victimGotUp = targetPlayer && !targetPlayer->IsRagdollActive();
    if (victimGotUp || (playerModeManager && !playerModeManager->isAgent)) return LetGo();
    // Renewed in each update, so the seconds on the ground in effect count from the release and
    // not from the bite.
    if (targetPlayer) targetPlayer->ServerBeginRagdoll({}, playerRagdollSeconds);
    if (targetNpc) targetNpc->ServerBeginRagdoll({}, {}, false, false);
}

void BitePoliceDogMode::LetGo() {
    auto* escape = targetPlayer ? targetPlayer->Object().Get<DogBiteEscape>() : nullptr;
    // Passing the biter leaves the record alone when it already names somebody else.
    if (escape && biter && escape->IsServer()) escape->ServerClearBite(biter);
    targetPlayer = nullptr;
    targetNpc = nullptr;
    if (biteJoint) biteJoint->SetConnectedBody(nullptr);
}

bool BitePoliceDogMode::LatchOntoRandomRigidbody(RagdollHandler* ragdoll, bool shouldAttackWiener) {
    if (!ragdoll || ragdoll->Rigidbodies().empty()) return false;
    Rigidbody* bone = shouldAttackWiener ? TryGetWienerRigidbody(*ragdoll) : nullptr;
    if (!bone) bone = Random::Pick(ragdoll->Rigidbodies());
    if (biteJoint) biteJoint->SetConnectedBody(bone);
    // Judged by the bone's name and not by the request: a random pick can also hit the groin, and
    // a request can fall back to another bone.
    return bone->Object().name == wienerBoneName;
}

void BitePoliceDogMode::LogBite(PlayerName* victim, bool groin) {
    if (doCupcakeLogs && LogManager::Instance()) LogManager::Instance()->RpcAppendCupcake(victim, groin, rng.ULong());
}

} // namespace Roviraz
