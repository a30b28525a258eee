#pragma once

#include "npc/dog/police_dog_state.hpp"

namespace Roviraz {

class BagInteractable;

/// Searches: walks to each unscanned bag of the terminal in turn, nearest first, for the sniffing to judge, and comes
/// back to whoever sent it once none is left.
class SuchPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;

    /// Where it comes back to.
    Ref<SceneObject> KommTarget;

    BagInteractable* CurrentSearchItem() const { return currentSearchItem; }
    BagInteractable* GetNextSearchItem() const;

    void OnEnter(PoliceDogState* oldState) override;
    void OnExit(PoliceDogState*) override {}
    void OnUpdate(float deltaTime) override;

private:
    void ComeBack() const;
    bool IsStillWorthSearching(const BagInteractable& bag) const;

    Ref<BagInteractable> currentSearchItem;
    /// Bags done with in this search: judged, or with no way to them. The nose forgets a judged bag soon after
    /// leaving it, and without this the search would go back to the nearest of those for ever.
    std::vector<Ref<BagInteractable>> doneWith;
    float setDestinationTimer = 100;
};

} // namespace Roviraz
