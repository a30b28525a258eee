#pragma once

#include "player/cameras/sphere_cast_camera.hpp"

namespace Roviraz {

class OrbitalFollow;

/// Circles the follow camera slowly round the fallen player, starting from the way they were looking.
class RagdollCameraOrbit final : public Component, public CameraBoom {
public:
    /// Before the orbit places the camera.
    static constexpr int ExecutionOrder = 2900;
    static constexpr Vec3 SphereCastOffset{0, 1, 0};

    float sphereCastMaxDistance = 7;
    /// Seconds before it starts to circle, and then until it is up to speed.
    float orbitDelay = 0;
    float orbitRampTime = 2;
    float orbitDegreesPerSecond = 30;
    /// The one on this object, unless set.
    Ref<OrbitalFollow> orbit;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    double ragdollStartTime = 0;
};

/// Lets the player turn the follow camera on its object, at the sensitivity of the settings.
class RagdollCameraLookGain final : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void Turn(float yaw, float pitch);
};

} // namespace Roviraz
