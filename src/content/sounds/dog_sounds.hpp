#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"

/// What the police dog sounds like.
namespace Roviraz::DogSounds {

using Clips = std::vector<AudioClipPtr>;

/// Quick snuffles at a bag, each a second or so long.
const Clips& Sniffs();
const Clips& Barks();
AudioClipPtr Growl();
/// Jaws snapping shut.
AudioClipPtr Bite();
const Clips& Yelps();
/// A loop.
AudioClipPtr Pant();

} // namespace Roviraz::DogSounds
