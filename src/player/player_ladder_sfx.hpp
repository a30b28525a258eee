#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"

namespace Roviraz {

/// The clank of a player's hands and feet on a ladder.
class PlayerLadderSfx final : public Component {
public:
    /// Each with its own clip.
    std::vector<Ref<AudioSource>> climbAudio;

    void PlayWithPitch(float pitch) {
        if (climbAudio.empty()) return;
        AudioSource& source = *Random::Pick(climbAudio);
        source.pitch = Random::Range(0.95f, 1.05f) * pitch;
        source.PlayOneShot(source.clip);
    }
};

} // namespace Roviraz
