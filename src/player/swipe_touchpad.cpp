/*
 * Each frame turns the pointer's motion into a target, then eases swipeInput towards it.
 */
#include "player/swipe_touchpad.hpp"

#include "engine/core/time.hpp"

namespace Roviraz {

void SwipeTouchpad::OnPointerDown(Vec2 position) {
    // Setting both keeps the jump from the last touch out of the next delta.
    pointer = previousPointer = position;
    targetInput = swipeInput = {};
}

void SwipeTouchpad::OnUpdate() {
    const Vec2 delta = pointer - std::exchange(previousPointer, pointer);
    if (Length(delta) >= minPixelDelta) {
        targetInput = glm::clamp(delta * sensitivity, -1.f, 1.f);
    } else {
        // Takes away no more than what is left, so it stops at zero.
        targetInput -= ClampLength(targetInput, decaySpeed * Time::Delta());
    }
    swipeInput = Lerp(swipeInput, targetInput, smoothSpeed * Time::Delta());
    if (SqrLength(swipeInput) < 1e-4f) swipeInput = {};
}

} // namespace Roviraz
