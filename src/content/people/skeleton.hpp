#pragma once

#include <array>

#include "engine/core/math.hpp"

namespace Roviraz {

namespace Bone {
enum Id : size_t {
    Hips,
    Chest,
    Head,
    LeftArm,
    LeftForearm,
    RightArm,
    RightForearm,
    LeftThigh,
    LeftShin,
    RightThigh,
    RightShin,
    Count
};
}

/// One bone of the skeleton that everybody shares. A person stands on the origin, faces +z and is 1.95 m tall.
struct BoneSpec {
    const char* name;
    /// The hips name themselves.
    Bone::Id parent;
    /// The joint, in the parent's space. Limbs hang down their own -y.
    Vec3 position;
    float restRoll;
    /// The capsule along the bone's own y that fills it, for the ragdoll.
    float centerY, radius, height;
    float mass;
};

inline constexpr std::array<BoneSpec, Bone::Count> Skeleton{{
    {"mixamorig:Hips", Bone::Hips, {0, 0.72f, 0}, 0, 0.02f, 0.24f, 0.48f, 15},
    {"Chest", Bone::Hips, {0, 0.14f, 0}, 0, 0.18f, 0.27f, 0.56f, 15},
    {"Head", Bone::Chest, {0, 0.44f, 0}, 0, 0.3f, 0.32f, 0.64f, 8},
    {"LeftArm", Bone::Chest, {-0.32f, 0.31f, 0}, -24, -0.13f, 0.09f, 0.32f, 5},
    {"LeftForearm", Bone::LeftArm, {0, -0.26f, 0}, 0, -0.17f, 0.09f, 0.38f, 5},
    {"RightArm", Bone::Chest, {0.32f, 0.31f, 0}, 24, -0.13f, 0.09f, 0.32f, 5},
    {"RightForearm", Bone::RightArm, {0, -0.26f, 0}, 0, -0.17f, 0.09f, 0.38f, 5},
    {"LeftThigh", Bone::Hips, {-0.15f, -0.08f, 0}, 0, -0.15f, 0.12f, 0.34f, 7},
    {"LeftShin", Bone::LeftThigh, {0, -0.28f, 0}, 0, -0.17f, 0.115f, 0.36f, 6},
    {"RightThigh", Bone::Hips, {0.15f, -0.08f, 0}, 0, -0.15f, 0.12f, 0.34f, 7},
    {"RightShin", Bone::RightThigh, {0, -0.28f, 0}, 0, -0.17f, 0.115f, 0.36f, 6},
}};

/// The middle of the palm on a forearm, and of the skull on the head bone.
inline constexpr Vec3 HandPosition{0, -0.27f, 0};
inline constexpr Vec3 SkullPosition{0, 0.3f, 0.02f};
inline constexpr float SkullRadius = 0.33f;

} // namespace Roviraz
