#pragma once

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

struct MatchSounds {
    AudioClipPtr start, boardingOpens, boardingCloses, officersWin, smugglersWin, scored, victoryMusic;
    std::vector<AudioClipPtr> contrabandThrough;
    AudioClipPtr siren, shutterSlam, keypad;
    /// The arrest asks for these two by name.
    AudioClipPtr arrest, arrestWithInterrogator;
};

const MatchSounds& GetMatchSounds();

} // namespace Roviraz
