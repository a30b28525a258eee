/*
 * Runs a search one bag at a time: each update drops a bag that is finished with, picks the
 * nearest one left and plans the way there on a timer. It judges no bag itself but reads the
 * verdicts from the alert mode. When alerts are off or no bag is left, it hands over to the coming
 * state with `KommTarget`, which must be set before then.
 */
#include "npc/dog/such_police_dog_state.hpp"

#include "contraband/bag_interactable.hpp"
#include "contraband/contraband.hpp"
#include "npc/dog/alert_police_dog_mode.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_states.hpp"

namespace Roviraz {

bool SuchPoliceDogState::IsStillWorthSearching(const BagInteractable& bag) const {
    const Contraband* contraband = bag.GetContraband();
    return contraband && !contraband->Scanned() && !(ai.alertMode && ai.alertMode->ServerWasChecked(&bag)) &&
           std::ranges::find(doneWith, Ref(&bag)) == doneWith.end();
}

BagInteractable* SuchPoliceDogState::GetNextSearchItem() const {
    BagInteractable* nearest = nullptr;
    float nearestDistance = Infinity;
    for (HeldItemInteractable* item : HeldItemInteractable::Instances()) {
        auto* bag = dynamic_cast<BagInteractable*>(item);
        if (!bag || !IsStillWorthSearching(*bag)) continue;
        // Nearest in a straight line, not by walking distance; of two equally near bags the first
        // one met wins.
        const float distance = Distance(transform.Position(), bag->CentrePosition());
        if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(bag, distance);
    }
    return nearest;
}

void SuchPoliceDogState::OnEnter(PoliceDogState*) {
    currentSearchItem = nullptr;
    setDestinationTimer = 100;
    doneWith.clear();
}

void SuchPoliceDogState::ComeBack() const {
    // Copied so that the lambda carries the target itself and needs nothing of this state.
    const Ref<SceneObject> home = KommTarget;
    ai.ServerTransition<KommPoliceDogState>([home](KommPoliceDogState& come) { come.Target = home; }, false);
}

void SuchPoliceDogState::OnUpdate(float deltaTime) {
    if (!ai.alertMode || !ai.alertMode->ServerAreAlertsEnabled) return ComeBack();
    // Has to come before the drop below, which lets go of a checked bag too and would leave it out
    // of `doneWith`.
    if (currentSearchItem && ai.alertMode->ServerWasChecked(currentSearchItem))
        doneWith.emplace_back(currentSearchItem);
    // A bag that a wand has scanned on the way is one less to do, and a sniff could no longer judge it.
    if (currentSearchItem && !IsStillWorthSearching(*currentSearchItem)) currentSearchItem = nullptr;
    if (!currentSearchItem) {
        currentSearchItem = GetNextSearchItem();
        if (!currentSearchItem) return ComeBack();
        // Lets the timer run out at once, so the new bag need not wait for the rest of the last
        // one's interval.
        setDestinationTimer = 100;
    }
    setDestinationTimer += deltaTime;
    if (setDestinationTimer < PoliceDogAi::SetDestinationInterval) return;
    setDestinationTimer = 0;
    if (!SetDestination(currentSearchItem->CentrePosition(), 1, true)) {
        // No full path leads there, so the bag is struck off and the next update picks another.
        doneWith.emplace_back(currentSearchItem);
        currentSearchItem = nullptr;
    }
}

} // namespace Roviraz
