/*
 * Raises each bare terminal in a world with physics and probes it with rays and capsules, to check
 * that the coordinates in its plan fit the building. One helper looks for a surface right under a
 * point, the other for room for the largest player. The tests apply them to single spots and along
 * walked paths, and cast longer rays for lines of sight and for gaps in the shell. The test
 * parameter picks both the building and the plan, so the two must be chosen alike.
 */
#include "content/levels/placing.hpp"
#include "content/levels/scenery/terminals.hpp"
#include "content/levels/terminal_plan.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <gmock/gmock.h>

namespace Roviraz {
namespace {

/// An officer's, who is the larger.
constexpr float PlayerRadius = 0.68f;
constexpr float PlayerHeight = 2.55f;

/// The bare building of the main terminal, or of the island's.
class Scenery : public testing::TestWithParam<bool> {
protected:
    Scenery() {
        world.Build([&] { GetParam() ? RaiseIslandTerminal(world) : RaiseMainTerminal(world); });
    }

    bool RestsOnSomething(Vec3 point) {
        // The ray starts 0.1 above the point, so that a surface exactly at the point is met from
        // outside. A floor 0.03 too low is hit at 0.13 and fails, and so does something that
        // covers the point by 0.03, at 0.07.
        const auto hit = physics.Raycast(point + Axis::Up * 0.1f, Axis::Down, 1);
        return hit && std::abs(hit->distance - 0.1f) < 0.02f;
    }

    bool PlayerFits(Vec3 feet) {
        std::vector<Collider*> found;
        // The two points are the centres of the capsule's round ends, at 0.73 and 1.87 above the
        // feet, so it reaches from 0.05 to 2.55. The gap of 0.05 keeps the floor itself from
        // counting as an obstacle.
        physics.OverlapCapsule(feet + Axis::Up * (PlayerRadius + 0.05f),
                               feet + Axis::Up * (PlayerHeight - PlayerRadius), PlayerRadius, found);
        return found.empty();
    }

    World world;
    // Taken from the world, so it must stay declared below it: members are initialised in the
    // order of their declaration.
    Physics& physics = world.Service<Physics>();
    const TerminalPlan& plan = GetParam() ? IslandTerminalPlan() : MainTerminalPlan();
};

TEST_P(Scenery, APlayerCanStandWhereverThePlanPutsSomeone) {
    std::vector<Pose> poses{plan.bomberSpawn,        plan.copSpawn,
                            plan.cell.prisonPoint,   plan.cabin.winnersPoint,
                            plan.cabin.losersPoint,  plan.post.robot,
                            plan.post.dogCage,       plan.attractions.segway,
                            plan.lobby.kiosk,        {plan.stash.outside},
                            {plan.gate.outside},     {plan.gate.exitTarget.center},
                            plan.stash.doorway.pose, plan.breakRoom.door.pose,
                            plan.gate.door.pose};
    for (const auto* more : {&plan.entrances, &plan.travellerStarts, &plan.shopTargets, &plan.propSpots,
                             &plan.stash.bagSpots, &plan.lobby.startPositions, &plan.lobby.propSpots,
                             &plan.attractions.casinoTables, &plan.attractions.vendingMachines})
        Append(poses, *more);
    for (const auto* queue : {&plan.lanes[0].queue, &plan.lanes[1].queue, &plan.gate.queue})
        for (const Vec3& place : *queue) poses.push_back({place});
    // Both checks are needed: a spot in mid-air has room for a player, and a spot too close to a
    // wall still has a floor.
    for (const Pose& pose : poses)
        EXPECT_TRUE(RestsOnSomething(pose.position) && PlayerFits(pose.position)) << fmt::format("{}", pose.position);
}

TEST_P(Scenery, EverySpotForAThingHasFurnitureUnderIt) {
    std::vector<Pose> spots{plan.post.lockdownButton, plan.post.intercom};
    for (const auto* more : {&plan.stash.itemSpots, &plan.post.toolSpots, &plan.breakRoom.switches,
                             &plan.breakRoom.weaponSpots, &plan.lobby.toySpots})
        Append(spots, *more);
    for (const Pose& spot : spots) EXPECT_TRUE(RestsOnSomething(spot.position)) << fmt::format("{}", spot.position);
}

TEST_P(Scenery, TheCheckpointLetsAPersonThroughOnlyAtItsGates) {
    for (float x = plan.hall.min.x; x < plan.hall.max.x; x += 0.25f) {
        // Folding x over the middle serves a gate on either side. With the gate at 3, say, x =
        // -3.25 is 0.25 off and must let a player through, while x = 5 is 2 off and must not.
        const float offGate = std::abs(std::abs(x) - plan.lanes[1].gate.pose.position.x);
        // In between, the player may or may not brush the side of the gate, so neither answer is
        // asked for.
        if (offGate > 0.3f && offGate < 1) continue;
        // A vent's cover, which keeps it shut until it is kicked off, is no part of the bare building.
        const auto inVent = [x](const TerminalPlan::Opening& vent) {
            // Widened by the player's radius, because the capsule reaches into the opening before
            // its centre does.
            return std::abs(x - vent.pose.position.x) < vent.size.x / 2 + PlayerRadius;
        };
        if (std::ranges::any_of(plan.attractions.vents, inVent)) continue;
        EXPECT_EQ(PlayerFits({x, 0, 0}), offGate < 1) << x;
    }
}

TEST_P(Scenery, NobodyAtTheCheckpointSeesIntoTheStash) {
    for (float x = -12; x <= plan.hall.max.x; x += 2)
        for (const float z : {-2.f, 6.f})
            for (const Pose& spot : plan.stash.itemSpots) {
                const Vec3 eye{x, 1.9f, z}, sight = spot.position + Axis::Up * 0.2f - eye;
                // The ray is just as long as the line of sight, so a hit means that something
                // stands in between. It aims 0.2 above the spot, as the furniture under the spot
                // would otherwise be the thing it hits.
                ASSERT_TRUE(physics.Raycast(eye, Normalized(sight), Length(sight)))
                    << fmt::format("{} from {}", spot.position, eye);
            }
}

TEST_P(Scenery, APlayerWalksRoundEitherEndOfTheStashScreenAndOutOfTheDoor) {
    const Pose& door = plan.stash.doorway.pose;
    // Halfway between the door and the screen.
    const float corridor = (door.position.x + plan.stash.screen[0].x) / 2;
    for (const Vec3& end : plan.stash.screen) {
        // One unit past the end of the screen, on the side away from the door, so that the path
        // goes round the end and not through it.
        const Vec3 beyond{0, 0, end.z < door.position.z ? -1.f : 1.f};
        const std::vector<Vec3> way{end + beyond, Vec3(corridor, 0, end.z) + beyond, Vec3(corridor, 0, door.position.z),
                                    door.position + door.rotation * Axis::Forward};
        for (size_t leg = 1; leg < way.size(); ++leg)
            for (float along = 0; along <= 1; along += 0.05f) {
                // Twenty steps to a leg: on a leg of 10 the probes are 0.5 apart, less than the
                // player's width of 1.36, so they overlap and skip no obstacle.
                const Vec3 feet = Lerp(way[leg - 1], way[leg], along);
                EXPECT_TRUE(PlayerFits(feet)) << fmt::format("{}", feet);
            }
    }
}

TEST_P(Scenery, APlayerFromTheStashReachesTheFirstLaneAlongEitherSideOfItsRope) {
    const TerminalPlan::Lane& lane = plan.lanes.front();
    const float x = lane.gate.pose.position.x, tail = lane.queue.back().z, outside = x - 1.7f - 1;
    // The first way goes round the tail of the queue, 2 beyond its last place, and comes up to
    // that place from behind. The second stays outside the rope until it is 1.3 short of the
    // checkpoint and crosses to the lane there.
    const std::vector<std::vector<Vec3>> ways{
        {plan.stash.outside,
         {outside, 0, plan.stash.outside.z},
         {outside, 0, tail - 2},
         {x, 0, tail - 2},
         lane.queue.back()},
        {plan.stash.outside, {outside, 0, plan.stash.outside.z}, {outside, 0, -1.3f}, {x, 0, -1.3f}}};
    for (const std::vector<Vec3>& way : ways)
        for (size_t leg = 1; leg < way.size(); ++leg)
            for (float along = 0; along <= 1; along += 0.05f) {
                const Vec3 feet = Lerp(way[leg - 1], way[leg], along);
                EXPECT_TRUE(PlayerFits(feet)) << fmt::format("{}", feet);
            }
}

TEST_P(Scenery, TravellersGatherClearOfTheStashDoor) {
    // Nearer, the ring jams the doorway for everyone going in or out.
    for (const Vec3& point : plan.meetingPoints)
        EXPECT_GT(Distance(Flat(point), Flat(plan.stash.doorway.pose.position)), 6) << fmt::format("{}", point);
}

TEST_P(Scenery, TheFinalesBlastsGoOffInFrontOfTheWinnersAndOutOfTheirReach) {
    // How far a blast floors someone.
    constexpr float BlastReach = 10;
    const Pose& winners = plan.cabin.winnersPoint;
    const Vec3 eye = winners.position + Axis::Up * 1.6f;
    for (const Vec3& point : plan.cabin.dynamitePoints) {
        SCOPED_TRACE(fmt::format("{}", point));
        const Vec3 sight = point - eye;
        EXPECT_GT(Distance(winners.position, point), BlastReach + 1.5f)
            << "with room for a winner who stands a little off";
        // Together with the check before it, this puts a blast more than 11.5 from the winners'
        // feet and less than 16 from their eyes.
        EXPECT_LT(Length(sight), BlastReach + 6);
        // The dot product of two unit vectors is the cosine of the angle between them, so the
        // blast is within 12 degrees of straight ahead.
        EXPECT_LT(RadToDeg * std::acos(Dot(Normalized(sight), winners.rotation * Axis::Forward)), 12);
        EXPECT_FALSE(physics.Raycast(eye, Normalized(sight), Length(sight)));
        EXPECT_LT(Distance(point, plan.cabin.losersPoint.position), 4) << "the losers are in the thick of it";
    }
}

TEST_P(Scenery, NothingThrownLeavesTheBuildings) {
    // From each of the five places go 26 pitches times 72 yaws, 1872 rays, and every one must meet
    // something within 150.
    for (const Vec3& from : {plan.enterTarget.center, plan.copSpawn.position, plan.gate.exitTarget.center,
                             plan.lobby.kiosk.position, plan.cabin.losersPoint.position})
        for (float pitch = -90; pitch <= 90; pitch += 7)
            for (float yaw = 0; yaw < 360; yaw += 5)
                ASSERT_TRUE(physics.Raycast(from + Axis::Up * 1.5f, Euler(pitch, yaw, 0) * Axis::Forward, 150))
                    << fmt::format("from {} at {}, {}", from, pitch, yaw);
}

INSTANTIATE_TEST_SUITE_P(Terminals, Scenery, testing::Bool(),
                         [](const auto& info) { return info.param ? "Island" : "Main"; });

} // namespace
} // namespace Roviraz
