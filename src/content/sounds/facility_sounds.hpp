#pragma once

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

/// The sounds of what carries people about the terminal, and of its odds and ends.
struct FacilitySounds {
    AudioClipPtr escalatorHum;
    /// The segway's two horn tones, its motor, the beep of backing up, a skid, a crash and a loose piece landing.
    AudioClipPtr hornHigh, hornLow, segwayWhirr, backupBeep, skid, segwayCrash, clatter;
    AudioClipPtr liftHum, liftDing, liftButton, liftRefusal;
    /// Something dropping into a bin, and the lid swinging shut after it.
    AudioClipPtr trash;
    /// A boot against sheet steel.
    AudioClipPtr ventKick;
    /// The wardrobe's curtain swishing.
    AudioClipPtr curtain;
};

const FacilitySounds& GetFacilitySounds();

} // namespace Roviraz
