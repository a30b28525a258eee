/*
 * Coroutines that add up frame times and hand a callback the share of the duration that has
 * passed, clamped so that the last step lands on 1.
 */
#include "engine/widgets/tween.hpp"

#include "engine/core/math.hpp"
#include "engine/core/time.hpp"

namespace Roviraz {

Routine Tween(float seconds, std::function<void(float)> apply) {
    if (seconds <= 0) apply(1);
    for (float elapsed = 0; elapsed < seconds;) {
        // Added before the callback, so a tween of 0.2 seconds begins at 0.25 in a frame of 0.05.
        elapsed += Time::Delta();
        apply(Clamp01(elapsed / seconds));
        co_await NextFrame();
    }
}

Routine RealTween(float seconds, std::function<void(float)> apply) {
    if (seconds <= 0) apply(1);
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::UnscaledDelta();
        apply(Clamp01(elapsed / seconds));
        co_await NextFrame();
    }
}

} // namespace Roviraz
