#pragma once

#include "engine/animation/animator_controller.hpp"

namespace Roviraz {

/// How everybody moves.
///
/// - "Move" blends from standing to running by the float "Speed", in metres a second, and raises "Step" at each
/// footfall.
/// - "Jump1" and "Jump2", both tagged "Jump", last until the trigger "Land".
/// - The bools "isDiving" and "isSitting" hold those poses.
/// - The trigger "Emote" plays the one of `EmoteClips` that the integer "EmoteIndex" names.
const AnimatorControllerPtr& PeopleController();
const std::vector<AnimationClipPtr>& EmoteClips();

} // namespace Roviraz
