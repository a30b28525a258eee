#pragma once

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

/// A traveller's wordless small talk, in a middling voice.
const std::vector<AudioClipPtr>& Mumbles();

} // namespace Roviraz
