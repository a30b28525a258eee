/*
 * Turns one 64-bit state in the current world into random numbers, points, directions and
 * rotations. Every draw goes through Bits64 and advances that state, so the order of calls decides
 * the results. Ball shapes retry, so they use a varying number of draws.
 */
#include "engine/core/random.hpp"

#include "engine/core/world.hpp"

namespace Roviraz::Random {
namespace {

template <class V>
V InsideUnitBall() {
    while (true) {
        V point;
        for (int axis = 0; axis < V::length(); ++axis) point[axis] = Range(-1, 1);
        // Rejecting the cube's corners keeps the spread even; the lower bound leaves a length that
        // can be normalised.
        if (const float square = glm::dot(point, point); square <= 1 && square > 1e-6f) return point;
    }
}

} // namespace

uint64_t Bits64() {
    // SplitMix64: any seed, 0 included, is a good one.
    uint64_t bits = World::Current().randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Value() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24, never rounded up to 1.
    return static_cast<float>(Bits64() >> 40) / (1 << 24);
}
float Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RangeInt(int min, int maxExclusive) {
    // Widened because the span of two ints can overflow an int. From -2 to 3 it is 5, giving
    // -2..2.
    const int64_t span = int64_t{maxExclusive} - min;
    return span <= 0 ? min : static_cast<int>(min + static_cast<int64_t>(Bits64() % span));
}

bool Chance(float probability) {
    return Value() < probability;
}
Vec2 InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}
Vec3 InsideUnitSphere() {
    return InsideUnitBall<Vec3>();
}
Vec3 OnUnitSphere() {
    return Normalized(InsideUnitSphere());
}

Vec3 Inside(const Bounds& box) {
    // Braces fix the order of the draws: x, y, z.
    return box.min + box.Size() * Vec3{Value(), Value(), Value()};
}

Quat Rotation() {
    // An even spread of directions in four dimensions gives an even spread of rotations.
    const Vec4 point = InsideUnitBall<Vec4>();
    return Normalized(Quat(point.w, point.x, point.y, point.z));
}

} // namespace Roviraz::Random
