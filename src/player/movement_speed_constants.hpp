#pragma once

#include "engine/core/math.hpp"

/// Speeds are metres a second; an acceleration is the share of the missing speed that is made up each second.
namespace Roviraz::MovementSpeedConstants {

inline constexpr float WALK_SPEED = 5;
inline constexpr float SPRINT_SPEED = 10;
inline constexpr float ACCELERATION = 5;
inline constexpr float AIRBORNE_SPEED_BOOST = 2.5f;

inline constexpr float SEGWAY_SPEED = 30;
inline constexpr float SEGWAY_MAX_SPEED = 45;
inline constexpr float SEGWAY_ACCELERATION = 0.5f;
inline constexpr float SEGWAY_DECELERATION_FACTOR = 1.25f;
inline constexpr float SEGWAY_STRAFE_DEGREES_FOR_MAX_SPEED = 360;
inline constexpr float SEGWAY_STRAFE_DECAY_DEGREES_PER_SECOND = 30;

/// A rider who weaves goes faster.
constexpr float GetSegwaySpeed(float accumlatedMouseStrafeDegrees) {
    return Lerp(SEGWAY_SPEED, SEGWAY_MAX_SPEED, accumlatedMouseStrafeDegrees / SEGWAY_STRAFE_DEGREES_FOR_MAX_SPEED);
}

} // namespace Roviraz::MovementSpeedConstants
