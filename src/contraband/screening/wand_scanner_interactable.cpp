/*
 * Lets the wand's holder ask the server for a light state or a scan, and has the server decide the
 * verdict. Client calls go out as commands, and the server checks who holds the wand before it
 * acts. The result is written to the synced light state, whose change handler swaps the material
 * on the lamp.
 */
#include "contraband/screening/wand_scanner_interactable.hpp"

#include "contraband/bag_interactable.hpp"
#include "contraband/contraband.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "player/reach.hpp"
#include "ui/networked_audio_source.hpp"

namespace Roviraz {
namespace {

// A bag counts by its contents too, so an innocent bag with one contraband item inside is a find.
bool HoldsContraband(const HeldItemInteractable& item) {
    const auto* bag = item.Object().Get<BagInteractable>();
    return item.IsActuallyContraband() || item.itemContrabandStars > 0 || (bag && bag->GetBagHeldContrabandStars() > 0);
}

} // namespace

void WandScannerInteractable::OnCreate() {
    HeldItemInteractable::OnCreate();
    DeltaLightState();
}

// Letting go of the wand puts its light out; passing it straight to another holder does not.
void WandScannerInteractable::OnDeltaHolder(Interactor*, Interactor* now) {
    if (IsServer() && !now) lightState = LightState::Off;
}

void WandScannerInteractable::ClientBeginScan() {
    if (RequireClient()) CmdSetLightState(LightState::Scanning);
}

void WandScannerInteractable::ClientCancelScan() {
    if (RequireClient()) CmdSetLightState(LightState::Off);
}

void WandScannerInteractable::ClientInteractedWithBag(HeldItemInteractable* heldItemInteractable) {
    if (RequireClient()) CmdScannedContraband(heldItemInteractable);
}

void WandScannerInteractable::ServerSetLightState(Connection& sender, LightState state) {
    // The command accepts any sender, so this check is what limits it to the holder.
    if (!IsHeldBy(sender)) return;
    lightState = state;
    if (state != LightState::Scanning) return;
    After(ScanTimeoutDuration, [this] {
        if (lightState == LightState::Scanning) lightState = LightState::Off;
    });
}

void WandScannerInteractable::ServerScan(Connection& sender, NetRef<HeldItemInteractable> heldItem) {
    if (!IsHeldBy(sender) || !heldItem || !IsWithinReach(sender, heldItem->Object().Position(), reach)) return;
    const bool found = HoldsContraband(*heldItem);
    if (found && nas) nas->RpcPlayClip(AlarmClipName, 1);
    ServerBlink(found ? LightState::Danger : LightState::Safe, BlinkDuration);
    // The item is told of the scan whether or not anything was found.
    if (Contraband* scanState = heldItem->GetContraband()) scanState->ServerNotifyScanned(found);
}

void WandScannerInteractable::ServerBlink(LightState state, float duration) {
    // Drops the pending scan timeout and any earlier blink, which could otherwise switch this
    // verdict off early. A blink from 0.6 seconds ago would leave the new one only 0.4 seconds.
    CancelDelayedCalls();
    lightState = state;
    After(duration, [this] { lightState = LightState::Off; });
}

void WandScannerInteractable::DeltaLightState() {
    // The order must match LightState, whose value is the index: Danger is 3 and picks the fourth
    // material. A value outside the list leaves the lamp as it is.
    const std::array materials{&lightOffMaterial, &lightScanningMaterial, &lightSafeMaterial, &lightDangerMaterial};
    const auto index = static_cast<size_t>(lightState.Get());
    if (lightMeshRenderer && index < materials.size()) lightMeshRenderer->materials.front() = *materials[index];
}

} // namespace Roviraz
