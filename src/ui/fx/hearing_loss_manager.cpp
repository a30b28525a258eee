/*
 * Runs one timed sequence: a short clear spell, a quick change to the muffled snapshot, then a
 * return to the normal one.
 */
#include "ui/fx/hearing_loss_manager.hpp"

#include "engine/audio/audio_mixer.hpp"

namespace Roviraz {
namespace {

/// The bang itself is heard clearly.
constexpr float ClearSeconds = 0.2f;
constexpr float OnsetSeconds = 0.1f;
constexpr float DeafSeconds = 0.5f;

} // namespace

void HearingLossManager::MuffleAudioForSeconds(float seconds) {
    // Otherwise an earlier blast's recovery could cut the new muffling short.
    StopAllRoutines();
    Start(CoMuffle(seconds));
}

Routine HearingLossManager::CoMuffle(float recoverySeconds) {
    co_await Seconds(ClearSeconds);
    PerWorld<AudioMixer>().TransitionTo(lowpassHearingLossSnapshot, OnsetSeconds);
    co_await Seconds(DeafSeconds);
    PerWorld<AudioMixer>().TransitionTo(normalSnapshot, recoverySeconds);
}

void HearingLossManager::OnDisable() {
    SceneSingleton::OnDisable();
    StopAllRoutines();
    // The stopped routine can no longer restore the normal sound itself.
    GetWorld().Service<AudioMixer>().TransitionTo(normalSnapshot, 1);
}

} // namespace Roviraz
