/*
 * Walks a CharacterController through small box scenes and checks where it ends, what it touches
 * and the speed it reports. Walk drives most cases: Run steps the world, then the controller moves
 * by one frame of velocity plus a steady 1 m/s downward, and its flags are kept for the per-frame
 * checks. The suite repeats at 30, 60 and 240 frames a second, so the expected places must hold
 * for long and short steps.
 */
#include "engine/physics/character_controller.hpp"
#include "engine/physics/playground.hpp"

namespace Roviraz {
namespace {

/// The parameter is the frame rate.
class Walking : public Playground, public testing::WithParamInterface<int> {
protected:
    Walking() {
        frameSeconds = 1.f / static_cast<float>(GetParam());
        controller.SetCenter({0, 1.0625f, 0});
    }

    void Walk(
        Vec3 velocity, float seconds, const std::function<void()>& eachFrame = [] {}) {
        Run(seconds, [&] {
            flags = controller.Move((velocity + Axis::Down) * frameSeconds);
            eachFrame();
        });
    }

    SceneObject& walker = world.Create("walker");
    CharacterController& controller = walker.Add<CharacterController>();
    CollisionFlags flags;
};

TEST_P(Walking, SlidesAlongWallsOverSeamsWithoutLosingSpeed) {
    for (float z = 0; z < 30; z += 2) {
        Block({1.5f, 2, z}, {1, 4, 2});
        Block({0, 0.05f, z}, {6, 0.1f, 2});
    }
    Walk({3, 0, 5}, 0.5f);
    Walk({3, 0, 5}, 4, [&] {
        ASSERT_TRUE(flags.below && flags.sides);
        ASSERT_LT(Distance(controller.Velocity(), {0, 0, 5}), 0.3f);
    });
    // 4.5 s at 5 m/s gives z = 22.5. The wall's near face at x = 1 holds the walker at 0.4375, and
    // the slabs lift it to 0.1.
    EXPECT_AT(walker.Position(), 0.4375f, 0.1f, 22.5f, 0.02f);
}

TEST_P(Walking, RunsUpAndDownStairsWithoutLeavingThem) {
    // Step 0 is 0.2 m high from z = 4 and step 9 is 2 m high from z = 6.7, so z = 10 is on top.
    for (float step = 0; step < 10; ++step)
        Block({0, 0.1f * (step + 1), 4 + 0.3f * step + 5}, {4, 0.2f * (step + 1), 10});
    Walk({0, 0, 10}, 1, [&] { ASSERT_TRUE(flags.below); });
    EXPECT_AT(walker.Position(), 0, 2, 10, 0.05f);
    Walk({0, 0, -10}, 1, [&] { ASSERT_TRUE(flags.below); });
    EXPECT_AT(walker.Position(), 0, 0, 0, 0.05f);
}

TEST_P(Walking, IsStoppedByLedgesSteepSlopesCornersAndCeilings) {
    Block({0, 0.15f, 5}, {4, 0.3f, 4});
    Walk({0, 0, 10}, 1);
    EXPECT_AT(walker.Position(), 0, 0, 2.5f, 0.02f);

    Block({0, 0, -6}, {4, 0.2f, 10}, Euler(55, 0, 0));
    Walk({0, 0, -10}, 2);
    EXPECT_LT(walker.Position().y, 0.05f);

    walker.SetPosition({20, 0, 0});
    for (const float side : {-1.f, 1.f}) Block({20 + side * 1.5f, 2, 5}, {0.2f, 4, 12}, Euler(0, side * -20, 0));
    Walk({0.5f, 0, 10}, 1.5f);
    Walk({0.5f, 0, 10}, 0.3f, [&] { ASSERT_LT(Length(controller.Velocity()), 0.05f) << "it does not jitter"; });

    Block(walker.Position() + Vec3(0, 3, 0), {4, 1, 4});
    EXPECT_TRUE(controller.Move({0, 2, 0}).above);
    // The slab's underside is 2.5 m above the walker's position, so stopping after 0.375 m leaves
    // 2.125 m for the body, twice the height of its centre.
    EXPECT_NEAR(walker.Position().y, 0.375f, 0.01f);
}

TEST_P(Walking, NeverTunnelsAndReportsWhatItHit) {
    Block({0, 2, 3}, {8, 4, 0.05f}).name = "glass";
    std::string met;
    controller.onHit.Subscribe([&](const ControllerHit& hit) {
        if (hit.normal.z < -0.9f) met = hit.collider->Object().name;
    });
    // At 30 frames a second one move covers 6.7 m, far more than the glass is thick.
    Walk({0, 0, 200}, 0.2f);
    EXPECT_LT(walker.Position().z, 2.5f);
    EXPECT_EQ(met, "glass");
}

TEST_P(Walking, RidesAPlatformAndIsPushedOutOfScenery) {
    SceneObject& lift = Block({0, 0.2f, 0}, {3, 0.4f, 3});
    Walk({}, 0.2f);
    EXPECT_AT(walker.Position(), 0, 0.4f, 0, 0.01f);
    for (const Vec3& velocity : {Vec3(2, 3, 0), Vec3(0, -2, 0)})
        Walk({}, 1, [&] {
            ASSERT_TRUE(flags.below);
            // The lift moves after the controller has, so the walker trails it by a frame. The
            // short walk after the loop lets it catch up.
            lift.SetPosition(lift.Position() + velocity * frameSeconds);
        });
    Walk({}, 0.1f);
    EXPECT_AT(walker.Position(), 2, 1.4f, 0, 0.08f);
}

TEST_P(Walking, FindsRoomBesideACrawlSpaceAndNeverBeyondAWall) {
    Block({0.5f, 2, 0}, {0.1f, 4, 20});
    Block({-0.5f, 2.3f, 0}, {2, 3.4f, 20});
    EXPECT_AT(*controller.FindRoomNear({-5, 0.25f, 0}), -5, 0.25f, 0, 1e-4f);
    // Free ground right of the wall is nearer than that left of the low block, which ends at x =
    // -1.5, yet the answer must stay on the left.
    EXPECT_AT(*controller.FindRoomNear({0, 0.25f, 0}), -2.1f, 0.25f, 0, 0.7f);
}

INSTANTIATE_TEST_SUITE_P(AtFrameRate, Walking, testing::Values(30, 60, 240));

} // namespace
} // namespace Roviraz
