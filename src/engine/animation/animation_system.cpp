#include "engine/animation/animation_system.hpp"

#include "engine/animation/animation_rig.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace Roviraz {
namespace {

constexpr uint32_t FramesPerUnseenPose = 4;

/// Generous, since the camera may yet turn in this frame.
bool MightSee(const Pose& eye, Vec3 point) {
    constexpr float CosineOfHalfView = 0.35f;
    constexpr float Margin = 2;
    const Vec3 offset = point - eye.position;
    return Dot(offset, eye.rotation * Axis::Forward) + Margin > CosineOfHalfView * Length(offset);
}

} // namespace

AnimationSystem::AnimationSystem(World& world) {
    world.Phase(FramePhase::Animate).Subscribe([this] { Animate(); });
}

void AnimationSystem::Animate() {
    const float seconds = Time::Delta();
    const Camera* camera = Camera::Main();
    const Pose eye = camera ? camera->Object().WorldPose() : Pose{};
    uint32_t turn = ++frames;
    // What an animator's events do may enable others, which wait for the next frame, or disable them.
    isWalking = true;
    for (size_t i = 0, count = animators.size(); i < count; ++i) {
        // The lines of the animator two places on, and what the lines of the next one lead to, asked for a step
        // before they come: an enabled animator is not freed, and a gap left in the walk is null.
        if (i + 2 < count && animators[i + 2]) animators[i + 2]->PrefetchOwnLines();
        if (i + 1 < count && animators[i + 1]) animators[i + 1]->PrefetchWhatItLeadsTo();
        Animator* animator = animators[i];
        if (!animator) continue;
        const bool isItsTurn = ++turn % FramesPerUnseenPose == 0;
        animator->Advance(seconds, !animator->skimpsWhenUnseen || isItsTurn || !camera ||
                                       MightSee(eye, animator->Object().Position()));
    }
    isWalking = false;
    for (const BendingRig& entry : bending)
        if (const AnimationRig* rig = entry.rig) rig->Solve();
}

void AnimationSystem::Add(Animator& animator) {
    if (!isWalking && std::exchange(hasGaps, false)) std::erase(animators, nullptr);
    animators.push_back(&animator);
}

void AnimationSystem::Remove(const Animator& animator) {
    const auto found = std::ranges::find(animators, &animator);
    if (found == animators.end()) return;
    if (isWalking) {
        *found = nullptr;
        hasGaps = true;
    } else {
        animators.erase(found);
    }
}

void AnimationSystem::SetBending(AnimationRig& rig, uint64_t enabledAt, bool bends) {
    const auto place = std::ranges::lower_bound(bending, enabledAt, {}, &BendingRig::enabledAt);
    const bool isListed = place != bending.end() && place->enabledAt == enabledAt;
    if (bends && !isListed) bending.insert(place, {enabledAt, rig});
    if (!bends && isListed) bending.erase(place);
}

} // namespace Roviraz
