#pragma once

#include "engine/core/random.hpp"

namespace Roviraz::Tovrin {

/// A span of floats, both ends included.
struct TovRangeFloat {
    float min = 0;
    float max = 0;

    /// From the world's generator, so peers do not agree on it.
    float Random() const { return Roviraz::Random::Range(min, max); }
    float Lerp(float t) const { return Roviraz::Lerp(min, max, t); }
    float LerpUnclamped(float t) const { return Roviraz::LerpUnclamped(min, max, t); }
    float InverseLerp(float value) const { return Roviraz::InverseLerp(min, max, value); }
    bool Contains(float value) const { return min <= value && value <= max; }
};

/// A span of integers, both ends included.
struct TovRangeInt {
    int minInclusive = 0;
    int maxInclusive = 0;

    /// From the world's generator, so peers do not agree on it.
    int Random() const { return Roviraz::Random::RangeInt(minInclusive, maxInclusive + 1); }
    int LerpUnclamped(int numerator, int denominator) const {
        return minInclusive + numerator * (maxInclusive - minInclusive) / denominator;
    }
};

namespace ListExtensions {
using Roviraz::Random::Shuffle;
}

namespace RandomExtensions {
/// Whether a draw from 0..1 falls within `probability`; a probability of 0 never does.
constexpr bool Chance(float random, float probability) {
    return Clamp(random, std::numeric_limits<float>::denorm_min(), 1) < probability;
}
} // namespace RandomExtensions

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::TovRangeFloat;
using Tovrin::TovRangeInt;
namespace ListExtensions = Tovrin::ListExtensions;
namespace RandomExtensions = Tovrin::RandomExtensions;
} // namespace Roviraz
