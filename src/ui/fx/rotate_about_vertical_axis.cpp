/*
 * Turns an object about its parent's vertical axis, at a speed that follows a sine of the game
 * clock and in a direction that flips every 20 seconds.
 */
#include "ui/fx/rotate_about_vertical_axis.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

void RotateAboutVerticalAxis::OnStart() {
    // A random start within the interval keeps several such objects from reversing together.
    timeSinceDirectionChange = Random::Range(0, DirectionChangeInterval);
}

void RotateAboutVerticalAxis::OnUpdate() {
    timeSinceDirectionChange += Time::Delta();
    if (timeSinceDirectionChange >= DirectionChangeInterval) {
        timeSinceDirectionChange = 0;
        directionMultiplier = -directionMultiplier;
    }
    // Runs between 0.6 and 1.4, so the default 30 becomes 18 to 42 degrees a second.
    const float swell = 1 + SpeedVariationAmount * float(std::sin(SpeedVariationFrequency * Time::Now()));
    const float degrees = directionMultiplier * baseSpeed * swell * Time::Delta();
    Object().SetLocalRotation(Normalized(Euler(0, degrees, 0) * Object().LocalRotation()));
}

} // namespace Roviraz
