/*
 * Sends a red or green verdict from the server to the peers, where Flash swaps the screen's
 * material, plays the matching sound and schedules the return to black. Red can also destroy the
 * contraband found, if both settings allow it.
 */
#include "contraband/screening/contraband_screen.hpp"

#include "contraband/contraband.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

void ContrabandScreen::OnCreate() {
    ApplyVisual(ScreenState::Off);
    DebugLog("Initialized (renderer optional).");
}

void ContrabandScreen::ServerFlashRed(std::span<Contraband* const> contrabands) {
    if (!RequireServer()) return;
    RpcFlash(ScreenState::Red);
    if (!affectGameManager || !destroyContrabandOnDetect) return;
    // Items that somebody holds are spared; only loose ones are destroyed.
    for (const Contraband* found : contrabands)
        if (const auto* item = found->Object().Get<HeldItemInteractable>(); item && !item->Holder())
            Network::Destroy(item->Object());
}

void ContrabandScreen::ServerFlashGreen() {
    if (!RequireServer()) return;
    DebugLog("ServerFlashGreen()");
    RpcFlash(ScreenState::Green);
}

void ContrabandScreen::Flash(ScreenState state) {
    ApplyVisual(state);
    PlayAudio(state);
    // The pending switch to black belongs to the earlier flash and would cut this one short. With
    // 2 seconds each, flashes at 0 and 1.5 keep the screen lit until 3.5, not 2.
    flashRoutine.Stop();
    flashRoutine = After(flashDuration, [this] { ApplyVisual(ScreenState::Off); });
}

void ContrabandScreen::ApplyVisual(ScreenState state) {
    // Recorded before the renderer check, so Showing() is right even for a screen without a
    // renderer.
    showing = state;
    if (!targetRenderer) return;
    targetRenderer->materials.front() = state == ScreenState::Green ? greenMaterial
                                        : state == ScreenState::Red ? redMaterial
                                                                    : blackMaterial;
}

void ContrabandScreen::PlayAudio(ScreenState state) const {
    const auto clip = state == ScreenState::Green ? dingSound : state == ScreenState::Red ? errorSound : nullptr;
    if (auto* audioSource = Object().Get<AudioSource>(); audioSource && clip) audioSource->PlayOneShot(clip);
}

} // namespace Roviraz
