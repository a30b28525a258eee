#pragma once

#include "engine/render/material.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AudioClip;
class Contraband;
class MeshRenderer;

/// Shows and sounds a walk-through gate's verdict on every peer, through the audio source on its object.
class ContrabandScreen final : public NetComponent {
public:
    enum class ScreenState { Off, Red, Green };

    /// With both of these, red destroys the contraband that came through in nobody's hands.
    bool destroyContrabandOnDetect = false;
    bool affectGameManager = false;
    Ref<MeshRenderer> targetRenderer;
    Material blackMaterial, redMaterial, greenMaterial;
    std::shared_ptr<const AudioClip> errorSound, dingSound;
    float flashDuration = 2;

    ScreenState Showing() const { return showing; }
    void ServerFlashRed(std::span<Contraband* const> contrabands);
    void ServerFlashGreen();

private:
    Broadcast<ScreenState> RpcFlash{this, "RpcFlash", &ContrabandScreen::Flash};

    void OnCreate() override;
    void Flash(ScreenState state);
    void ApplyVisual(ScreenState state);
    void PlayAudio(ScreenState state) const;

    ScreenState showing = ScreenState::Off;
    Task flashRoutine;
};

} // namespace Roviraz
