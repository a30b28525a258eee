#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/layer_mask.hpp"
#include "helpers/tov_range.hpp"

namespace Roviraz {

/// Every tunable of a player's movement and view, in metres, seconds and degrees; and whether it is riding a segway.
class TovPlayerConfig final : public Component {
public:
    float terminalVelocity = 53;
    /// The downward speed that keeps a standing player on the ground.
    float staticVelocity = 1;
    /// While the ground holds the player up, a stored fall speed this far beyond the real one decays by this factor on
    /// each physics step.
    float fallVelocityMaxDiscrepancy = 4;
    float fallVelocityDiscrepancyDecay = 0.5f;
    /// Bounds the product of a frame's speed multipliers, and the pace of the steps.
    TovRangeFloat additionalSpeedMultiplierRange{0.25f, 4};

    float jumpHeight = 1.5f;
    /// A jump is still allowed this long after leaving the ground.
    float coyoteTime = 0.1f;
    /// A jump brings the player this much nearer to the wanted velocity at once.
    float jumpInstantHorizontalVelocityDelta = 1;
    float segwayDirectionTurnSpeed = 180;
    float gravity = -15;

    float lookSensitivity = 1;
    float lookBottomClamp = -90;
    float lookTopClamp = 90;
    bool yInverted = false;

    float timeBetweenJumps = 0.3f;
    float timeToFall = 0.15f;
    float timeToBeThoroughlyGrounded = 0.1f;
    /// The ground sphere's centre lies this far below the feet.
    float groundCheckOffset = -0.3f;
    float groundCheckRadius = 0.475f;
    LayerMask invertedGroundLayers;
    /// Landing from higher than this knocks the player down.
    float ragdollFallHeight = 10;

    /// For the character controller.
    float slopeLimit = 45;
    float stepOffset = 0.25f;
    float skinWidth = 0.0625f;
    float minMoveDistance = 0;
    LayerMask sceneryLayers = LayerMask::All();
    Vec3 center{0, 1.0625f, 0};
    float radius = 0.5f;
    float height = 2;

    bool IsSegwayModeEnabled() const { return isSegwayModeEnabled; }
    void SetSegwayModeEnabled(bool enabled);
    void AccumulateSegwayMouseStrafeDegrees(float degrees);

    float WalkSpeed() const;
    float SprintSpeed() const;
    float AirborneSpeedBoost() const;
    float Acceleration() const;
    float NonGroundedAcceleration() const;
    /// On the acceleration, while slowing down.
    float DecelerationFactor() const;
    LayerMask GroundLayers() const { return ~invertedGroundLayers; }

    void OnUpdate() override;

private:
    float segwayAccumlatedMouseStrafeDegrees = 0;
    bool isSegwayModeEnabled = false;
    float nonGroundedAcceleration = 3;
    float decelerationFactor = 0.9f;
};

} // namespace Roviraz
