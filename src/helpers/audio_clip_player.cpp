/*
 * The ways of playing differ only in how they pick an index; all of them end in `PlayAtIndex`,
 * which does the checking. Bad input leads to silence or null, with a warning if those are
 * enabled.
 */
#include "helpers/audio_clip_player.hpp"

#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"

namespace Roviraz::Tovrin {

int AudioClipPlayer::RandomAudioClipIndex() const {
    // The upper bound is meant as exclusive, so the list's size serves as it. An empty list has no
    // valid index, and callers must check for that.
    return Random::RangeInt(0, int(clips.size()));
}

AudioClipPtr AudioClipPlayer::RandomAudioClip() const {
    return clips.empty() ? nullptr : clips[RandomAudioClipIndex()];
}

AudioClipPtr AudioClipPlayer::GetAudioClipAtIndex(int i) const {
    return BoundsCheck(i) ? nullptr : clips[i];
}

void AudioClipPlayer::PlayRandom(float volumeScale) {
    PlayAtIndex(RandomAudioClipIndex(), volumeScale);
}

void AudioClipPlayer::PlayCyclical(float volumeScale) {
    if (EmptyCheck()) return;
    // Wrapped before use and not after, so a list that has shrunk since the last call is handled
    // too. Three clips play as 0, 1, 2, 0.
    if (nextIndex >= std::ssize(clips)) nextIndex = 0;
    PlayAtIndex(nextIndex++, volumeScale);
}

void AudioClipPlayer::PlayAtIndex(int i, float volumeScale) {
    // The empty check comes first, so an empty list gives one warning and not two.
    if (!EmptyCheck() && !BoundsCheck(i) && audioSource) audioSource->PlayOneShot(clips[i], volumeScale);
}

bool AudioClipPlayer::EmptyCheck() const {
    if (clips.empty() && warningsEnabled)
        Log::Warning("No audio clips on game object with name \"{}\".", Object().name);
    return clips.empty();
}

bool AudioClipPlayer::BoundsCheck(int i) const {
    const bool isOutside = i < 0 || i >= std::ssize(clips);
    if (isOutside && warningsEnabled)
        Log::Warning("Provided audio clip index \"{}\" is invalid on game object with name \"{}\".", i, Object().name);
    return isOutside;
}

} // namespace Roviraz::Tovrin
