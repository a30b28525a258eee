#pragma once

#include "engine/audio/audio_mixer.hpp"

/// The names in the game's mixer: of its groups, of their volume parameters and of its snapshots.
namespace Roviraz::Mixer {

/// Where a source that names no group plays.
inline constexpr const char* Effects = "Effects";
inline constexpr const char* Music = "Music";
inline constexpr const char* Explosions = "Explosions";
inline constexpr const char* VoiceChat = "VoiceChat";
/// Clicks and alerts, and anything else that is still heard with ringing ears.
inline constexpr const char* Interface = "Interface";

inline constexpr const char* MasterVolume = "MasterVolume";
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* ExplosionsVolume = "ExplosionsVolume";
inline constexpr const char* VoiceChatVolume = "VoiceChatVolume";

inline constexpr const char* NormalSnapshot = "Normal";
inline constexpr const char* HearingLossSnapshot = "LowpassHearingLoss";

/// Every world is given this once, with `AudioMixer::SetLayout`.
MixerLayout Layout();

} // namespace Roviraz::Mixer
