/*
 * Checks rays, sphere casts, overlap checks and the list of static triangles against shapes whose
 * distances can be worked out by hand. The cases never step the world: they move, scale, relayer
 * or switch off objects and query at once, so a query has to see such changes by itself.
 */
#include "engine/physics/playground.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Roviraz {
namespace {

using PhysicsQueries = Playground;

TEST_F(PhysicsQueries, ARayMeetsEveryKindOfShapeInOrder) {
    Block({0, 1, 10}, {2, 2, 2}, Euler(0, 45, 0));
    world.Create("ball", {0, 1, 3}).Add<SphereCollider>(0.5f);
    world.Create("post", {0, 0.6f, 6}).Add<CapsuleCollider>(0.25f, 2);
    const std::array<Vec3, 3> corners{{{-1, 0, 0}, {1, 0, 0}, {0, 3, 0}}};
    world.Create("sail", {0, 0, 14}).Add<MeshCollider>(corners, std::array{0U, 1U, 2U});

    // The direction is five long, yet the distances are expected in metres and not in multiples of
    // it.
    const auto hits = physics.RaycastAll({0, 1, 0}, {0, 0, 5}, Infinity);
    ASSERT_EQ(hits.size(), 4U);
    // Ball 3 - 0.5, post 6 - 0.25, box 10 less half its diagonal since it is turned by 45 degrees,
    // and the flat sail at 14.
    for (size_t i = 0; const float distance : {2.5f, 5.75f, 10 - std::sqrt(2.f), 14.f})
        EXPECT_NEAR(hits[i++].distance, distance, 1e-3f);
    EXPECT_AT(hits[3].normal, 0, 0, -1, 1e-4f);
    EXPECT_FALSE(physics.Raycast({0, 1, 0}, Axis::Forward, 2.4f));

    const auto ground = physics.Raycast({60, 2, 60}, {1, -1, 0}, 10);
    ASSERT_TRUE(ground);
    // The ray falls 2 m while it goes 2 m sideways, from x = 60 to 62.
    EXPECT_AT(ground->point, 62, 0, 60, 1e-3f);
    EXPECT_AT(ground->normal, 0, 1, 0, 1e-4f);

    world.FindByName("sail")->SetPosition({0, 0, 16});
    EXPECT_NEAR(physics.RaycastAll({0, 1, 0}, {0, 0, 5}, Infinity).back().distance, 16, 1e-3f) << "the moved sail";
}

TEST_F(PhysicsQueries, MasksTriggersAndStartingInsideDecideWhatIsSeen) {
    SceneObject& box = Block({0, 2, 0}, {2, 2, 2});
    const LayerMask onlyBox = LayerMask::Of(9);
    box.SetLayer(9);
    // A ray that starts inside a box does not report it, while a sphere cast from the same place
    // does.
    EXPECT_FALSE(physics.Raycast({0, 2, 0}, Axis::Up, 5));
    EXPECT_EQ(physics.SphereCastAll({0, 2, 0}, 0.2f, Axis::Up, 5).size(), 1U);
    EXPECT_EQ(physics.Raycast({0, 5, 0}, Axis::Down, 9, ~onlyBox)->collider->Object().name, "floor");
    // The distance is how far the sphere's centre travels: 3 m to the face at z = -1, less the
    // radius of 0.5.
    EXPECT_NEAR(physics.SphereCast({0, 2, -4}, 0.5f, Axis::Forward, 9)->distance, 2.5f, 1e-3f);

    box.Get<BoxCollider>()->SetTrigger(true);
    EXPECT_FALSE(physics.CheckSphere({0, 2, 0}, 1, onlyBox));
    EXPECT_TRUE(physics.CheckSphere({0, 2, 0}, 1, onlyBox, Triggers::Include));
    // The box's edge is 0.8 m away along both x and z, so 1.13 m in all, beyond the radius of 1.
    EXPECT_FALSE(physics.CheckSphere({1.8f, 2, 1.8f}, 1, onlyBox, Triggers::Include)) << "only the bounds meet";
}

TEST_F(PhysicsQueries, SeeAMoveOfAParentAtOnce) {
    SceneObject& cart = world.Create("cart", {0, 3, 0});
    cart.AddChild("load", {1, 0, 0}).Add<SphereCollider>(0.5f);
    EXPECT_TRUE(physics.CheckSphere({1, 3, 0}, 0.1f));
    cart.SetPosition({20, 3, 0});
    cart.SetLocalScale(2);
    EXPECT_FALSE(physics.CheckSphere({1, 3, 0}, 0.1f));
    // The cart's scale doubles both the offset and the radius: the load is centred at x = 22 and
    // reaches 23.
    EXPECT_TRUE(physics.CheckSphere({22.9f, 3, 0}, 0.01f));
    cart.SetActive(false);
    EXPECT_FALSE(physics.CheckSphere({22, 3, 0}, 0.1f));
}

TEST_F(PhysicsQueries, StaticTrianglesFaceOutwardAndLeaveOutBodies) {
    Block({0, 3, 0}, {1, 1, 1}).Add<Rigidbody>();
    const auto triangles = physics.StaticTriangles(LayerMask::All());
    ASSERT_EQ(triangles.size(), 12U);
    // The floor's centre is (0, -0.5, 0), so a positive product means that the winding's normal
    // points away from it. Twelve triangles are the floor's six faces; the block with a Rigidbody
    // adds none.
    for (const auto& [a, b, c] : triangles) EXPECT_GT(Dot(Cross(b - a, c - a), a - Vec3(0, -0.5f, 0)), 0);
}

} // namespace
} // namespace Roviraz
