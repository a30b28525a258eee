#include "facilities/golden_vending_machine.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "facilities/networked_transform_randomizer.hpp"

namespace Roviraz {

void GoldenVendingMachine::OnCreate() {
    if (!networkedTransformRandomizer) networkedTransformRandomizer = Object().Get<NetworkedTransformRandomizer>();
    if (!vendingMachineInteractable) vendingMachineInteractable = Object().Get<VendingMachineInteractable>();
}

void GoldenVendingMachine::OnStartServer() {
    if (vendingMachineInteractable)
        vendingMachineInteractable->onStatusChanged.Subscribe(this, &GoldenVendingMachine::ServerOnStatusChanged);
}

void GoldenVendingMachine::OnStopServer() {
    if (vendingMachineInteractable) vendingMachineInteractable->onStatusChanged.Unsubscribe(this);
}

void GoldenVendingMachine::ServerOnStatusChanged(VendingMachineInteractable::VendingMachineStatus status) {
    using Status = VendingMachineInteractable::VendingMachineStatus;
    if (status == Status::Cooldown) return ServerHide();
    if (status != Status::Ready) return;
    // A hide that is still waiting would take the machine away again from where it reappears.
    StopAllRoutines();
    if (networkedTransformRandomizer) networkedTransformRandomizer->ServerSelectRandom();
}

void GoldenVendingMachine::ServerHide() {
    if (!RequireServer()) return;
    StopAllRoutines();
    Start(CoHide());
}

Routine GoldenVendingMachine::CoHide() {
    co_await Seconds(delay);
    // Its items appear at its slot one after another; gone sooner, it would drop the last ones in its hiding place.
    while (vendingMachineInteractable && vendingMachineInteractable->ServerIsDispensing()) co_await NextFrame();
    if (!networkedTransformRandomizer) co_return;
    if (SceneObject* target = networkedTransformRandomizer->targetTransform) RpcTwinkle(target->Position());
    networkedTransformRandomizer->ServerSelectIndex(0);
}

void GoldenVendingMachine::Twinkle(Vec3 position) {
    if (twinkleTransform) twinkleTransform->SetPosition(position);
    if (twinkel) twinkel->Play();
    // The chime that goes with the sparkle, where the scene gives it one.
    if (AudioSource* chime = twinkleTransform ? twinkleTransform->Get<AudioSource>() : nullptr) chime->Play();
}

} // namespace Roviraz
