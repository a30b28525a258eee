/*
 * Groups the gadget clips in one struct, read through a getter that shares them.
 */
#pragma once

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

struct GadgetSounds {
    AudioClipPtr pinPull, smokeHiss, sprayHiss, gulp, rocket, incoming, c4Beep, c4Blast, ratchet, rotor, vestBlast;
};

const GadgetSounds& GetGadgetSounds();

} // namespace Roviraz
