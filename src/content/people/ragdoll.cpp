#include "content/people/ragdoll.hpp"

#include "content/sounds/body_sounds.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joint.hpp"
#include "helpers/layers.hpp"
#include "player/ragdoll_handler.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {
namespace {

/// In degrees from the rest pose. A positive pitch bows the trunk, and swings a hanging limb backward.
struct Limits {
    Vec3 min, max;

    /// The same joint on the left.
    constexpr Limits Mirrored() const { return {{min.x, -max.y, -max.z}, {max.x, -min.y, -min.z}}; }
};

constexpr Limits Waist{{-25, -25, -20}, {32, 25, 20}};
constexpr Limits Neck{{-30, -40, -25}, {30, 40, 25}};
constexpr Limits Shoulder{{-140, -30, -10}, {55, 30, 85}};
constexpr Limits Elbow{{-120, -5, -10}, {0, 5, 10}};
constexpr Limits Hip{{-80, -20, -10}, {25, 20, 50}};
constexpr Limits Knee{{0, -3, -3}, {120, 3, 3}};

constexpr std::array<Limits, Bone::Count> JointLimits{{
    {},
    Waist,
    Neck,
    Shoulder.Mirrored(),
    Elbow,
    Shoulder,
    Elbow,
    Hip.Mirrored(),
    Knee,
    Hip,
    Knee,
}};

void AddBody(SceneObject& bone, const BoneSpec& spec) {
    bone.SetLayer(Layers::Bone);
    bone.Add<CapsuleCollider>(spec.radius, spec.height, Vec3(0, spec.centerY, 0)).SetEnabled(false);
    const bool isLimb = spec.radius < 0.2f;
    const BodySettings flesh{.mass = spec.mass,
                             .drag = 0.05f,
                             .angularDrag = 0.8f,
                             .inertiaScale = isLimb ? 4.f : 1.f,
                             .friction = 0.8f,
                             .bounciness = 0.15f,
                             .maxAngularSpeed = 20,
                             .collidesWithOwnRoot = false};
    bone.Add<Rigidbody>(flesh).SetKinematic(true);
}

} // namespace

RagdollHandler& AddRagdoll(const Person& person) {
    for (size_t id = 0; id < Bone::Count; ++id) {
        SceneObject& bone = *person.bones[id];
        AddBody(bone, Skeleton[id]);

        // The hips travel in world space, since peers disagree on where the rest of the person stands. The others hang
        // from them and need only their turn.
        auto& sync = bone.Add<NetworkTransform>();
        sync.worldSpace = sync.syncPosition = id == Bone::Hips;
        sync.SetEnabled(false);
        if (id == Bone::Hips) continue;

        auto& joint = bone.Add<LimbJoint>();
        joint.minAngles = JointLimits[id].min;
        joint.maxAngles = JointLimits[id].max;
        joint.Connect(*bone.Parent()->Get<Rigidbody>());
    }

    auto& handler = person.model->Add<RagdollHandler>();
    handler.animator = person.animator;
    handler.ragdollRoot = person.bones[Bone::Hips];
    handler.groundHitSound = BodySounds::BodyThud();
    handler.audioSource = person.model->AddChild("Thud").Add<AudioSource>();
    return handler;
}

} // namespace Roviraz
