/*
 * Flies an object along a cubic Bezier curve and ends the flight with a blast on the server. A
 * launch method stores the target and then enables the component; OnEnable resets the flight and
 * builds the curve, OnUpdate moves along it, and Arrive ends it. The target must be stored before
 * enabling, since OnEnable reads it at once. A moving target is sampled only there, so the missile
 * does not follow it afterwards.
 */
#include "gadgets/bezier_missile.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_object.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "replication/network.hpp"

namespace Roviraz {
namespace {

constexpr float ShortestFlight = 1e-5f;
constexpr float NoseLookAhead = 0.01f;
/// A spent missile lies hidden this long and then goes, so that shot after shot leaves nothing behind.
constexpr double SpentSeconds = 3;

} // namespace

void BezierMissile::LaunchAtPosition(Vec3 position) {
    target = nullptr;
    targetPosition = position;
    hasTargetPosition = true;
    SetEnabled(true);
}

void BezierMissile::LaunchAtTransform(SceneObject& targetTransform) {
    target = targetTransform;
    hasTargetPosition = false;
    SetEnabled(true);
}

Vec3 BezierMissile::PointAt(float s) const {
    const float r = 1 - s;
    return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
}

void BezierMissile::OnEnable() {
    timer = 0;
    initialized = impactSfxTriggered = impactReached = false;
    if (!InitializeCurve()) return;
    if (launchSfx) launchSfx->Play();
    // A delay of -2 starts the clip two seconds in; the flag then keeps OnUpdate from starting it
    // again.
    if (impactSfx && impactSfxDelay < 0) {
        impactSfx->Play();
        impactSfx->Seek(-impactSfxDelay);
        impactSfxTriggered = true;
    }
}

bool BezierMissile::InitializeCurve() {
    if (!hasTargetPosition && !target) return false;
    p0 = Object().Position();
    p3 = hasTargetPosition ? targetPosition : target->Position();
    const float distance = Distance(p0, p3);
    flightTime = distance / speed;
    // With the target at the muzzle there is no direction, and dividing by the distance would
    // spoil the curve.
    const Vec3 toward = distance > ShortestFlight ? (p3 - p0) / distance : Vec3{};
    const Vec3 rise = Axis::Up * distance * arcHeightRatio;
    // At 40 metres and the default ratios, p1 lies 10 metres ahead of the muzzle and 10 up.
    p1 = p0 + Object().Forward() * distance * launchControlRatio + rise;
    p2 = p3 - toward * distance * targetControlRatio + rise;
    initialized = true;
    return true;
}

void BezierMissile::OnUpdate() {
    if (!initialized || impactReached) return;
    timer += Time::Delta();
    // A target at the muzzle is reached at once.
    const float t = flightTime > 0 ? Clamp01(timer / flightTime) : 1;
    // Cubing makes the missile gather speed: halfway through the time it has covered only 0.125 of
    // the curve parameter.
    const float s = t * t * t;
    const Vec3 here = PointAt(s);
    Object().SetPosition(here);
    // At s = 1 both points coincide, so the last rotation is kept.
    if (const Vec3 ahead = Normalized(PointAt(std::min(s + NoseLookAhead, 1.f)) - here); SqrLength(ahead) > 0)
        Object().SetRotation(LookRotation(ahead));
    if (!impactSfxTriggered && impactSfxDelay >= flightTime - timer) {
        impactSfxTriggered = true;
        if (impactSfx) impactSfx->Play();
    }
    if (t >= 1) Arrive();
}

void BezierMissile::Arrive() {
    impactReached = true;
    if (launchSfx) launchSfx->Stop();
    if (impactSfx) impactSfx->Stop();
    if (missileModel) missileModel->SetActive(false);
    Object().DestroyAfter(SpentSeconds);
    if (Network::IsServerActive() && dynamitePrefab)
        DynamiteInteractable::ServerBlastAt(*dynamitePrefab, {Object().Position()});
}

} // namespace Roviraz
