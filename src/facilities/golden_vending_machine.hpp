#pragma once

#include "facilities/vending_machine_interactable.hpp"

namespace Roviraz {

class NetworkedTransformRandomizer;
class ParticleSystem;

/// A machine that wanders: a moment after each vend, once its last item is out, it vanishes in a sparkle, and it turns
/// up somewhere else when it is ready again. Its randomiser's place 0 is the hiding place.
class GoldenVendingMachine final : public NetComponent {
public:
    /// Seconds from the start of the rest to the vanishing.
    float delay = 1;
    Ref<NetworkedTransformRandomizer> networkedTransformRandomizer;
    Ref<VendingMachineInteractable> vendingMachineInteractable;
    Ref<ParticleSystem> twinkel;
    Ref<SceneObject> twinkleTransform;

    Broadcast<Vec3> RpcTwinkle{this, "RpcTwinkle", &GoldenVendingMachine::Twinkle};

    void ServerHide();

private:
    void OnCreate() override;
    void OnStartServer() override;
    void OnStopServer() override;
    void ServerOnStatusChanged(VendingMachineInteractable::VendingMachineStatus status);
    Routine CoHide();
    void Twinkle(Vec3 position);
};

} // namespace Roviraz
