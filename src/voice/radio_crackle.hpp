#pragma once

#include "engine/audio/audio_clip.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AudioSource;
class PlayerModeManager;

/// The crackle of an officer's radio, kept with the player for the sounds that key it.
class RadioCrackle final : public NetComponent {
public:
    float volume = 0.5f;
    std::vector<AudioClipPtr> clips;
    Ref<AudioSource> audioSource;
    Ref<PlayerModeManager> role;
};

/// Marks where an officer's voice leaves their head.
class OfficerMouth final : public Component {};

} // namespace Roviraz
