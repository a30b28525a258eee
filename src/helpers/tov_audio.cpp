/*
 * Plays clips, if wanted with a delay for the distance to the listener, and sets, reads and fades
 * mixer volumes. Wanted volumes are clamped and then converted to decibels, and readings are
 * converted back, so callers work with linear values throughout.
 */
#include "helpers/tov_audio.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"

namespace Roviraz::Tovrin::TovAudio {
namespace {

// Keeps the decibel conversion away from the logarithm of 0: 20 * log10(0.0001) is -80, the
// mixer's floor.
constexpr float QuietestVolume = 0.0001f;

} // namespace

void PlayOneShot(AudioSource& audioSource, float volumeScale) {
    audioSource.PlayOneShot(audioSource.clip, volumeScale);
}

float GetDelaySeconds(Vec3 sourcePosition, float speedOfSound) {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->Object().Get<AudioListener>()) return 0;
    return Distance(sourcePosition, camera->Object().Position()) / speedOfSound;
}

float PlayRealistically(AudioSource& audioSource, float speedOfSound) {
    const float delay = GetDelaySeconds(audioSource.Object().Position(), speedOfSound);
    audioSource.PlayDelayed(delay);
    return delay;
}

void SetMixerGroupVolumeParameter(AudioMixer& audioMixer, std::string_view exposedParameter, float volume,
                                  float maxVolume) {
    audioMixer.SetFloat(exposedParameter, VolumeToDecibels(Clamp(volume, QuietestVolume, maxVolume)));
}

std::optional<float> TryGetMixerGroupVolumeParameter(const AudioMixer& audioMixer, std::string_view exposedParameter) {
    const std::optional<float> decibels = audioMixer.GetFloat(exposedParameter);
    return decibels ? std::optional(DecibelsToVolume(*decibels)) : std::nullopt;
}

Routine CoFadeMixerGroup(AudioMixer& audioMixer, std::string exposedParameter, float duration, float targetVolume,
                         float maxVolume) {
    // A parameter that cannot be read counts as full volume, so the fade then starts from 1.
    const float start = TryGetMixerGroupVolumeParameter(audioMixer, exposedParameter).value_or(1);
    const float target = Clamp(targetVolume, QuietestVolume, maxVolume);
    // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
    // target.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        audioMixer.SetFloat(exposedParameter, VolumeToDecibels(Lerp(start, target, elapsed / duration)));
        co_await NextFrame();
    }
    audioMixer.SetFloat(exposedParameter, VolumeToDecibels(target));
}

} // namespace Roviraz::Tovrin::TovAudio
