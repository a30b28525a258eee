#pragma once

#include "npc/dog/police_dog_state.hpp"

namespace Roviraz {

class HeldItemInteractable;

/// Has smelt something: goes to the bag, growls, leaps, and from 2.5 s on barks until its handler says otherwise.
class AlertPoliceDogState final : public PoliceDogState {
public:
    using PoliceDogState::PoliceDogState;
    static constexpr float DelayBeforeBarking = 2.5f;

    Ref<HeldItemInteractable> TargetItem;

    void OnEnter(PoliceDogState* oldState) override;
    void OnExit(PoliceDogState* newState) override;
    void OnUpdate(float deltaTime) override;
    void TransitionToSteh() const;

private:
    float setDestinationTimer = 100;
    float barkDelayTimer = 0;
};

} // namespace Roviraz
