#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class AnimateMaterialEmission;
class CctvCamera;

/// Shows a camera's last picture, or static while that camera is off. Using it takes a new picture.
class CctvMonitorInteractable final : public Interactable {
public:
    /// Has the picture on the screen while it is enabled, and the static while it is not.
    Ref<AnimateMaterialEmission> animateMaterialEmission;
    Ref<CctvCamera> cctvCamera;
    /// Seconds between two pictures that are asked for here.
    float pictureCooldown = 2;

    Synced<bool> isStaticy{this, false, &CctvMonitorInteractable::DeltaIsStaticy};
    Synced<double> lastPictureNetworkTime{this};

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;

private:
    void DeltaIsStaticy();
};

} // namespace Roviraz
