#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Spins its object like a motor, which takes time to run up and to run down.
class SpinWithRamp final : public Component {
public:
    /// One of the object's own axes, or `customAxis` in world space.
    enum class Axis { X, Y, Z, Custom };

    SpinWithRamp() { debugLogs = true; }

    Axis axis = Axis::Y;
    Vec3 customAxis{0, 1, 0};
    /// In degrees a second, and degrees a second squared.
    float targetSpeed = 180;
    float acceleration = 360;
    float deceleration = 360;

    float CurrentSpeed() const { return currentSpeed; }
    void StartSpin();
    void StopSpin();
    void SetTargetSpeed(float speed);

private:
    void OnUpdate() override;
    Vec3 WorldAxis() const;

    float currentSpeed = 0;
    bool isSpinning = false;
};

} // namespace Roviraz
