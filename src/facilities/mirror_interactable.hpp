#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

/// Gives a smuggler a new disguise with each look.
class MirrorInteractable final : public Interactable {
public:
    Targeted<> TargetPlaySfx{this, "TargetPlaySfx", &MirrorInteractable::PlaySfx};

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;

private:
    void PlaySfx();
};

} // namespace Roviraz
