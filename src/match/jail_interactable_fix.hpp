#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

/// The booking desk: an officer who carries somebody here jails them at once.
class JailInteractableFix final : public Interactable {
public:
    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
};

} // namespace Roviraz
