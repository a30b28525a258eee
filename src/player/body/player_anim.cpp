/*
 * Turns the player's step progress or measured motion into a target height, offset or tilt, and
 * eases an offset object toward it. The four components share one smoothing helper, and the two
 * that scale also share the one that keeps the volume. The velocity is measured from the position
 * at the previous call, so a component should measure once a frame.
 */
#include "player/body/player_anim.hpp"

#include "player/tov_player.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {
namespace {

/// Of a cylinder 1 m wide and 2 m high.
constexpr float CylinderVolume = Pi / 2;
constexpr float TallestHeight = 3;
constexpr float FastestPlayer = 80;

// Off, Weak and Strong give 0, 0.5 and 1.
float FactorOf(PlayerAnimStrength strength) {
    return static_cast<float>(strength) / 2;
}

} // namespace

void PlayerAnim::OnDisable() {
    // Without this, the first measurement after enabling again would count all movement made in
    // between.
    lastPosition.reset();
    currentVelocity = 0;
    if (!offsetTransform) return;
    offsetTransform->SetLocalPose({});
    offsetTransform->SetLocalScale(1);
}

float PlayerAnim::StepPhase() const {
    const float progress = Clamp01(player->footstepsProgress);
    // A progress of 0.75 gives -0.25.
    return progress > 0.5f ? progress - 1 : progress;
}

Vec3 PlayerAnim::MeasureVelocity() {
    const Vec3 position = player->Object().Position();
    const Vec3 moved = position - std::exchange(lastPosition, position).value_or(position);
    // The strict comparison also rejects a zero frame time, so nothing is divided by zero.
    return Length(moved) < FastestPlayer * Time::Delta() ? moved / Time::Delta() : Vec3();
}

float PlayerAnim::Smooth(float from, float to, float& velocity) const {
    if (Time::Delta() <= 0) return from;
    // Limiting how far ahead the target lies caps the speed; an infinite maxSpeed leaves the
    // target as it is.
    return SmoothDamp(from, MoveTowards(from, to, maxSpeed * smoothTime), velocity, smoothTime, Time::Delta());
}

void PlayerAnim::EaseHeight(float target, float lowest) {
    const float height =
        Clamp(Smooth(2 * offsetTransform->LocalScale().y, target, currentVelocity), lowest, TallestHeight);
    // Solves the cylinder's volume for its width: height 2 gives width 1, and height 0.5 gives
    // width 2.
    const float width = 2 * std::sqrt(CylinderVolume / (height * Pi));
    offsetTransform->SetLocalScale({width, height / 2, width});
}

void PlayerAnimBob::OnLateUpdate() {
    // It serves this peer's own player alone, so it rests on everybody else's; the player wakes it if it becomes ours.
    if (!player->IsLocalPlayer()) return SetResting(true);
    EaseHeight(Lerp(minHeight, maxHeight, 0.5f + StepPhase() * footstepsMultiplier * FactorOf(strength)), 1);
}

void PlayerAnimSquashAndStretch::OnLateUpdate() {
    EaseHeight(Lerp(minHeight, maxHeight, MeasureFall() + footstepsMultiplier * StepPhase()), 0.5f);
}

void PlayerAnimBounce::OnUpdate() {
    const float target = Lerp(minYOffset, maxYOffset, MeasureFall());
    offsetTransform->SetLocalPosition({0, Smooth(offsetTransform->LocalPosition().y, target, currentVelocity), 0});
}

void PlayerAnimTilt::OnUpdate() {
    constexpr float SteepestTilt = 60;
    // As the bob, it rests on everybody else's player.
    if (!player->IsLocalPlayer()) return SetResting(true);
    if (!player->controller) return;
    const Vec3 velocity = Flat(MeasureVelocity());
    // Running faster than nominal leans further than maxTiltDegrees: twice the speed with 20
    // degrees gives 40, and SteepestTilt ends it.
    const float tilt =
        Clamp(Length(velocity) / player->controller->NominalMaxHorizontalSpeed() * maxTiltDegrees, 0, SteepestTilt);
    const Vec3 heading = playerTransform->InverseTransformDirection(Normalized(velocity));
    const Vec2 target{tilt * FactorOf(forwardBackwardStrength) * heading.z,
                      -tilt * FactorOf(leftRightStrength) * heading.x};
    for (int axis = 0; axis < 2; ++axis)
        currentRotation[axis] = Smooth(currentRotation[axis], target[axis], rotationCurrentVelocity[axis]);
    offsetTransform->SetLocalRotation(Euler(currentRotation.x, 0, currentRotation.y));
}

} // namespace Roviraz
