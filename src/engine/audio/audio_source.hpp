#pragma once

#include <optional>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/curve.hpp"

namespace Roviraz {

class AudioProcessor;

enum class Rolloff { Logarithmic, Linear, Custom };

/// Plays clips from its object's place: its own `clip`, and any number of one-shots over it. It keeps time by the real
/// clock whether or not anything can be heard, and falls silent when it is disabled.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip, float volume = 1) : clip(std::move(clip)), volume(volume) {}

    AudioClipPtr clip;
    float volume = 1;
    /// A one-shot keeps the pitch that it started with.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// The name of a mixer group; an unknown one means the mixer's default group.
    std::string group;

    /// From 0, heard alike everywhere, to 1, placed and fading with distance.
    float spatialBlend = 1;
    /// Where it is heard apart from its place: from -1, the left ear alone, through 0, both alike, to 1, the right.
    float panStereo = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    /// Full volume within the one, silence beyond the other.
    float minDistance = 3;
    float maxDistance = 40;
    /// Volume by distance in metres, for `Rolloff::Custom`.
    Curve customRolloff;
    std::shared_ptr<AudioProcessor> processor;
    /// Woken whenever a clip starts here or is sought: for a component that rests while nothing plays.
    Ref<Component> wakeOnPlay;

    /// Starts `clip` from its beginning.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    /// Ends one-shots too.
    void Stop();
    /// True during a delay and during one-shots as well.
    bool IsPlaying() const;
    /// How far into `clip` it is, in seconds.
    float PlaybackTime() const;
    /// Only while `clip` plays.
    void Seek(float seconds);
    /// What the roll-off leaves of the volume at that distance.
    float Attenuation(float distance) const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioMixer;

    struct Playback {
        AudioClipPtr clip;
        uint64_t id = 0;
        float volumeScale = 1;
        /// One-shots have their own.
        std::optional<float> pitch;
        float delay = 0;
        float time = 0;

        bool IsOneShot() const { return pitch.has_value(); }
    };

    void Begin(Playback playback);
    void Advance(float seconds);
    bool Loops(const Playback& playback) const { return loop && !playback.IsOneShot(); }
    float PitchOf(const Playback& playback) const { return Clamp(playback.pitch.value_or(pitch), 0, 8); }

    std::vector<Playback> playbacks;
};

} // namespace Roviraz
