#pragma once

#include "engine/audio/audio_clip.hpp"

namespace Roviraz {

/// The intercom's switch: a click, and the speakers across the terminal waking up.
std::vector<AudioClipPtr> IntercomClicks();

} // namespace Roviraz
