#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace Roviraz {

class AudioSource;
class Template;

/// A missile that flies a high arc to its target and blasts there. It is no networked object: every peer flies its
/// own copy from the same launch, and only the host's makes the blast. Switching it on launches it.
class BezierMissile final : public Component {
public:
    Ref<AudioSource> launchSfx, impactSfx;
    /// Seconds before arrival at which the incoming sound starts; below 0 it starts at launch, that far into its clip.
    float impactSfxDelay = 1;
    const Template* dynamitePrefab = nullptr;
    Ref<SceneObject> target;
    Ref<SceneObject> missileModel;
    /// Metres a second along the straight line.
    float speed = 40;
    /// Shares of the distance: how high the inner control points rise, and how far they lie from either end.
    float arcHeightRatio = 0.25f;
    float launchControlRatio = 0.25f;
    float targetControlRatio = 0.25f;

    void LaunchAtPosition(Vec3 position);
    void LaunchAtTransform(SceneObject& targetTransform);
    bool HasArrived() const { return impactReached; }
    float FlightTime() const { return flightTime; }
    /// Where the curve is after `s`, from 0 at the muzzle to 1 at the target.
    Vec3 PointAt(float s) const;

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool InitializeCurve();
    void Arrive();

    Vec3 p0, p1, p2, p3;
    Vec3 targetPosition;
    float flightTime = 0;
    float timer = 0;
    bool initialized = false;
    bool impactSfxTriggered = false;
    bool impactReached = false;
    bool hasTargetPosition = false;
};

} // namespace Roviraz
