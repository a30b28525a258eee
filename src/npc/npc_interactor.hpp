#pragma once

#include "engine/physics/contact.hpp"
#include "helpers/tov_range.hpp"
#include "player/interaction/interactor.hpp"

namespace Roviraz {

class AnimationRig;
class NpcAiController;

/// A traveller's hand. On the host it picks up any clean bag that the traveller walks into.
class NpcInteractor final : public Interactor, public ContactListener {
public:
    /// Of the arm rig's weight, per second.
    static constexpr float RigWeightRate = 20;

    Ref<AnimationRig> smugglerRig;
    Ref<SceneObject> smugglerHoldPoint, smugglerBackpackPoint;
    Ref<NpcAiController> npcAiController;
    /// The trigger that notices bags; it is on only on the host.
    Ref<Collider> sphereCollider;
    std::vector<Ref<SceneObject>> ifAnyActiveDoNotPickUp;
    /// How long after losing a bag it leaves others alone.
    TovRangeFloat pickUpBagDelayRangeSeconds{1, 4};

private:
    void OnStartServer() override;
    void OnStopServer() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void DeltaOnCurrentHeldItemChanged(HeldItemInteractable* oldItem, HeldItemInteractable* newItem) override;
    const SceneObject& GetHoldPoint(const HeldItemInteractable& item) const override;

    bool WantsABag() const;

    /// What it last gave the arm's rig, which is ours alone to weigh: once on its target, the rig is not read.
    float armWeight = 0;
    double lastBagPickupTime = 0;
    float bagPickupDelaySeconds = 0;
};

} // namespace Roviraz
