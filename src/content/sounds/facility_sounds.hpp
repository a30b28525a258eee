#pragma once

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

/// The sounds of what carries people about the terminal, and of its odds and ends.
struct FacilitySounds {
    AudioClipPtr escalatorHum;
};

const FacilitySounds& GetFacilitySounds();

} // namespace Roviraz
