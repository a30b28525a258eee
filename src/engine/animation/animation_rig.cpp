#include "engine/animation/animation_rig.hpp"

#include <array>

#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {
namespace {

using Placement = Transform::Placement;

/// What setting a transform's local rotation leaves it holding.
Quat Set(Quat current, Quat rotation) {
    return rotation == current ? current : Transform::KeptRotation(rotation);
}

/// Where a transform's local position lies in the world under its parent's placement, as reading it would give.
Vec3 PositionUnder(const Placement& above, const Placement& local) {
    return Transform::Under(above, {local.position, {}, Vec3(1)}).position;
}

/// Bends a limb in the transforms' own arithmetic, each bone under the one before, and sets each bone's rotation once
/// at the end. The poses are those of turning the upper bone the shortest way so that its end points at the elbow, then
/// the lower one likewise at the wrist, the tip to the target's rotation, and below a weight of 1 each part of the way
/// back to its animated rotation, with each bone read again after each turn: the same sums in the same order.
void Reach(const AnimationRig::Limb& limb, float weight) {
    SceneObject& upper = *limb.upper;
    SceneObject& lower = *limb.lower;
    SceneObject& tip = *limb.tip;
    Placement upperLocal = upper.LocalPlacement();
    Placement lowerLocal = lower.LocalPlacement();
    Placement tipLocal = tip.LocalPlacement();
    const Placement above = upper.Parent()->WorldPlacement();
    const std::array animated{upperLocal.rotation, lowerLocal.rotation, tipLocal.rotation};

    Placement upperWorld = Transform::Under(above, upperLocal);
    Placement lowerWorld = Transform::Under(upperWorld, lowerLocal);
    const Vec3 shoulder = upperWorld.position;
    const float upperLength = Distance(shoulder, lowerWorld.position);
    const float lowerLength = Distance(lowerWorld.position, PositionUnder(lowerWorld, tipLocal));
    const Pose target = limb.target->WorldPose();
    const Vec3 along = Normalized(target.position - shoulder);
    const float span = Clamp(Distance(shoulder, target.position), std::abs(upperLength - lowerLength) + 0.0001f,
                             0.999f * (upperLength + lowerLength));

    const float elbowAlong = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float elbowOut = std::sqrt(std::max(upperLength * upperLength - elbowAlong * elbowAlong, 0.f));
    const Vec3 out = Normalized(ProjectOnPlane(above.rotation * limb.elbowDirection, along));
    const Vec3 elbow = shoulder + along * elbowAlong + out * elbowOut;
    const Quat upperTurn = FromToRotation(lowerWorld.position - shoulder, elbow - shoulder);
    upperLocal.rotation = Set(upperLocal.rotation, Inverse(above.rotation) * (upperTurn * upperWorld.rotation));

    // Turning the upper bone moves neither it nor its scale.
    upperWorld.rotation = above.rotation * upperLocal.rotation;
    lowerWorld = Transform::Under(upperWorld, lowerLocal);
    const Vec3 wrist = shoulder + along * span;
    const Vec3 lowerEnd = PositionUnder(lowerWorld, tipLocal);
    const Quat lowerTurn = FromToRotation(lowerEnd - lowerWorld.position, wrist - lowerWorld.position);
    lowerLocal.rotation = Set(lowerLocal.rotation, Inverse(upperWorld.rotation) * (lowerTurn * lowerWorld.rotation));
    tipLocal.rotation = Set(tipLocal.rotation, Inverse(upperWorld.rotation * lowerLocal.rotation) * target.rotation);

    std::array bent{upperLocal.rotation, lowerLocal.rotation, tipLocal.rotation};
    if (!(weight >= 1))
        for (size_t i = 0; i < bent.size(); ++i) bent[i] = Set(bent[i], Slerp(animated[i], bent[i], weight));
    upper.SetLocalRotation(bent[0]);
    lower.SetLocalRotation(bent[1]);
    tip.SetLocalRotation(bent[2]);
}

} // namespace

void AnimationRig::Solve() const {
    if (weight <= 0 || (animator && !animator->PosedInLastAdvance())) return;
    for (const Limb& limb : limbs)
        if (limb.upper && limb.lower && limb.tip && limb.target) Reach(limb, weight);
}

void AnimationRig::SetWeight(float value) {
    const bool bent = Bends();
    weight = value;
    // Whether it runs lies on another line, read only when the weight crosses 0.
    if (Bends() != bent && IsRunning()) GetWorld().Service<AnimationSystem>().SetBending(*this, enabledAt, Bends());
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
