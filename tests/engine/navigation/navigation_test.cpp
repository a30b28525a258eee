/*
 * Bakes a navigation mesh over two rooms joined by one doorway and checks path queries, obstacles
 * and walking agents against it. The fixture loads the scene and steps briefly, so a test begins
 * with the door shut. Tests then change the door or place agents, step the world at 60 frames a
 * second and compare path status, position and remaining distance. Checks that must hold during a
 * walk are handed to Step, which runs them after every frame.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/physics/collider.hpp"

namespace Roviraz {
namespace {

/// A floor of 30 by 30 m, with a wall along z = 0 that has a 2 m doorway at x = 6.
void BuildTwoRooms(World& world) {
    world.Create("Floor").Add<BoxCollider>(Vec3(30, 1, 30), Vec3(0, -0.5f, 0));
    // Covers x from -15 to 5, and the east wall 7 to 15, which leaves the doorway from 5 to 7.
    world.Create("West wall").Add<BoxCollider>(Vec3(20, 4, 0.3f), Vec3(-5, 2, 0));
    world.Create("East wall").Add<BoxCollider>(Vec3(8, 4, 0.3f), Vec3(11, 2, 0));
    world.Create("Surface").Add<NavMeshSurface>(NavBakeSettings{.area = {{-15, -1, -15}, {15, 3, 15}}});

    // The quarter turn lays the door's 2 m side along x, so it fills the doorway while active.
    SceneObject& door = world.Create("Door", {6, 1.5f, 0}, Euler(0, 90, 0));
    door.Add<BoxCollider>(Vec3(0.2f, 3, 2));
    door.Add<NavMeshObstacle>(Vec3(0.2f, 3, 2));
}

class Navigating : public testing::Test {
protected:
    Navigating() {
        world.catalog.AddScene("Rooms", BuildTwoRooms);
        Reload();
    }

    void Reload() {
        world.LoadScene("Rooms");
        Step(0.1f);
    }
    void SetDoorShut(bool isShut) {
        // An open door is inactive, so the search must include inactive objects to be able to shut
        // it again.
        world.FindByName("Door", Inactive::Include)->SetActive(isShut);
        Step(0.1f);
    }
    void Step(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            world.Step(1 / 60.f);
            eachFrame();
        }
    }
    NavMeshAgent& Walker(Vec3 from, Vec3 to) {
        auto& agent = world.Create("Walker", from).Add<NavMeshAgent>();
        agent.speed = 5;
        agent.acceleration = 10;
        // The path is calculated at once, so the door must be in the wanted state before this
        // call.
        agent.SetPath(agent.CalculatePath(to));
        return agent;
    }

    World world;
    Navigation& navigation = world.Service<Navigation>();
};

TEST_F(Navigating, PathsAreCompleteOnlyWhileTheDoorIsOpenAlsoAfterAReload) {
    for (int load = 0; load < 2; ++load, Reload()) {
        EXPECT_EQ(navigation.FindPath({0, 0, -5}, {0, 0, 5}).status, PathStatus::Partial);
        SetDoorShut(false);
        EXPECT_EQ(navigation.FindPath({0, 0, -5}, {0, 0, 5}).status, PathStatus::Complete);
    }
    EXPECT_EQ(navigation.FindPath({0, 0, -5}, {0, 0, 40}).status, PathStatus::Invalid);
    // Nothing walkable lies within 0.3 m of the wall's middle, because the mesh keeps back from
    // the wall's face at 0.15 m. With a reach of 1 m, the next query finds the edge on its own
    // side.
    EXPECT_FALSE(navigation.SamplePosition({0, 0, 0}, 0.3f));
    EXPECT_NEAR(navigation.SamplePosition({0, 0, -0.2f}, 1).value().z, -0.6f, 0.21f);
}

TEST_F(Navigating, ADoorSlidOutOfTheDoorwayAndBackOpensAndShutsItsPaths) {
    SceneObject& door = *world.FindByName("Door");
    for (const float x : {8.5f, 6.f, 8.5f}) {
        door.SetPosition({x, 1.5f, 0});
        Step(0.1f);
        const PathStatus expected = x == 6 ? PathStatus::Partial : PathStatus::Complete;
        EXPECT_EQ(navigation.FindPath({0, 0, -5}, {0, 0, 5}).status, expected) << x;
    }
}

TEST_F(Navigating, AnAgentGoesByTheDoorwayAndStopsWithoutOvershooting) {
    SetDoorShut(false);
    NavMeshAgent& agent = Walker({0, 0, -8}, {6, 0, 10});
    // By the middle of the doorway it is sqrt(6² + 8²) + 10 = 20 m, and a little less when the
    // corner is cut.
    EXPECT_NEAR(agent.RemainingDistance(), 19.5f, 1);
    Step(6, [&] {
        const Vec3 at = agent.Object().Position();
        ASSERT_TRUE(std::abs(at.z) > 0.3f || std::abs(at.x - 6) < 1) << at.x;
        ASSERT_LT(at.z, 10.2f);
        ASSERT_NEAR(at.y, 0, 0.03f);
    });
    EXPECT_LT(Distance(agent.Object().Position(), {6, 0, 10}), 0.25f);
    EXPECT_GT(agent.Object().Forward().z, 0.9f);
}

TEST_F(Navigating, ADoorShutInItsFaceStopsAnAgent) {
    SetDoorShut(false);
    NavMeshAgent& agent = Walker({6, 0, -8}, {6, 0, 8});
    // Gaining 10 m/s² up to 5 m/s, the agent covers about 3.75 m in this second, so the door shuts
    // while it is still well in front.
    Step(1);
    SetDoorShut(true);
    Step(4);
    EXPECT_LT(agent.Object().Position().z, 0);
    EXPECT_EQ(agent.Status(), PathStatus::Partial);
}

TEST_F(Navigating, TwoCrowdsPassThroughOneDoorwayAndComeToRest) {
    SetDoorShut(false);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 24; ++i) {
        // Even numbers cross from z = -6 to 9 and odd ones from 6 to -9. The divisions are between
        // whole numbers: i = 7 starts at x = 3 - 2 = 1 and heads for x = 3 - 4 = -1.
        const float side = i % 2 ? 1 : -1;
        // Three of them want each spot.
        agents.push_back(&Walker({float(i / 2) - 2, 0, 6 * side}, {float(i / 6) * 3 - 4, 0, -9 * side}));
    }
    Step(25);
    std::vector<Vec3> places;
    for (NavMeshAgent* agent : agents) places.push_back(agent->Object().Position());
    Step(2);
    for (size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(agents[i]->RemainingDistance(), 1) << i;
        EXPECT_LT(Distance(agents[i]->Object().Position(), places[i]), 0.02f) << i;
    }
}

TEST_F(Navigating, AnAgentStepsAroundSomeoneWhoStandsInItsWayHavingMovedThereAfterStandingElsewhere) {
    SceneObject& someone = world.Create("Bystander", {0, 0, -12});
    someone.Add<NavMeshObstacle>(Vec3(1, 2, 1), Vec3(0, 1, 0)).carving = false;
    // The mesh is made by the first question, and follows its obstacles from then on.
    ASSERT_TRUE(navigation.SamplePosition({0, 0, -12}, 1));
    Step(0.5f);
    const Vec3 bystander{0, 0, -8};
    someone.SetPosition(bystander);
    NavMeshAgent& agent = Walker({-8, 0, -8}, {8, 0, -8});
    Step(6, [&] { ASSERT_GT(Distance(agent.Object().Position(), bystander), 0.75f); });
    EXPECT_LT(agent.RemainingDistance(), 0.3f);
}

TEST_F(Navigating, AnAgentMovedBySomethingElseWhileAtRestGoesOnFromWhereItWasPut) {
    NavMeshAgent& agent = Walker({-8, 0, -8}, {-4, 0, -8});
    Step(3);
    ASSERT_LT(Distance(agent.Object().Position(), {-4, 0, -8}), 0.25f);
    agent.Object().SetPosition({-8, 0, -12});
    Step(0.5f);
    EXPECT_LT(Distance(agent.Object().Position(), {-8, 0, -12}), 0.1f);
    agent.SetPath(agent.CalculatePath({-8, 0, -14}));
    // Turning back towards its old resting place at z = -8 would break this bound.
    Step(2, [&] { ASSERT_LT(agent.Object().Position().z, -11.5f); });
    EXPECT_LT(Distance(agent.Object().Position(), {-8, 0, -14}), 0.25f);
}

} // namespace
} // namespace Roviraz
