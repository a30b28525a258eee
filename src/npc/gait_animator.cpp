#include "npc/gait_animator.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"

namespace Roviraz {
namespace {

const AnimatorParameter Speed("Speed");

/// How far a gait eases toward what is seen in a frame of that length. Every gait in a frame eases by the same factor,
/// and the exponential is the dearest part of one, so the last one worked out is kept.
float EasingOver(float seconds, float smoothSeconds) {
    thread_local struct {
        float seconds = 0;
        float smoothSeconds = 0;
        float factor = 0;
    } last;
    if (seconds != last.seconds || smoothSeconds != last.smoothSeconds)
        last = {seconds, smoothSeconds, 1 - std::exp(-seconds / smoothSeconds)};
    return last.factor;
}

} // namespace

GaitAnimator::GaitAnimator(Animator& anim) : anim(anim) {}

void GaitAnimator::OnEnable() {
    lastPosition = Object().Root().Position();
    velocity = {};
}

void GaitAnimator::OnLateUpdate() {
    const float seconds = Time::Delta();
    if (seconds <= 0 || !anim) return;
    const Vec3 position = Object().Root().Position();
    const Vec3 seen = Flat(position - std::exchange(lastPosition, position)) / seconds;
    if (Length(seen) < fastestSpeed) velocity = Lerp(velocity, seen, EasingOver(seconds, smoothSeconds));
    anim->SetFloat(Speed, Length(velocity));
}

} // namespace Roviraz
