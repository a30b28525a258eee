#pragma once

#include <iterator>

#include "engine/core/math.hpp"

/// Draws from the current world's generator. Peers do not share it: what all must agree on uses a sent seed.
namespace Roviraz::Random {

uint64_t Bits64();
/// 0..1, short of 1.
float Value();
float Range(float min, float max);
/// `min` when the range is empty.
int RangeInt(int min, int maxExclusive);
bool Chance(float probability);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
Vec3 Inside(const Bounds& box);
Quat Rotation();

/// The list must not be empty.
decltype(auto) Pick(auto&& list) {
    return list[RangeInt(0, static_cast<int>(std::size(list)))];
}

void Shuffle(auto& list) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left)
        std::swap(list[left - 1], list[RangeInt(0, left)]);
}

} // namespace Roviraz::Random
