#pragma once

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

/// The vending machines, the shop tills and the casino.
struct AttractionSounds {
    AudioClipPtr coinIn, whirr, jamAlarm, drop, till;
    std::vector<AudioClipPtr> thumps;
    AudioClipPtr chipClick, chipStack, coinLaunch, coinClink, coinHeads, coinSide;
    /// Each has a short sting and then, from 1.3 s, the part that the tables play.
    AudioClipPtr coinTails, shellLose;
    AudioClipPtr shellWin, sparkle;
};

const AttractionSounds& GetAttractionSounds();

} // namespace Roviraz
