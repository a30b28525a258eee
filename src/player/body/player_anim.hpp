#pragma once

#include <optional>

#include "engine/core/scene_object.hpp"

// The small procedural motions that lie over a player's animation. Each moves one object between the player and its
// model, and puts that object back when it is disabled.
namespace Roviraz {

class TovPlayer;

enum class PlayerAnimStrength { Off, Weak, Strong };

/// What the four have in common.
class PlayerAnim : public Component {
public:
    /// After the player has moved, and before anything is put in its hands.
    static constexpr int ExecutionOrder = 150;

    Ref<TovPlayer> player;
    Ref<SceneObject> offsetTransform;
    float smoothTime = 0.08f;
    /// Of the smoothed value, each second.
    float maxSpeed = Infinity;

    void OnDisable() override;

protected:
    /// Runs from 0 up to 0.5, and from -0.5 back to 0, over a step.
    float StepPhase() const;
    /// The player's, since the last call; none without a frame time or across a teleport.
    Vec3 MeasureVelocity();
    /// 0 when rising fast, 0.5 at rest and 1 when falling fast.
    float MeasureFall() { return InverseLerp(6, -6, MeasureVelocity().y); }
    float Smooth(float from, float to, float& velocity) const;
    /// Eases toward a height, of which 2 is the model's own, and keeps the volume.
    void EaseHeight(float target, float lowest);

    float currentVelocity = 0;

private:
    std::optional<Vec3> lastPosition;
};

/// Bobs the local player's eyes with its steps.
class PlayerAnimBob final : public PlayerAnim {
public:
    float minHeight = 2;
    float maxHeight = 2;
    float footstepsMultiplier = 1;
    PlayerAnimStrength strength = PlayerAnimStrength::Strong;

    void OnLateUpdate() override;
};

/// Squashes a body as it rises, stretches it as it falls, and pumps it with the steps.
class PlayerAnimSquashAndStretch final : public PlayerAnim {
public:
    float minHeight = 2;
    float maxHeight = 2;
    float footstepsMultiplier = 0;

    void OnLateUpdate() override;
};

/// Lets a body lag behind its own rise and fall.
class PlayerAnimBounce final : public PlayerAnim {
public:
    float minYOffset = 0;
    float maxYOffset = 0;

    void OnUpdate() override;
};

/// Leans the local player's body into the way it is going.
class PlayerAnimTilt final : public PlayerAnim {
public:
    /// The one that turns with the heading.
    Ref<SceneObject> playerTransform;
    float maxTiltDegrees = 0;
    PlayerAnimStrength forwardBackwardStrength = PlayerAnimStrength::Strong;
    PlayerAnimStrength leftRightStrength = PlayerAnimStrength::Strong;

    void OnUpdate() override;

private:
    /// Pitch and roll.
    Vec2 currentRotation;
    Vec2 rotationCurrentVelocity;
};

} // namespace Roviraz
