/*
 * Tracks what a source is playing and how far into each clip it has got. Its own clip and its
 * one-shots share one list, told apart by whether the playback carries a pitch. Both ways of
 * starting go through `Begin`, which takes an id from the mixer, and `Advance` then moves the
 * clocks and drops what has rung out.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

/// The device runs a little behind the game, so a clip that has ended stays in the plan this long to ring out.
constexpr float RingOutSeconds = 0.3f;
constexpr size_t MostPlaybacks = 16;

} // namespace

void AudioSource::PlayDelayed(float seconds) {
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.IsOneShot(); });
    Begin({.clip = clip, .delay = seconds});
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    // `PlayDelayed` leaves at most one playback of the source's own, so a full list must hold a
    // one-shot to erase. The first is the oldest, as new ones join the end.
    if (playbacks.size() >= MostPlaybacks) playbacks.erase(std::ranges::find_if(playbacks, &Playback::IsOneShot));
    Begin({.clip = oneShot, .volumeScale = volumeScale, .pitch = pitch});
}

void AudioSource::Begin(Playback playback) {
    if (!playback.clip || !IsRunning()) return;
    playback.id = GetWorld().Service<AudioMixer>().Admit(*this);
    playbacks.push_back(std::move(playback));
    if (wakeOnPlay) wakeOnPlay->SetResting(false);
}

void AudioSource::Stop() {
    playbacks.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(playbacks,
                               [](const Playback& playback) { return playback.time < playback.clip->Length(); });
}

float AudioSource::PlaybackTime() const {
    const auto own = std::ranges::find(playbacks, false, &Playback::IsOneShot);
    return own != playbacks.end() && own->time < own->clip->Length() ? own->time : 0;
}

void AudioSource::Seek(float seconds) {
    const auto own = std::ranges::find(playbacks, false, &Playback::IsOneShot);
    if (own == playbacks.end()) return;
    own->time = Clamp(seconds, 0, own->clip->Length());
    // The mixer heeds a start time only for an id it has not met, so a jump needs a new one.
    own->id = GetWorld().Service<AudioMixer>().Admit(*this);
    if (wakeOnPlay) wakeOnPlay->SetResting(false);
}

float AudioSource::Attenuation(float distance) const {
    // With distances 3 and 40, 30 metres leaves 10/37 = 0.27, and the logarithmic case gives 3/30
    // * 0.81 = 0.08.
    const float remaining = 1 - InverseLerp(minDistance, maxDistance, distance);
    switch (rolloff) {
    case Rolloff::Linear: return remaining;
    case Rolloff::Custom: return customRolloff.Evaluate(distance);
    // The last third is faded out, so that a sound does not cut off at the edge of its range.
    case Rolloff::Logarithmic: return distance <= minDistance ? 1 : minDistance / distance * Clamp01(3 * remaining);
    }
    return 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Advance(float seconds) {
    for (Playback& playback : playbacks) {
        if (playback.delay > 0) {
            playback.delay -= seconds;
            continue;
        }
        const float length = playback.clip->Length();
        // Tested before the clock moves: a clip already ringing out does not start over when
        // `loop` is switched on, and `fmod` never divides by a zero length. At 1.9 of 2 seconds, a
        // step of 0.2 wraps to 0.1.
        const bool wraps = Loops(playback) && playback.time < length;
        playback.time += seconds * PitchOf(playback);
        if (wraps) playback.time = std::fmod(playback.time, length);
    }
    std::erase_if(playbacks,
                  [](const Playback& playback) { return playback.time > playback.clip->Length() + RingOutSeconds; });
}

} // namespace Roviraz
