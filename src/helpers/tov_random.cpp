/*
 * Draws repeatable pseudo-random numbers from one 64-bit state. Each draw advances that state
 * through Step, so the order and number of calls must match wherever the same values are expected.
 */
#include "helpers/tov_random.hpp"

#include <limits>

#include "engine/core/random.hpp"

namespace Roviraz::Tovrin {

TovRandom::TovRandom() : TovRandom(Random::Bits64()) {}

// A state of 0 would stay 0 for ever, which is why SetSeed never stores one.
std::uint64_t TovRandom::Step() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state;
}

std::uint64_t TovRandom::Below(std::uint64_t span) {
    // Drawn before the span is looked at, so an empty span also uses up one value and the sequence
    // stays in step.
    std::uint64_t output = Next();
    return span == 0 ? 0 : output % span;
}

std::uint64_t TovRandom::Range(std::uint64_t minInclusive, std::uint64_t maxExclusive) {
    return minInclusive + Below(maxExclusive - minInclusive);
}

// Unsigned wrap-around carries negative bounds through: for -3 and 2 the span is 5, and a
// remainder of 4 gives 1.
std::int64_t TovRandom::Range(std::int64_t minInclusive, std::int64_t maxExclusive) {
    return static_cast<std::int64_t>(
        Range(static_cast<std::uint64_t>(minInclusive), static_cast<std::uint64_t>(maxExclusive)));
}

int TovRandom::Range(int minInclusive, int maxExclusive) {
    return static_cast<int>(Range(std::int64_t{minInclusive}, std::int64_t{maxExclusive}));
}

double TovRandom::Range(double minInclusive, double maxInclusive) {
    return (maxInclusive - minInclusive) * NextDouble() + minInclusive;
}

float TovRandom::Range(TovRangeFloat rangeFloat) {
    return static_cast<float>(Range(double{rangeFloat.min}, double{rangeFloat.max}));
}

int TovRandom::Range(TovRangeInt rangeInt) {
    // Widened before the 1 is added, so a maxInclusive of the largest int does not overflow.
    return static_cast<int>(Range(std::int64_t{rangeInt.minInclusive}, std::int64_t{rangeInt.maxInclusive} + 1));
}

std::uint64_t TovRandom::FairRange(std::uint64_t maxExclusive) {
    if (maxExclusive == 0) return Below(0);
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() / maxExclusive * maxExclusive;
    std::uint64_t output = Next();
    while (output > limit) output = Next();
    return output % maxExclusive;
}

std::uint64_t TovRandom::FairRange(std::uint64_t minInclusive, std::uint64_t maxExclusive) {
    return minInclusive + FairRange(maxExclusive - minInclusive);
}

} // namespace Roviraz::Tovrin
