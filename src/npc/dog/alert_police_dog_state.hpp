#pragma once

#include "npc/dog/police_dog_state.hpp"

namespace Roviraz {

class HeldItemInteractable;

/// Has smelt something: goes to the bag, growls, leaps, and from 2.5 s on barks until its handler says otherwise.
class AlertPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;
    static constexpr float DelayBeforeBarking = 2.5f;
    /// Metres from the dog's middle to the bag's: its nose at the bag, its paws beside it and not on top.
    static constexpr float StandOffDistance = 1.1f;

    Ref<HeldItemInteractable> TargetItem;

    /// Where the dog was told to go for: the bag's middle, or the item's position.
    Vec3 TargetPosition() const;

    void OnEnter(PoliceDogState* oldState) override;
    void OnExit(PoliceDogState* newState) override;
    void OnUpdate(float deltaTime) override;
    void TransitionToSteh() const;

private:
    /// On the dog's side of the item, at the stand-off distance.
    Vec3 PlaceBeside(Vec3 item) const;

    float setDestinationTimer = 100;
    float barkDelayTimer = 0;
};

} // namespace Roviraz
