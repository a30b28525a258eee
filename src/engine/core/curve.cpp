/*
 * Finds the keys on either side of a time and blends their values.
 */
#include "engine/core/curve.hpp"

#include "engine/core/math.hpp"

namespace Roviraz {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later, so of two keys at the same time the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = *(next - 1);
    const float t = InverseLerp(previous.time, next->time, time);
    return Lerp(previous.value, next->value, eased ? SmoothStep(t) : t);
}

} // namespace Roviraz
