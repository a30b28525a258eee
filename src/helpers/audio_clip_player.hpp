#pragma once

#include "engine/audio/audio_source.hpp"

namespace Roviraz::Tovrin {

/// Plays clips from a list as one-shots on one source: at random, in turn, or by index.
class AudioClipPlayer : public Component {
public:
    AudioClipPlayer() = default;
    AudioClipPlayer(AudioSource& audioSource, std::vector<AudioClipPtr> clips)
        : audioSource(audioSource), clips(std::move(clips)) {}

    Ref<AudioSource> audioSource;
    std::vector<AudioClipPtr> clips;
    bool warningsEnabled = true;
    /// The clip that `PlayCyclical` plays next.
    int nextIndex = 0;

    int RandomAudioClipIndex() const;
    /// Null when the list is empty.
    AudioClipPtr RandomAudioClip() const;
    AudioClipPtr GetAudioClipAtIndex(int i) const;

    virtual void PlayRandom(float volumeScale = 1);
    void PlayCyclical(float volumeScale = 1);
    void PlayAtIndex(int i, float volumeScale = 1);

    /// Each is true, with a warning, when something is wrong.
    bool EmptyCheck() const;
    bool BoundsCheck(int i) const;
};

} // namespace Roviraz::Tovrin
