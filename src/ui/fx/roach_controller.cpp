/*
 * Moves a roach by writing its pose each frame. An update looks for a surface, moves along it and
 * tilts to it, all on one copy of the pose that is written back at the end. StickToSurface must
 * run first, because the surfaceNormal it finds steers the later steps; when it finds none,
 * gravity takes over. Contact with a player destroys the roach.
 */
#include "ui/fx/roach_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "player/tov_player.hpp"

namespace Roviraz {

void RoachController::OnStart() {
    rb = Object().Get<Rigidbody>();
    if (!rb) rb = Object().Add<Rigidbody>();
    rb->useGravity = false;
    rb->constraints = AxisLocks::Rotation;
    PickDirection();
    directionTimer = directionChangeInterval;
}

Vec3 RoachController::AlongSurface(Vec3 direction) const {
    return surfaceNormal ? ProjectOnPlane(direction, *surfaceNormal) : direction;
}

void RoachController::PickDirection() {
    // At the start no surface is known, so the first heading may point in any direction in space.
    currentDirection = Normalized(AlongSurface(Random::Inside({Vec3(-1), Vec3(1)})));
}

void RoachController::OnUpdate() {
    directionTimer -= Time::Delta();
    if (directionTimer <= 0) {
        PickDirection();
        // With the default interval of 2, a heading lasts about 1.5 to 2.5 seconds, which keeps
        // roaches from turning in step.
        directionTimer = directionChangeInterval + Random::Range(-0.5f, 0.5f);
    }

    Pose pose = Object().WorldPose();
    StickToSurface(pose);
    Move(pose);
    if (surfaceNormal) AlignToSurface(pose);
    Object().SetPose(pose);
}

void RoachController::StickToSurface(Pose& pose) {
    constexpr float SettleRate = 5;
    surfaceNormal.reset();
    // These are the roach's own sides, and the first hit wins, so the surface beneath it outranks
    // a wall ahead.
    for (const Vec3& side : {Axis::Down, Axis::Up, Axis::Forward, Axis::Back, Axis::Right, Axis::Left}) {
        const auto hit =
            Physics::Current().Raycast(pose.position, pose.rotation * side, raycastDistance, surfaceLayerMask);
        if (!hit) continue;
        surfaceNormal = hit->normal;
        // Closes a share of the gap each frame, 5 * 0.02 = 10% at 0.02 s, so that the roach eases
        // onto a new surface instead of jumping.
        pose.position = Lerp(pose.position, hit->point + hit->normal * stickDistance, SettleRate * Time::Delta());
        break;
    }
    rb->useGravity = !surfaceNormal;
}

void RoachController::Move(Pose& pose) const {
    // The heading may have been picked on another surface, so it is projected again. What remains
    // can be shorter than 1, which slows the roach until the next pick.
    const Vec3 heading = AlongSurface(currentDirection);
    if (heading == Vec3()) return;
    pose.position += heading * moveSpeed * Time::Delta();
    pose.rotation = Slerp(pose.rotation, LookRotation(heading), rotationSpeed * Time::Delta());
}

void RoachController::AlignToSurface(Pose& pose) const {
    Vec3 forward = Normalized(AlongSurface(pose.rotation * Axis::Forward));
    // When the roach faces straight along the normal, nothing is left of its forward after
    // projection, so world forward stands in.
    if (forward == Vec3()) forward = AlongSurface(Axis::Forward);
    pose.rotation = Slerp(pose.rotation, LookRotation(forward, *surfaceNormal), rotationSpeed * Time::Delta() / 2);
}

void RoachController::OnTriggerEnter(Collider& other) {
    // Trigger and collision contacts both end up here; the doomed check keeps a further contact
    // from playing the squish again.
    if (Object().IsDoomed() || !other.Object().Root().Get<TovPlayer>()) return;
    if (squishSound) {
        // The sound gets an object of its own, because a source on the roach would vanish with it.
        SceneObject& sound = GetWorld().Create("Squish", Object().Position());
        sound.Add<AudioSource>().PlayOneShot(squishSound, soundVolume);
        sound.DestroyAfter(squishSound->Length());
    }
    Object().Destroy();
}

} // namespace Roviraz
