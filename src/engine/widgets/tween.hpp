#pragma once

#include "engine/core/routine.hpp"

#include <functional>

namespace Roviraz {

/// Calls `apply` once a frame with the progress, 0..1, of so many game seconds, counting the frame that it starts in.
/// It ends on the frame after the progress has reached 1; with no seconds it applies 1 and ends at once.
///
///     co_await Tween(0.2f, [this](float t) { label->color.a = t; });
///
/// Capture only pointers, references and numbers: g++ 12 destroys the captures of such a lambda twice.
Routine Tween(float seconds, std::function<void(float)> apply);

/// The same on real time, which goes on while the game is paused.
Routine RealTween(float seconds, std::function<void(float)> apply);

/// Overshoots 1 a little before it settles there.
constexpr float EaseOutBack(float t) {
    return 1 + (t - 1) * (t - 1) * (2.70158f * (t - 1) + 1.70158f);
}

} // namespace Roviraz
