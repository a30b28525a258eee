/*
 * Supplies the speeds and accelerations for walking or riding a segway, choosing by mode on each
 * call, so a switch takes effect at the next read. Segway speed comes from one running total of
 * degrees turned: look input adds to it and OnUpdate lets it decay toward zero.
 */
#include "player/tov_player_config.hpp"

#include "engine/core/time.hpp"
#include "player/movement_speed_constants.hpp"

namespace Roviraz {

using namespace MovementSpeedConstants;

void TovPlayerConfig::SetSegwayModeEnabled(bool enabled) {
    isSegwayModeEnabled = enabled;
    // Leaving the segway drops the stored turning, so the next ride starts from none.
    if (!enabled) segwayAccumlatedMouseStrafeDegrees = 0;
}

void TovPlayerConfig::AccumulateSegwayMouseStrafeDegrees(float degrees) {
    // On foot the cap is zero, so turning stores nothing. Left and right both add, since the sign
    // is dropped.
    const float most = isSegwayModeEnabled ? SEGWAY_STRAFE_DEGREES_FOR_MAX_SPEED : 0;
    segwayAccumlatedMouseStrafeDegrees = std::min(segwayAccumlatedMouseStrafeDegrees + std::abs(degrees), most);
}

float TovPlayerConfig::WalkSpeed() const {
    return isSegwayModeEnabled ? GetSegwaySpeed(segwayAccumlatedMouseStrafeDegrees) : WALK_SPEED;
}

float TovPlayerConfig::SprintSpeed() const {
    return isSegwayModeEnabled ? GetSegwaySpeed(segwayAccumlatedMouseStrafeDegrees) : SPRINT_SPEED;
}

float TovPlayerConfig::AirborneSpeedBoost() const {
    return isSegwayModeEnabled ? 0 : AIRBORNE_SPEED_BOOST;
}

float TovPlayerConfig::Acceleration() const {
    return isSegwayModeEnabled ? SEGWAY_ACCELERATION : ACCELERATION;
}

float TovPlayerConfig::NonGroundedAcceleration() const {
    return isSegwayModeEnabled ? SEGWAY_ACCELERATION : nonGroundedAcceleration;
}

float TovPlayerConfig::DecelerationFactor() const {
    return isSegwayModeEnabled ? SEGWAY_DECELERATION_FACTOR : decelerationFactor;
}

void TovPlayerConfig::OnUpdate() {
    segwayAccumlatedMouseStrafeDegrees =
        MoveTowards(segwayAccumlatedMouseStrafeDegrees, 0, SEGWAY_STRAFE_DECAY_DEGREES_PER_SECOND * Time::Delta());
}

} // namespace Roviraz
