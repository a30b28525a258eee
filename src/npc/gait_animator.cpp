#include "npc/gait_animator.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"

namespace Roviraz {
namespace {

const AnimatorParameter Speed("Speed");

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
    if (Length(seen) < fastestSpeed) velocity = Lerp(velocity, seen, 1 - std::exp(-seconds / smoothSeconds));
    anim->SetFloat(Speed, Length(velocity));
}

} // namespace Roviraz
