/*
 * Derives a speed from the change in position between frames, turns it into a walking state and
 * passes both to the animator.
 */
#include "ui/fx/animation_handler.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

const AnimatorParameter Walking("isWalking");

} // namespace

void AnimationHandler::OnStart() {
    lastPosition = Object().Position();
}

void AnimationHandler::OnUpdate() {
    constexpr float SlowestWalk = 0.5f;
    const Vec3 position = Object().Position();
    const float speed = Distance(position, std::exchange(lastPosition, position)) / std::max(Time::Delta(), 1e-4f);

    stateLockTimer = std::max(stateLockTimer - Time::Delta(), 0.f);
    // The gap between the thresholds stops flicker: at the default values, a speed of 0.07 leaves
    // a walker walking and a stander standing.
    if (stateLockTimer <= 0 && (isWalking ? speed < stopThreshold : speed > walkThreshold)) {
        isWalking = !isWalking;
        stateLockTimer = stateLockDuration;
    }

    if (!anim) return;
    anim->SetBool(Walking, isWalking);
    // The floor keeps a very slow walk from all but freezing the animation.
    anim->speed =
        isWalking && anim->IsInState(speedScaledStateName) ? std::max(speed * speedMultiplier, SlowestWalk) : 1;
}

void AnimationHandler::OnDisable() {
    if (anim) anim->SetBool(Walking, false);
}

} // namespace Roviraz
