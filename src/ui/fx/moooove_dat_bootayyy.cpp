/*
 * Places an object each frame at its local position from creation plus a sum of sines and noise,
 * so the offset never accumulates and other local moves are overwritten.
 */
#include "ui/fx/moooove_dat_bootayyy.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

void MooooveDatBootayyy::OnCreate() {
    localPosition = Object().LocalPosition();
    timeOffset = Random::Range(0, 100);
}

void MooooveDatBootayyy::OnUpdate() {
    using std::sin, std::cos;
    const float t = float(Time::Now()) * gyrationSpeed + timeOffset;
    const Vec3 offset{
        0.15f * (0.6f * PerlinNoise(1.2f * t, 0) + 0.8f * sin(3.7f * t) + 0.4f * sin(7.3f * t) - 0.3f),
        0.18f * (0.7f * cos(5.1f * t) + verticalTwerkStrength * sin(2.9f * t) + 0.9f * std::abs(sin(1.8f * t))),
        0.12f * (depthWobble * sin(4.2f * t) + 0.35f * cos(6.8f * t) + 0.5f * PerlinNoise(0, 0.9f * t) - 0.25f)};
    // chaosFactor scales the offset before the clamp, so a larger value holds the object at
    // gyrationRadius more often instead of letting it stray farther.
    Object().SetLocalPosition(localPosition + ClampLength(offset * chaosFactor, gyrationRadius));
}

} // namespace Roviraz
