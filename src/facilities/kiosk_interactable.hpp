#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

/// Starts the match for the host, and tells anyone else why it will not.
class KioskInteractable final : public Interactable {
public:
    Targeted<> TargetNotHost{this, "TargetNotHost", &KioskInteractable::ShowRefusal};

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;

private:
    void ShowRefusal();
};

} // namespace Roviraz
