#pragma once

#include "engine/core/ref_list.hpp"
#include "npc/states/loose_aim_npc_ai.hpp"

namespace Roviraz {

class HeldItemInteractable;

/// Walks through the gate and takes its bag back. When that is gone, or has had contraband slipped into it, or there
/// was none, any clean bag that lies about behind screening will do.
class PursueBagNpcAi final : public LooseAimNpcAi {
public:
    static constexpr int MaxPursuitRetries = 2;

    Ref<NpcAi> nextState;
    /// The queue leaves the traveller's own bag here.
    Ref<HeldItemInteractable> bagToPursue;

    /// In metres.
    float bagPickupRange = 1.5f;
    float bagPursueRange = 10;
    float kleptoBagPersueRange = 10;
    /// Without a bag of its own it first walks so far along +z, to within the threshold.
    TovRangeFloat zDistanceWhenNoBagAssigned{5, 8};
    float noBagAssignedThresholdDistance = 1;
    /// In seconds, for each bag: the most that it tries, and the least before it picks one up.
    TovRangeFloat pursueBagTimeout{10, 20};
    TovRangeFloat timeBeforePickingUpBagRange{2, 5};
    TovRangeFloat voiceCommandWaitLength{1, 4};

    void ResetState() override;
    void OnVoiceCommand(VoskCommandType type) override;

private:
    void Tick() override;
    void WalkOnAndLookAround();
    void PersueAndTryPickUpBag();
    void AttemptPursuitRetry();
    void RestartPursuitTimers();
    HeldItemInteractable* FindUnattendedBag(float range) const;
    bool CanPursue(float range) const;
    Routine WaitCoroutine(float duration);

    Vec3 zMovementTarget;
    bool beganWithBag = false;
    float zWalkTimer = 0;
    float timeBeforePickingUpBagTimer = 0;
    float timeBeforePickingUpBagInterval = 0;
    float pursueBagTimer = 0;
    float pursueBagInterval = 0;
    int pursuitRetryCount = 0;
    RefList<HeldItemInteractable> failedBags;
    Task waitCoroutine;
};

} // namespace Roviraz
