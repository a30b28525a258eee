/*
 * Computes elastic and bouncing easing curves; the other two bounces are built by mirroring and
 * halving the ease-out one.
 */
#pragma once

#include "engine/core/math.hpp"

/// Springy curves from 0 at 0 to 1 at 1.
namespace Roviraz::Tovrin::TovEasings {

inline float EaseOutElastic(float x) {
    // At 1 the formula would give about 1.0005, so the ends are returned exactly.
    if (x == 0 || x == 1) return x;
    return std::exp2(-10 * x) * std::sin((10 * x - 0.75f) * Tau / 3) + 1;
}

constexpr float EaseOutBounce(float x) {
    constexpr float Steepness = 7.5625f;
    constexpr float Span = 2.75f;
    const auto bounce = [x](float middle, float lowest) {
        return Steepness * (x - middle / Span) * (x - middle / Span) + lowest;
    };
    // Neighbouring parabolas meet at height 1: at x = 1 / Span the first gives 7.5625 / (2.75 *
    // 2.75) = 1 and the second 0.25 + 0.75 = 1.
    if (x < 1 / Span) return bounce(0, 0);
    if (x < 2 / Span) return bounce(1.5f, 0.75f);
    if (x < 2.5f / Span) return bounce(2.25f, 0.9375f);
    return bounce(2.625f, 0.984375f);
}

constexpr float EaseInBounce(float x) {
    return 1 - EaseOutBounce(1 - x);
}

constexpr float EaseInOutBounce(float x) {
    return x < 0.5f ? (1 - EaseOutBounce(1 - 2 * x)) / 2 : (1 + EaseOutBounce(2 * x - 1)) / 2;
}

} // namespace Roviraz::Tovrin::TovEasings

namespace Roviraz {
namespace TovEasings = Tovrin::TovEasings;
}
