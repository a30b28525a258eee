#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"

/// What bodies sound like.
namespace Roviraz::BodySounds {

using Clips = std::vector<AudioClipPtr>;

const Clips& WalkingSteps();
/// Left and right in turn.
const Clips& RunningSteps();
const Clips& Jumps();
const Clips& Landings();
const Clips& LadderRungs();
/// The last is the extreme one.
const Clips& Farts();

AudioClipPtr BodyThud();
AudioClipPtr Dive();
AudioClipPtr Roll();
AudioClipPtr TackleHit();
AudioClipPtr BodyDrop();

} // namespace Roviraz::BodySounds
