/*
 * Sculpts small models and measures the meshes that come out: the volume they enclose, how far
 * they stray from their bounds, their triangle counts and their material slots. A table pairs each
 * shape with its volume from geometry, and one loop holds every level of detail to it, with more
 * slack where the level's own tolerance is larger.
 */
#include "content/meshes/model.hpp"

#include <gmock/gmock.h>

namespace Roviraz {
namespace {

using Palette::White;

/// It comes out right only for a closed surface whose triangles all face outward.
float Volume(const std::vector<MeshPart>& parts) {
    // Each triangle spans a tetrahedron with this point, and the signed volumes add up to the
    // solid's. The point is off the origin on purpose: a face in a plane through the origin, such
    // as the lathe's bottom, would add nothing there, and its absence would go unnoticed.
    const Vec3 anywhere{3, -2, 5};
    float sum = 0;
    for (const MeshPart& part : parts)
        for (size_t i = 0; i < part.indices.size(); i += 3) {
            const auto corner = [&](size_t at) { return part.vertices[part.indices[at]].position - anywhere; };
            sum += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
        }
    return sum;
}

TEST(Model, EveryShapeIsClosedAndOfItsTrueSizeAtEveryLevel) {
    struct Case {
        const char* name;
        float volume;
        std::function<void(Model&)> describe;
    };
    const Case cases[] = {{"box", 6,
                           [](Model& m) {
                               m.Box({1, 2, 3}, White).Rotated(20, 30, 40);
                           }},
                          {"bevelled box", 7.55f,
                           [](Model& m) {
                               m.Box({2, 2, 2}, White).Bevel(0.3f);
                           }},
                          {"ellipsoid", 4 * Pi / 3 * 2,
                           [](Model& m) {
                               m.Ellipsoid({1, 2, 1}, White);
                           }},
                          {"dome", 2 * Pi / 3, [](Model& m) { m.Dome(1, White); }},
                          {"capsule", Pi * (2 + 4 / 3.f),
                           [](Model& m) {
                               // A cylinder of length 2 and a half ball beyond each end: 2 Pi and
                               // 4/3 Pi.
                               m.Limb({0, 0, 0}, {0, 0, 2}, 1, 1, White);
                           }},
                          {"cone", Pi, [](Model& m) { m.Cone(1, 0, 3, White); }},
                          {"torus", 2 * Pi * Pi * 2 * 0.64f, [](Model& m) { m.Torus(2, 0.8f, White); }},
                          {"lathe", 2 * Pi,
                           [](Model& m) {
                               m.Lathe({{0, 0}, {1, 0}, {1, 2}, {0, 2}}, White);
                           }},
                          {"concave, clockwise", 3,
                           [](Model& m) {
                               // An L of area 3, a foot of 2 by 1 with a block of 1 by 1 on it,
                               // extruded by 1.
                               m.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1, White);
                           }},
                          {"tube", Pi * 0.64f * 7.4f,
                           [](Model& m) {
                               // Rounding the corner by 1.5 swaps 3 of the path's 8 units for a
                               // quarter circle of about 2.4, which leaves 7.4.
                               m.Tube({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}}, 0.8f, White).Bevel(1.5f);
                           }},
                          {"mirrored group", 16, [](Model& m) {
                               Model part;
                               part.Box(Vec3(1), White).At(1, 0, 0);
                               // The unit box grows to 8 and its mirror image adds another 8.
                               // Mirroring turns triangles inside out, so an image whose winding
                               // was not turned back would count as -8 and bring the sum to 0.
                               m.Add(part).Scaled(2).Mirrored();
                           }}};
    for (const Case& test : cases) {
        const MeshPtr mesh = Sculpt(test.describe);
        for (int level = 0; level < Mesh::LevelCount; ++level) {
            SCOPED_TRACE(fmt::format("{} at level {}", test.name, level));
            const float tolerance = Mesh::Tolerances[level];
            EXPECT_NEAR(Volume(mesh->Level(level)) / test.volume, 1, 0.02f + 2 * tolerance);
            // A vertex inside the bounds is its own closest point, so only those that stick out
            // have a distance to answer for.
            for (const Vertex& vertex : mesh->Level(level)[0].vertices)
                ASSERT_LE(Distance(mesh->LocalBounds().ClosestPoint(vertex.position), vertex.position),
                          0.02f + 1.5f * tolerance);
        }
    }
}

TEST(Model, FarModelsLoseSmallShapesUnlessTheyAreEssential) {
    const auto farTriangles = [](bool essential) {
        return Sculpt([=](Model& m) {
                   Shape& button = m.Box(Vec3(0.02f), White);
                   if (essential) button.Essential();
               })
            ->TriangleCount(Mesh::LevelCount - 1);
    };
    EXPECT_EQ(farTriangles(false), 0);
    // Twelve triangles are a whole box, two to each of six faces.
    EXPECT_EQ(farTriangles(true), 12);
}

TEST(Model, UnnamedShapesTakeTheFirstSlotAndGlassOneOfItsOwn) {
    const MeshPtr mesh = Sculpt([](Model& m) {
        m.Box(Vec3(1), White).Slot("Screen");
        m.Box(Vec3(1), Palette::Glass);
        m.Box(Vec3(1), White);
        m.Box(Vec3(1), White).Slot("Screen");
    });
    ASSERT_EQ(mesh->Materials().size(), 3u);
    // The first box asks for "Screen", yet the unnamed slot still comes before it.
    EXPECT_EQ(mesh->Materials()[0].name, "");
    EXPECT_EQ(mesh->Materials()[1].name, "Screen");
    EXPECT_EQ(mesh->Materials()[2].blend, Blend::Alpha);
    EXPECT_EQ(mesh->Level(0)[1].indices.size(), 2 * 36u);
}

} // namespace
} // namespace Roviraz
