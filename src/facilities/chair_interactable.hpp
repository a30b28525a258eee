#pragma once

#include "facilities/seat_interactable.hpp"

namespace Roviraz {

/// A seat in the terminal, which only a smuggler may take; a match's start or end gets everyone up.
class ChairInteractable final : public SeatInteractable {
public:
    bool CanInteract(Interactor& interactor) override;

private:
    void OnUpdate() override;

    void OnSitterChanged(Interactor* before, Interactor* now) override;
    bool StopsYawSync() const override { return true; }
    void OnMatchStartOrEnd() override;
};

} // namespace Roviraz
