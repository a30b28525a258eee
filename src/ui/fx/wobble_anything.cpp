/*
 * Sets an object's local pose and scale each frame to the values stored at creation plus sine
 * offsets, so nothing accumulates. Switching the wobble off leaves the object wherever it was last
 * put.
 */
#include "ui/fx/wobble_anything.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

void WobbleAnything::OnCreate() {
    start = Object().LocalPose();
    startScale = Object().LocalScale();
    if (!randomizeSeed) return;
    // The seeds are phases in radians that keep the motions out of step. Left at zero, x and y
    // trace a circle.
    for (float* seed : {&posSeedX, &posSeedY, &rotSeed, &scaleSeed}) *seed = Random::Range(0, 1000);
    DebugLog("Seeds: posX={}, posY={}, rot={}, scale={}", posSeedX, posSeedY, rotSeed, scaleSeed);
}

void WobbleAnything::OnUpdate() {
    if (!wobbleEnabled) return;
    const double t = Time::UnscaledNow() * speed;
    const Vec3 sway{std::sin(t + posSeedX), std::cos(t + posSeedY), 0};
    const float roll = rotationAmount * float(std::sin(t + rotSeed));
    Object().SetLocalPose({start.position + sway * positionAmount, start.rotation * Euler(0, 0, roll)});
    // The same amount is added to each component, so with the default a scale of 1 runs from 0.9
    // to 1.1.
    Object().SetLocalScale(startScale + (scaleWobbleEnabled ? scaleAmount * float(std::sin(t + scaleSeed)) : 0));
}

} // namespace Roviraz
