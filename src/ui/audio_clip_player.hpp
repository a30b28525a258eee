#pragma once

#include "helpers/audio_clip_player.hpp"

namespace Roviraz {

/// A clip player that can steer clear of the last few clips played by any player whose object has the same name.
class AudioClipPlayer final : public Tovrin::AudioClipPlayer {
public:
    using Tovrin::AudioClipPlayer::AudioClipPlayer;

    bool avoidRecentDuplicates = false;

    void PlayRandom(float volumeScale = 1) override;
};

} // namespace Roviraz
