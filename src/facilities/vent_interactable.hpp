#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

/// A vent's cover. The first player to use it kicks it off: it flies, lies a while, shrinks away, and leaves the vent
/// open for good. The host runs all of it; the cover's pose reaches the others.
class VentInteractable final : public Interactable {
public:
    /// Metres a second, out along the cover's -x.
    float launchSpeed = 8;
    /// Seconds that it lies before it shrinks, and that the shrinking takes.
    float despawnTimeSeconds = 10;
    float shrinkDuration = 3;
    /// Played on every peer by the `NetworkedAudioSource` beside it, if there is one.
    std::string kickClipName = "VentKick";

    Synced<bool> isPickedUp{this};

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;

private:
    void OnUpdate() override;

    double pickedUpTime = 0;
    Vec3 initialScale;
};

} // namespace Roviraz
