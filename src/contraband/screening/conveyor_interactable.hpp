#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class HeldItemInteractable;

/// The loading end of a belt: it takes what a player or a traveller carries and sets it down at the belt's start.
class ConveyorInteractable final : public Interactable {
public:
    Ref<SceneObject> placePoint;
    /// The item takes the place point's rotation too.
    bool snapRotation = true;

    /// The game time of the last placement, on the server.
    double ServerLastDropTimeAsDouble() const { return serverLastDropTimeAsDouble; }

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;

private:
    Routine CoKeepOnPlacePoint(Ref<HeldItemInteractable> held);
    /// False once the item is gone or picked up.
    bool ServerTeleportToPlacePoint(HeldItemInteractable* held);

    double serverLastDropTimeAsDouble = 0;
};

} // namespace Roviraz
