/*
 * Runs a traveller's hand on top of the base Interactor. On the server, trigger contacts go
 * through WantsABag, and a bag that passes takes the ordinary ServerInteract route into the hand.
 * The change of held item then wakes the component, and OnUpdate moves the arm rig's weight to
 * suit the item until OnLateUpdate puts it to rest again.
 */
#include "npc/npc_interactor.hpp"

#include "contraband/bag_interactable.hpp"
#include "engine/animation/animation_rig.hpp"
#include "engine/physics/collider.hpp"
#include "npc/npc_ragdoll_manager.hpp"

namespace Roviraz {

void NpcInteractor::OnStartServer() {
    Interactor::OnStartServer();
    sphereCollider->SetEnabled(true);
}

void NpcInteractor::OnStopServer() {
    Interactor::OnStopServer();
    sphereCollider->SetEnabled(false);
}

void NpcInteractor::OnUpdate() {
    const HeldItemInteractable* item = CurrentHeldItem();
    const float target = item && item->UsesNormalHoldPoint() ? 1 : 0;
    // Exact comparison works because MoveTowards lands on its target instead of passing it. At a
    // rate of 20, going from 0 to 1 takes 0.05 s.
    if (armWeight == target) return;
    armWeight = MoveTowards(armWeight, target, RigWeightRate * Time::Delta());
    smugglerRig->SetWeight(armWeight);
}

void NpcInteractor::OnLateUpdate() {
    Interactor::OnLateUpdate();
    // An empty hand with its arm lowered and its grip straight has nothing to do until it is given something.
    if (currentHeldItem.Synced::Get().NetId() == 0 && armWeight == 0) SetResting(true);
}

void NpcInteractor::OnTriggerStay(Collider& other) {
    auto* bag = other.Object().Root().Get<BagInteractable>();
    if (bag && WantsABag() && !bag->IsActuallyContraband()) bag->ServerInteract(*this);
}

bool NpcInteractor::WantsABag() const {
    // Despite its name, lastBagPickupTime holds the moment a bag left the hand. Lost at 100 s with
    // a delay of 2.5 s, the next is refused until 102.5 s. Both fields start at 0, so the first
    // bag needs no wait.
    if (!IsServer() || IsHoldingItem() || Time::Now() - lastBagPickupTime < bagPickupDelaySeconds) return false;
    if (const auto* body = Object().Get<NpcRagdollManager>(); body && body->IsRagdolled()) return false;
    return std::ranges::none_of(ifAnyActiveDoNotPickUp,
                                [](const SceneObject* state) { return state && state->IsActiveInHierarchy(); });
}

void NpcInteractor::DeltaOnCurrentHeldItemChanged(HeldItemInteractable* oldItem, HeldItemInteractable* newItem) {
    SetResting(false);
    // The delay starts only when a bag leaves and the hand ends up empty; swapping it for another
    // item does not count.
    if (!IsServer() || newItem || !dynamic_cast<BagInteractable*>(oldItem)) return;
    lastBagPickupTime = Time::Now();
    bagPickupDelaySeconds = pickUpBagDelayRangeSeconds.Random();
}

const SceneObject& NpcInteractor::GetHoldPoint(const HeldItemInteractable& item) const {
    return item.UsesNormalHoldPoint() ? *smugglerHoldPoint : *smugglerBackpackPoint;
}

} // namespace Roviraz
