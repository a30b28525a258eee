#pragma once

#include "engine/render/material.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

class MeshRenderer;
class NetworkedAudioSource;

/// The officers' scanner wand: its light, and the host's verdict on whatever it is held to. The holder's weapon
/// component does the aiming and the charging. Nothing else marks an item as scanned.
class WandScannerInteractable final : public HeldItemInteractable {
public:
    enum class LightState { Off, Scanning, Safe, Danger };

    static constexpr const char* AlarmClipName = "WAND FOUND CONTRABAND";
    /// Seconds for which a verdict stays lit, and a scan without one.
    static constexpr float BlinkDuration = 1;
    static constexpr float ScanTimeoutDuration = 1;

    /// Metres from the holder: the reach of its ray in third person.
    float reach = 6;
    Ref<MeshRenderer> lightMeshRenderer;
    Material lightOffMaterial, lightScanningMaterial, lightSafeMaterial, lightDangerMaterial;
    Ref<NetworkedAudioSource> nas;

    Synced<LightState> lightState{this, LightState::Off, &WandScannerInteractable::DeltaLightState};

    /// From the holder only.
    Command<LightState> CmdSetLightState{this, "CmdSetLightState", &WandScannerInteractable::ServerSetLightState,
                                         From::Anyone};
    Command<NetRef<HeldItemInteractable>> CmdScannedContraband{this, "CmdScannedContraband",
                                                               &WandScannerInteractable::ServerScan, From::Anyone};

    void ClientBeginScan();
    void ClientCancelScan();
    /// The charge has completed on this item.
    void ClientInteractedWithBag(HeldItemInteractable* heldItemInteractable);

private:
    void OnCreate() override;
    void OnDeltaHolder(Interactor* before, Interactor* now) override;

    void ServerSetLightState(Connection& sender, LightState state);
    void ServerScan(Connection& sender, NetRef<HeldItemInteractable> heldItem);
    void ServerBlink(LightState state, float duration);
    void DeltaLightState();
};

} // namespace Roviraz
