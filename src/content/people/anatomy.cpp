/*
 * Builds the body parts that figures share, as meshes tied to bones, and provides helpers for
 * placing things on the skull and the trunk. A build's three radii feed one curve of radius over
 * height. The trunk, the bands around it and the points on its front all read that curve and use
 * the same flattening, so clothing follows whichever build is passed in. Limb functions either add
 * shapes to a model the caller is sculpting or return finished pieces that can be joined with `+`.
 */
#include "content/people/anatomy.hpp"

#include "engine/core/curve.hpp"

namespace Roviraz::Anatomy {
namespace {

/// A trunk is this much less deep than it is wide.
constexpr float Depth = 0.86f;

// Keys are (height, radius) and must rise in height, because the trunk and the bands copy them in
// order as a profile from the bottom up. With a belly of 0.325 and a chest of 0.31, the radius at
// 0.16 is 0.3175 + 0.008 = 0.3255.
Curve Outline(Build build) {
    return {{{-0.1f, build.waist},
             {0.04f, build.belly},
             {0.16f, (build.belly + build.chest) / 2 + 0.008f},
             {0.28f, build.chest - 0.01f},
             {0.38f, 0.8f * build.chest},
             {0.45f, 0.14f}}};
}

} // namespace

// The shapes are described around the origin and then added as one group at the skull's position,
// so callers needn't know where the head bone starts.
Pieces OnHead(const Describe& describe) {
    Model aroundSkull;
    describe(aroundSkull);
    return OnBone(Bone::Head, [&](Model& head) { head.Add(std::move(aroundSkull)).At(SkullPosition); });
}

Pieces OnBone(Bone::Id bone, const Describe& describe) {
    return {{bone, Sculpt(describe)}};
}

Pieces OnBoth(Bone::Id left, const Describe& describe) {
    // The right limb is found by adding 2 to the left bone's id, so reordering the bones must keep
    // that distance. Both pieces share one mesh.
    static_assert(Bone::RightArm == Bone::LeftArm + 2 && Bone::RightThigh == Bone::LeftThigh + 2);
    const MeshPtr mesh = Sculpt(describe);
    return {{left, mesh}, {left + 2, mesh}};
}

// Works on its own copy, so the caller's pieces stay tintable unless they are replaced by the
// result.
Pieces Painted(Pieces pieces) {
    for (BodyPart::Piece& piece : pieces) piece.dontChangeColor = true;
    return pieces;
}

Pieces operator+(Pieces first, const Pieces& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Vec3 FacePoint(float right, float up, float lift) {
    // Up is negated because a negative turn about x raises the forward axis. Zero angles give the
    // point straight ahead; a negative lift sinks it below the skin.
    return Euler(-up, right, 0) * Axis::Forward * (SkullRadius + lift);
}

Shape& FacePatch(Model& model, float right, float up, Vec3 radii, const Color& color, float lift, float roll) {
    // Position and rotation use the same angles, so the patch's z axis points out of the skull and
    // `radii.z` is its thickness.
    return model.Ellipsoid(radii, color).At(FacePoint(right, up, lift)).Rotated(-up, right, roll);
}

Shape& FaceLine(Model& model, const std::vector<Vec2>& points, float radius, const Color& color, float lift) {
    std::vector<Vec3> path;
    for (const Vec2& point : points) path.push_back(FacePoint(point.x, point.y, lift));
    return model.Tube(std::move(path), radius, color).NearOnly();
}

float Build::RadiusAt(float y) const {
    return Outline(*this).Evaluate(y);
}

Vec3 Build::Front(float x, float y, float lift) const {
    const float radius = RadiusAt(y);
    // Solves the circle for z and then flattens it. With a radius of 0.31 and x at 0.186, the root
    // is 0.248 and z is 0.213. Beyond the radius the clamp gives zero instead of the root of a
    // negative number.
    return {x, y, Depth * std::sqrt(std::max(radius * radius - x * x, 0.f)) + lift};
}

Shape& Trunk(Model& chest, Build build, const Color& color) {
    // The profile starts and ends on the axis, which closes the trunk at the bottom and the top.
    std::vector<Vec2> profile{{0, -0.1f}};
    for (const Curve::Key& key : Outline(build).keys) profile.emplace_back(key.value, key.time);
    profile.emplace_back(0, 0.47f);
    return chest.Lathe(std::move(profile), color).Scaled(1, 1, Depth);
}

Shape& Band(Model& chest, Build build, float fromY, float toY, const Color& color, float lift) {
    // The band starts and ends 0.01 inside the trunk, so its edges meet the body without a visible
    // gap.
    std::vector<Vec2> profile{{build.RadiusAt(fromY) - 0.01f, fromY}, {build.RadiusAt(fromY) + lift, fromY}};
    for (const Curve::Key& key : Outline(build).keys)
        if (key.time > fromY && key.time < toY) profile.emplace_back(key.value + lift, key.time);
    profile.emplace_back(build.RadiusAt(toY) + lift, toY);
    profile.emplace_back(build.RadiusAt(toY) - 0.01f, toY);
    return chest.Lathe(std::move(profile), color).Scaled(1, 1, Depth);
}

Shape& Applique(Model& chest, Build build, float x, float y, std::vector<Vec2> outline, const Color& color,
                float lift) {
    const Vec3 place = build.Front(x, y);
    // The surface's slope is sampled a little to each side and above and below. Rightward crossed
    // with upward points out of the front, and that order matters: swapped, the piece would face
    // into the body.
    const Vec3 normal = Cross(build.Front(x + 0.04f, y) - build.Front(x - 0.04f, y),
                              build.Front(x, y + 0.06f) - build.Front(x, y - 0.06f));
    return chest.Extrude(std::move(outline), 0.03f, color)
        .At(place + Normalized(normal) * lift)
        .Rotated(LookRotation(normal))
        .NearOnly();
}

void Buttons(Model& chest, Build build, const Color& color) {
    // The lift leaves most of each button's 0.02 radius sunk in the trunk.
    for (const float y : {0.f, 0.1f, 0.2f}) chest.Sphere(0.02f, color).At(build.Front(0, y, 0.006f));
}

Shape& Collar(Model& chest, const Color& color) {
    return chest.Torus(0.19f, 0.04f, color).At(0, 0.425f, 0.01f).Rotated(8, 0, 0).NearOnly();
}

Shape& Seat(Model& hips, Build build, const Color& color) {
    // Slightly smaller than the waist in width and depth, so it stays inside the trunk where the
    // two overlap.
    return hips.Ellipsoid({build.waist - 0.005f, 0.2f, Depth * build.waist - 0.005f}, color).At(0, 0.02f, 0);
}

Shape& ShortSleeve(Model& arm, const Color& color) {
    return arm.Limb({0, -0.1f, 0}, {}, 0.115f, 0.12f, color);
}

// Gives four pieces, two upper and two lower. The cuff shares the sleeve's slot, although it has
// its own colour.
Pieces LongSleeves(const Color& color, const Color& cuff, const std::string& slot) {
    return OnBoth(Bone::LeftArm,
                  [&](Model& arm) {
                      arm.Limb({0, -0.24f, 0}, {}, 0.108f, 0.12f, color).Slot(slot);
                  }) +
           OnBoth(Bone::LeftForearm, [&](Model& forearm) {
               forearm.Limb({0, -0.1f, 0}, {}, 0.104f, 0.108f, color).Slot(slot);
               forearm.Torus(0.08f, 0.028f, cuff).At(0, -0.165f, 0).Slot(slot).NearOnly();
           });
}

Pieces BareArms(float thickness, const Color& skin) {
    return OnBoth(Bone::LeftArm,
                  [&](Model& arm) {
                      // Starts at -0.1, the height a short sleeve reaches down to, so the two
                      // overlap.
                      arm.Limb({0, -0.26f, 0}, {0, -0.1f, 0}, thickness, thickness, skin).Slot("Skin").NearOnly();
                  }) +
           OnBoth(Bone::LeftForearm, [&](Model& forearm) {
               forearm.Limb({0, -0.2f, 0}, {}, 0.07f, thickness, skin).Slot("Skin");
               forearm.Ellipsoid({0.085f, 0.105f, 0.1f}, skin).At(HandPosition).Slot("Skin");
               forearm
                   .Limb(HandPosition + Vec3(0, 0.03f, 0.05f), HandPosition + Vec3(0, -0.005f, 0.11f), 0.04f, 0.035f,
                         skin)
                   .Slot("Skin")
                   .NearOnly();
           });
}

Shape& TrouserThigh(Model& thigh, const Color& color) {
    // The lower end has a radius of 0.12 and the shin's upper end 0.118, so the knee shows hardly
    // any step.
    return thigh.Limb({0, -0.27f, 0}, {}, 0.12f, 0.14f, color);
}

Shape& TrouserShin(Model& shin, const Color& color) {
    return shin.Limb({0, -0.16f, 0}, {}, 0.11f, 0.118f, color);
}

void Shoe(Model& shin, const Color& upper, const Color& sole) {
    // Essential keeps the upper at every level of detail, while the slightly wider sole, which
    // shows as a rim around it, is for near views.
    shin.Dome(1, upper).Scaled(0.118f, 0.14f, 0.195f).At(0, -0.325f, 0.06f).Essential();
    shin.Cylinder(1, 0.04f, sole).Scaled(0.124f, 1, 0.202f).On(0, -0.36f, 0.06f).NearOnly();
}

} // namespace Roviraz::Anatomy
