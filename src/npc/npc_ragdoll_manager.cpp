/*
 * Turns a walking traveller into a ragdoll, decided on the server and shown on every peer.
 * ServerBeginRagdoll sends a first hit to ServerKnockDown, which stops the walking, drops the held
 * item and broadcasts the fall; later hits only push the body. Each knockdown sets a removal
 * timer, which a later hit can restart. The synced flags carry the state to clients, including
 * those who join afterwards.
 */
#include "npc/npc_ragdoll_manager.hpp"

#include "engine/animation/animation_rig.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "gadgets/taser_ragdoll_utils.hpp"
#include "helpers/tov_timer.hpp"
#include "npc/npc_interactor.hpp"
#include "npc/npc_step_aside.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

void NpcRagdollManager::ServerBeginRagdoll(Vec3 impulse, Vec3 extraVelocity, bool instantStun, bool isTase) {
    if (!RequireServer()) return;
    if (instantStun) isStrugglingBlocked = true;
    isRagdolled ? ServerHitAgain(impulse) : ServerKnockDown(impulse, extraVelocity);
    if (isTase) Start(TaserRagdollUtils::CoTaser(ragdollHandler));
}

void NpcRagdollManager::ServerBeginRagdollIfNot() {
    if (RequireServer() && !isRagdolled) ServerBeginRagdoll({}, {});
}

void NpcRagdollManager::ServerForwardRagdollCollision(Vec3 point) {
    if (RequireServer()) RpcForwardRagdollCollision(point);
}

void NpcRagdollManager::OnCreate() {
    ragdollHandler = Object().GetInChildren<RagdollHandler>();
}

void NpcRagdollManager::OnStartClient() {
    Register();
    // Somebody who joins later has missed the broadcast.
    if (isRagdolled && !IsServer()) Fall({}, {});
}

void NpcRagdollManager::ServerKnockDown(Vec3 impulse, Vec3 extraVelocity) {
    // Set before the item is dropped, because NpcInteractor refuses bags while this is true and so
    // cannot take its own bag back.
    isRagdolled = true;
    Vec3 velocity = extraVelocity;
    if (auto* agent = Object().Get<NavMeshAgent>()) {
        // Read while the agent is still on; it replaces extraVelocity and is passed on to both the
        // dropped item and the body.
        velocity = agent->Velocity();
        agent->SetEnabled(false);
    }
    // Makes it forget the place it meant to return to, since going back would switch the agent on
    // again.
    if (auto* stepAside = Object().Get<NpcStepAside>()) stepAside->ServerOnKnockedDown();
    auto* hand = Object().Get<NpcInteractor>();
    if (HeldItemInteractable* dropped = hand ? hand->ServerTryDropHeldItem(velocity) : nullptr)
        Start(CoDestroyAfterDelayIfNotHeld(dropped));
    ScheduleRemoval();
    RpcBeginRagdoll(impulse, velocity);
}

void NpcRagdollManager::ServerHitAgain(Vec3 impulse) {
    if (ragdollHandler) {
        ragdollHandler->ServerApplyImpulse(impulse, {});
        ScheduleRemoval();
    }
    isStrugglingBlocked = true;
}

void NpcRagdollManager::ScheduleRemoval() {
    // The earlier timer must go, or it would still fire. With 10 + 1 seconds, hits at 0 s and 8 s
    // remove the body at 19 s, not 11 s.
    removal.Stop();
    removal = After(timeBeforeDestroy + extraTime, [this] { Network::Destroy(Object()); });
}

// Ends without destroying anything as soon as the item is held, despawned or contraband. That is
// final: an item picked up and put down again is no longer on this clock.
Routine NpcRagdollManager::CoDestroyAfterDelayIfNotHeld(Ref<HeldItemInteractable> item) {
    const TovTimer grace = TovTimer::SetForTime(timeBeforeDestroy);
    while (item && item->IsSpawned() && !item->Holder() && !item->IsActuallyContraband()) {
        if (grace.HasElapsed()) co_return Network::Destroy(item->Object());
        co_await NextFrame();
    }
}

void NpcRagdollManager::Fall(Vec3 impulse, Vec3 linearVelocity) {
    if (mainCollider) mainCollider->SetEnabled(false);
    for (AnimationRig* rig : Object().GetAllInChildren<AnimationRig>()) rig->SetEnabled(false);
    if (ragdollHandler) ragdollHandler->EnableRagdoll(IsServer(), impulse, linearVelocity);
}

void NpcRagdollManager::PlayCollision(Vec3 point) {
    if (ragdollHandler) ragdollHandler->PlayRagdollCollisionSounds(point);
}

void NpcRagdollManager::EnableSleepyStars(float seconds) {
    if (!sleepyStarsGo) return;
    sleepyStarsGo->SetActive(true);
    // The latest call decides the end, even if it is sooner. 5 s asked at 0 and 3 s asked at 4 end
    // at 7, where the first timer would have hidden the stars at 5.
    sleepyStarsEnd.Stop();
    sleepyStarsEnd = After(seconds, [this] { sleepyStarsGo->SetActive(false); });
}

void NpcRagdollManager::DeltaIsStrugglingBlocked() {
    if (dizzyStarsGo) dizzyStarsGo->SetActive(isStrugglingBlocked);
}

} // namespace Roviraz
