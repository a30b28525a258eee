#pragma once

#include "content/meshes/model.hpp"
#include "content/people/skeleton.hpp"
#include "npc/random_npc_generator.hpp"

/// What travellers and officers are both modelled from. A shape in the slot "Skin", "Hair", "Shirt" or "Pants" is
/// painted white or grey, and tinted by whoever wears it.
namespace Roviraz::Anatomy {

using Describe = std::function<void(Model&)>;
using Pieces = std::vector<BodyPart::Piece>;

/// A mesh for the head bone, modelled around the middle of the skull.
Pieces OnHead(const Describe& describe);
Pieces OnBone(Bone::Id bone, const Describe& describe);
/// The same mesh on a left limb bone and on its twin.
Pieces OnBoth(Bone::Id left, const Describe& describe);
/// Pieces that keep their own colours.
Pieces Painted(Pieces pieces);
Pieces operator+(Pieces first, const Pieces& second);

/// A point on the skull, so many degrees to the right of straight ahead and above it, and `lift` metres off the skin.
Vec3 FacePoint(float right, float up, float lift = 0);
/// An ellipsoid that lies on the skull there, turned by `roll` like the hand of a clock.
Shape& FacePatch(Model& model, float right, float up, Vec3 radii, const Color& color, float lift = 0, float roll = 0);
/// A line drawn on the skull through (right, up) points.
Shape& FaceLine(Model& model, const std::vector<Vec2>& points, float radius, const Color& color, float lift = 0.004f);

/// The girth of a trunk, as radii across the body.
struct Build {
    float waist, belly, chest;

    float RadiusAt(float y) const;
    /// A point on the front of the trunk, in the chest bone's space.
    Vec3 Front(float x, float y, float lift = 0) const;
};

inline constexpr Build Slim{0.27f, 0.275f, 0.285f};
inline constexpr Build Average{0.31f, 0.325f, 0.31f};
inline constexpr Build Round{0.35f, 0.4f, 0.34f};
inline constexpr Build Broad{0.3f, 0.32f, 0.36f};

Shape& Trunk(Model& chest, Build build, const Color& color);
/// A band of cloth around the trunk between two heights.
Shape& Band(Model& chest, Build build, float fromY, float toY, const Color& color, float lift = 0.012f);
/// A flat thing on the front of the trunk, from an outline around (x, y).
Shape& Applique(Model& chest, Build build, float x, float y, std::vector<Vec2> outline, const Color& color,
                float lift = 0.004f);
void Buttons(Model& chest, Build build, const Color& color);
Shape& Collar(Model& chest, const Color& color);
Shape& Seat(Model& hips, Build build, const Color& color);
Shape& ShortSleeve(Model& arm, const Color& color);
/// A sleeve's upper and lower half, with a cuff.
Pieces LongSleeves(const Color& color, const Color& cuff, const std::string& slot = "");
Pieces BareArms(float thickness, const Color& skin);
Shape& TrouserThigh(Model& thigh, const Color& color);
Shape& TrouserShin(Model& shin, const Color& color);
void Shoe(Model& shin, const Color& upper, const Color& sole);

} // namespace Roviraz::Anatomy
