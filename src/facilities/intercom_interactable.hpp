#pragma once

#include "engine/core/singleton.hpp"
#include "engine/render/material.hpp"
#include "player/interaction/interactable.hpp"

namespace Roviraz {

class MeshRenderer;
namespace Tovrin {
class AudioClipPlayer;
}
class PlayerPushToTalk;

/// The officers' post's microphone. Whoever holds the interact key on it is heard across the whole terminal, one at a
/// time. Its light shows on the holder's own screen, everybody hears it click, and the holder's HUD shows a bar that
/// swells and shrinks while they are on air.
class IntercomInteractable final : public Interactable, private Registry<IntercomInteractable> {
public:
    /// The light, for its holder, and for everybody else.
    Material activeMaterial, inactiveMaterial;
    Ref<MeshRenderer> lightMeshRenderer;
    Ref<Tovrin::AudioClipPlayer> clipPlayer;
    /// The clicks' volume when the local player takes or lets go, and when somebody else does.
    float selfVolume = 1;
    float otherVolume = 0.25f;
    /// Half a swell of the HUD's bar, in seconds.
    float swipeAnimSeconds = 0.5f;
    Color swipeBarColor{0, 0, 1, 1};

    /// The holder; none once they have gone.
    SyncedRef<PlayerPushToTalk> ptt{this, &IntercomInteractable::DeltaPtt};

    /// Whether `player` holds any intercom, on the host.
    static bool IsHeldBy(const PlayerPushToTalk& player);

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    void ServerCancelInteract(Interactor& interactor) override;

private:
    friend Registry;

    void OnStartClient() override;
    void OnStopClient() override;
    void OnStartServer() override { Register(); }
    void OnStopServer() override { Unregister(); }

    void DeltaPtt(const NetRef<PlayerPushToTalk>& before, const NetRef<PlayerPushToTalk>& now);
    void ShowLight(bool isLocalHolder);
    void StartBar();
    void EndBar();
    Routine CoSwipeBar();

    Task swipeBar;
};

} // namespace Roviraz
