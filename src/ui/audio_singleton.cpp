/*
 * Plays the game's one-off sounds from the sources and volumes that the singleton holds. Each
 * method does nothing without an instance and otherwise goes through one helper, which varies the
 * pitch and usually the volume so that repeats do not sound alike.
 */
#include "ui/audio_singleton.hpp"

#include "engine/audio/audio_source.hpp"
#include "helpers/tov_range.hpp"

namespace Roviraz {
namespace {

constexpr TovRangeFloat WidePitch{0.8f, 1.2f};
constexpr TovRangeFloat TightPitch{0.95f, 1.05f};
constexpr TovRangeFloat VariedVolume{0.8f, 1};

// The pitch is set on the source and stays there until the next play, while the volume goes with
// the single shot: a volume of 0.5 plays between 0.4 and 0.5 by default. A null source is silently
// skipped.
void Play(AudioSource* source, float volume, TovRangeFloat pitch, TovRangeFloat volumeFactor = VariedVolume) {
    if (!source) return;
    source->pitch = pitch.Random();
    source->PlayOneShot(source->clip, volume * volumeFactor.Random());
}

} // namespace

void AudioSingleton::PlayClickSfx() {
    // The range from 1 to 1 keeps a click at its set volume; only its pitch varies.
    if (const auto* self = Instance()) Play(self->clickSfx, self->clickSfxVolume, WidePitch, {1, 1});
}

void AudioSingleton::PlayGrabItemSfx() {
    if (const auto* self = Instance()) Play(self->grabItemSfx, self->grabItemSfxVolume, TightPitch);
}

void AudioSingleton::PlaySwapHipItemSfx() {
    if (const auto* self = Instance()) Play(self->swapHipItemSfx, self->swapHipItemSfxVolume, TightPitch);
}

void AudioSingleton::PlayThrowItemSfx() {
    if (const auto* self = Instance()) Play(self->throwItemSfx, self->throwItemSfxVolume, TightPitch);
}

void AudioSingleton::PlayJailedSfx() {
    if (const auto* self = Instance()) Play(self->jailedSfx, self->jailedSfxVolume, TightPitch);
}

void AudioSingleton::PlayMirrorUseSfx() {
    if (const auto* self = Instance()) Play(self->mirrorUseSfx, self->mirrorUseVolume, WidePitch);
}

void AudioSingleton::PlayStruggleSfx() {
    if (const auto* self = Instance()) Play(self->struggleSfx, self->struggleVolume, WidePitch);
}

} // namespace Roviraz
