#include "engine/animation/animation_rig.hpp"

#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

/// Turns a bone the shortest way, so that its end points at a place.
void Aim(SceneObject& bone, const SceneObject& end, Vec3 place) {
    const Vec3 joint = bone.Position();
    bone.SetRotation(FromToRotation(end.Position() - joint, place - joint) * bone.Rotation());
}

void Reach(const AnimationRig::Limb& limb) {
    const Vec3 shoulder = limb.upper->Position();
    const float upperLength = Distance(shoulder, limb.lower->Position());
    const float lowerLength = Distance(limb.lower->Position(), limb.tip->Position());
    const Pose target = limb.target->WorldPose();
    const Vec3 along = Normalized(target.position - shoulder);
    const float span = Clamp(Distance(shoulder, target.position), std::abs(upperLength - lowerLength) + 0.0001f,
                             0.999f * (upperLength + lowerLength));

    const float elbowAlong = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float elbowOut = std::sqrt(std::max(upperLength * upperLength - elbowAlong * elbowAlong, 0.f));
    const Vec3 out = Normalized(ProjectOnPlane(limb.upper->Parent()->TransformDirection(limb.elbowDirection), along));
    Aim(*limb.upper, *limb.lower, shoulder + along * elbowAlong + out * elbowOut);
    Aim(*limb.lower, *limb.tip, shoulder + along * span);
    limb.tip->SetRotation(target.rotation);
}

} // namespace

void AnimationRig::Solve() const {
    if (weight <= 0 || (animator && !animator->PosedInLastAdvance())) return;
    for (const Limb& limb : limbs) {
        if (!limb.upper || !limb.lower || !limb.tip || !limb.target) continue;
        const std::array<SceneObject*, 3> bones{limb.upper, limb.lower, limb.tip};
        const std::array animated{bones[0]->LocalRotation(), bones[1]->LocalRotation(), bones[2]->LocalRotation()};
        Reach(limb);
        if (weight >= 1) continue;
        for (size_t i = 0; i < bones.size(); ++i)
            bones[i]->SetLocalRotation(Slerp(animated[i], bones[i]->LocalRotation(), weight));
    }
}

void AnimationRig::SetWeight(float value) {
    const bool bent = Bends();
    weight = value;
    if (IsRunning() && Bends() != bent) GetWorld().Service<AnimationSystem>().SetBending(*this, enabledAt, Bends());
}

void AnimationRig::OnEnable() {
    animator = Object().Get<Animator>();
    AnimationSystem& system = GetWorld().Service<AnimationSystem>();
    enabledAt = system.NumberRig();
    if (Bends()) system.SetBending(*this, enabledAt, true);
}

void AnimationRig::OnDisable() {
    GetWorld().Service<AnimationSystem>().SetBending(*this, enabledAt, false);
}

} // namespace Roviraz
