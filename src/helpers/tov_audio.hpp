#pragma once

#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"

namespace Roviraz {
class AudioMixer;
class AudioSource;
} // namespace Roviraz

namespace Roviraz::Tovrin::TovAudio {

/// Plays the source's own clip so that several plays overlap.
void PlayOneShot(AudioSource& audioSource, float volumeScale = 1);
/// How long a sound takes to reach the listener on the main camera; 0 when there is none.
float GetDelaySeconds(Vec3 sourcePosition, float speedOfSound);
/// Starts the source's clip when its sound would arrive, and returns that delay.
float PlayRealistically(AudioSource& audioSource, float speedOfSound);

/// Volumes are linear here; the mixer holds them in decibels, from -80 up.
void SetMixerGroupVolumeParameter(AudioMixer& audioMixer, std::string_view exposedParameter, float volume,
                                  float maxVolume = 1);
std::optional<float> TryGetMixerGroupVolumeParameter(const AudioMixer& audioMixer, std::string_view exposedParameter);
/// Fades linearly in amplitude.
Routine CoFadeMixerGroup(AudioMixer& audioMixer, std::string exposedParameter, float duration, float targetVolume,
                         float maxVolume = 1);

} // namespace Roviraz::Tovrin::TovAudio

namespace Roviraz {
namespace TovAudio = Tovrin::TovAudio;
}
