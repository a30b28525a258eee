/*
 * Counts overlapping holds on the game and turns them into one state of clock scale, mixer pause
 * and input. Hold, Release, LiftFor and, while a hold lasts, the BeforeUpdate phase end in Apply,
 * which works that state out afresh and so may run repeatedly.
 */
#include "ads/ad_pause.hpp"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "replication/network_server.hpp"

namespace Roviraz {

AdPause::AdPause(World& world) : world(world) {
    // Guests may join or leave, and a lift may end, while the game is held.
    world.Phase(FramePhase::BeforeUpdate).Subscribe([this] {
        if (holds > 0) Apply();
    });
}

bool AdPause::HostsGuests() const {
    // The host's own client is one of its connections.
    const NetworkServer& server = world.Service<NetworkServer>();
    return server.IsActive() && server.Connections().size() > 1;
}

void AdPause::Hold(float timeScale) {
    // The scale is saved at the first hold alone, since a later one would save the held scale as
    // the game's own. Holds of 0.5 and then 0 run at 0 until the last release.
    if (holds++ == 0) {
        savedScale = world.clocks.scale;
        heldScale = timeScale;
    } else {
        heldScale = std::min(heldScale, timeScale);
    }
    Apply();
}

void AdPause::Release() {
    if (holds == 0) return;
    if (--holds == 0) heldScale = 1;
    Apply();
}

void AdPause::LiftFor(double realSeconds) {
    liftedUntil = world.clocks.unscaled + realSeconds;
    Apply();
}

void AdPause::Apply() {
    if (holds == 0) {
        // The exchange restores the scale once per held period, so LiftFor with nothing held
        // leaves the clock alone.
        if (std::exchange(isApplied, false)) world.clocks.scale = savedScale;
        if (std::exchange(holdsInput, false)) world.Service<Input>().SetActionsEnabled(true);
        world.Service<AudioMixer>().paused = false;
        return;
    }
    isApplied = true;
    world.Service<AudioMixer>().paused = true;
    const bool guests = HostsGuests();
    if (guests != holdsInput) world.Service<Input>().SetActionsEnabled(!guests);
    holdsInput = guests;
    const bool lifted = liftedUntil >= world.clocks.unscaled;
    world.clocks.scale = guests ? savedScale : lifted ? std::max(1.f, savedScale) : heldScale;
}

} // namespace Roviraz
