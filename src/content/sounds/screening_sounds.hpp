#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

/// The sounds of hiding things, and of finding them.
struct ScreeningSounds {
    AudioClipPtr bagBombTick, bagBombReady;
    /// Climbing into a duffle takes as long as this.
    AudioClipPtr zip;
    AudioClipPtr strain, plugIn, popOut;

    AudioClipPtr wandAlarm, wandSweep;
    AudioClipPtr gateAlarm, gateDing;
    AudioClipPtr beeperReady, beeperAlarm;
    AudioClipPtr beltHum;
    AudioClipPtr shutter, killSwitch;
    /// The robot's babble.
    std::vector<AudioClipPtr> robotFed, robotFull, robotIdle, robotError;
    AudioClipPtr robotChomp;
};

const ScreeningSounds& GetScreeningSounds();

} // namespace Roviraz
