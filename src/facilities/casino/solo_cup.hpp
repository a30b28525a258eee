#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class CupManager;

/// One cup of the shell game. When the shuffle is over, anybody may pick it.
class SoloCup final : public Interactable {
public:
    /// What shows under the cup: 0 is nothing, 1 to 4 the prize of each level.
    std::vector<Ref<SceneObject>> revealGos;
    /// The part that lifts.
    Ref<SceneObject> scaleTransform;
    /// Metres, and seconds for each phase.
    float liftHeight = 1;
    float liftRiseSeconds = 1;
    float liftHoldSeconds = 1;
    float liftFallSeconds = 1;
    Ref<CupManager> cupManager;

    /// Lifts the cup over look `index`.
    Broadcast<int> RpcReveal{this, "RpcReveal", &SoloCup::Reveal};

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;

private:
    void Reveal(int index);
    Routine CoLift();
    Routine CoEase(float from, float to, float seconds);
    void ShowOnly(int index);

    Task lifting;
};

} // namespace Roviraz
