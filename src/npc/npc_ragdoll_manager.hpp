#pragma once

#include "engine/core/singleton.hpp"
#include "player/ragdoll_handler.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class Collider;
class HeldItemInteractable;

/// Knocks a traveller down. One who has fallen never gets up: the body is removed a while after the last hit.
class NpcRagdollManager final : public NetComponent, public RagdollOwner, public Registry<NpcRagdollManager> {
public:
    Ref<SceneObject> dizzyStarsGo, sleepyStarsGo;
    /// The walking body's; it goes off with the fall.
    Ref<Collider> mainCollider;
    /// In seconds: a dropped item that nobody wants lasts the first, and the body both together.
    float timeBeforeDestroy = 10;
    float extraTime = 1;
    /// For those who aim at the body.
    Ref<SceneObject> hipsTransform, chestTransform;

    Synced<bool> isRagdolled{this};
    /// Stunned, or hit a second time.
    Synced<bool> isStrugglingBlocked{this, false, &NpcRagdollManager::DeltaIsStrugglingBlocked};
    /// (impulse, linearVelocity)
    Broadcast<Vec3, Vec3> RpcBeginRagdoll{this, "RpcBeginRagdoll", &NpcRagdollManager::Fall};
    Broadcast<Vec3> RpcForwardRagdollCollision{this, "RpcForwardRagdollCollision", &NpcRagdollManager::PlayCollision};
    Broadcast<float> RpcEnableSleepyStarsForSeconds{this, "RpcEnableSleepyStarsForSeconds",
                                                    &NpcRagdollManager::EnableSleepyStars};

    bool IsRagdolled() const { return isRagdolled; }
    RagdollHandler* GetRagdollHandler() const { return ragdollHandler; }

    /// A walking traveller falls with its own velocity; `extraVelocity` is for one that has no agent.
    void ServerBeginRagdoll(Vec3 impulse, Vec3 extraVelocity, bool instantStun = false, bool isTase = false);
    void ServerBeginRagdollIfNot();
    void ServerForwardRagdollCollision(Vec3 point) override;

private:
    void OnCreate() override;
    void OnStartClient() override;
    void OnStopClient() override { Unregister(); }

    void ServerKnockDown(Vec3 impulse, Vec3 extraVelocity);
    void ServerHitAgain(Vec3 impulse);
    void ScheduleRemoval();
    Routine CoDestroyAfterDelayIfNotHeld(Ref<HeldItemInteractable> item);

    void Fall(Vec3 impulse, Vec3 linearVelocity);
    void PlayCollision(Vec3 point);
    void EnableSleepyStars(float seconds);
    void DeltaIsStrugglingBlocked();

    Ref<RagdollHandler> ragdollHandler;
    Task removal;
    Task sleepyStarsEnd;
};

} // namespace Roviraz
