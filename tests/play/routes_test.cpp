// A player's capsule, walked by its real keys and steered as a player steers, along the ways that a match sends
// smugglers and officers, on both levels.

#include <gtest/gtest.h>

#include "content/levels/terminal_plan.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "player/tov_player_controller.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

using Route = std::vector<Vec3>;

/// Faster than this the walk has snagged on something.
constexpr float SlowestWalk = 2;

/// The things within a metre or so of the player's capsule, for a report.
std::string WhatIsNear(Peer& peer) {
    std::vector<Collider*> found;
    Physics::Current().OverlapSphere(peer.Player().Position() + Axis::Up * 0.8f, 1.2f, found);
    std::string near;
    for (const Collider* collider : found)
        if (&collider->Object().Root() != &peer.Player())
            near += fmt::format(" {} at {};", collider->Object().Root().name, collider->Object().Position());
    return near;
}

/// Walks at each point in turn, turning toward it on every frame; says where the capsule stuck, or nothing once it has
/// got to the last. A point above the floor must be reached at its height.
std::string Walk(Party& party, Peer& peer, const Route& route) {
    auto& controller = peer.Local<TovPlayerController>();
    for (const Vec3& point : route) {
        const auto left = [&] { return Flat(point) - Flat(peer.Player().Position()); };
        const double seconds = 1 + Length(left()) / SlowestWalk;
        peer.Hold(Actions::Move, {0, 1});
        const bool arrived = party.StepUntil(
            [&] {
                controller.polarTransform->SetRotation(LookRotation(left()));
                return Length(left()) < 0.4f;
            },
            seconds);
        peer.Release(Actions::Move);
        if (!arrived)
            return fmt::format("stuck at {} on the way to {}, by{}", peer.Player().Position(), point, WhatIsNear(peer));
        // A point up on a deck is reached on the deck, not under it.
        if (point.y > 0.5f && std::abs(peer.Player().Position().y - point.y) > 0.5f)
            return fmt::format("at {} under or over {}", peer.Player().Position(), point);
    }
    return "";
}

/// In front of a thing that stands or lies there, where its user stands.
Vec3 InFrontOf(const Pose& pose, float metres = 0.9f) {
    return Flat(pose.position + pose.rotation * Axis::Forward * metres);
}

/// From the smugglers' spawn round either end of the screen inside the stash's doorway, and out.
std::vector<Route> WaysOutOfTheStash(const TerminalPlan::Stash& stash) {
    const Pose& door = stash.doorway.pose;
    const float corridor = (door.position.x + stash.screen[0].x) / 2;
    std::vector<Route> ways;
    for (const Vec3& end : stash.screen) {
        const Vec3 beyond{0, 0, end.z < door.position.z ? -1.f : 1.f};
        ways.push_back({end + beyond + Axis::Left, end + beyond, Vec3(corridor, 0, end.z) + beyond,
                        Vec3(corridor, 0, door.position.z), InFrontOf(door, 1), stash.outside});
    }
    return ways;
}

/// From outside the stash round the lane's rope to the tail of its queue, up the queue and through the walk-through
/// gate; then on to where the belt lets the bags out, and to the head of the boarding queue.
Route ThroughTheLane(const TerminalPlan& plan, const TerminalPlan::Lane& lane) {
    const float x = lane.gate.pose.position.x, beside = x - 2.7f, tail = lane.queue.back().z;
    const Vec3 spill{lane.belt.Center().x - 1.2f, 0, lane.belt.max.z + 1.5f};
    return {{beside, 0, plan.stash.outside.z},
            {beside, 0, tail - 2},
            {x, 0, tail - 2},
            lane.queue.back(),
            lane.queue.front(),
            lane.gate.pose.position + Vec3(0, 0, 2.2f),
            spill,
            plan.gate.queue.back(),
            plan.gate.queue.front()};
}

class Routes : public testing::TestWithParam<const char*> {};

TEST_P(Routes, ASmugglerWalksFromTheSpawnToEachTableOutOfTheStashAndThroughEachLaneToTheGate) {
    Party party({.guests = 0, .scene = GetParam()});
    Peer& smuggler = party.Host();
    StartMatch(party);
    const TerminalPlan& plan = PlanOf(smuggler.GetWorld());
    const Bounds& room = plan.stash.room;
    const Vec3 middle = room.Center();
    const Vec3 spawn = Flat(plan.bomberSpawn.position);
    // Along the lane between the rows of bags, and round their ends by the screen.
    const Vec3 strip{middle.x + 2.8f, 0, spawn.z};
    const std::vector<Route> toTheTables{
        {{room.min.x + 2.4f, 0, spawn.z}},
        {strip, {strip.x, 0, room.max.z - 2.4f}, {middle.x - 1, 0, room.max.z - 2.4f}},
        {strip, {strip.x, 0, room.min.z + 2.4f}, {middle.x - 1, 0, room.min.z + 2.4f}}};
    for (const Route& way : toTheTables) {
        PlaceAt(party, smuggler, spawn);
        EXPECT_EQ(Walk(party, smuggler, way), "") << "to a table";
    }
    for (Route way : WaysOutOfTheStash(plan.stash)) {
        PlaceAt(party, smuggler, spawn);
        way.insert(way.begin(), strip);
        EXPECT_EQ(Walk(party, smuggler, way), "") << "out of the stash";
    }
    for (const TerminalPlan::Lane& lane : plan.lanes) {
        PlaceAt(party, smuggler, plan.stash.outside);
        EXPECT_EQ(Walk(party, smuggler, ThroughTheLane(plan, lane)), "") << "through " << lane.name;
    }
}

TEST_P(Routes, ASmugglerGoesTheOtherWayRoundUpToTheDeckAcrossItAndOffItsEdgeToTheGate) {
    Party party({.guests = 0, .scene = GetParam()});
    Peer& smuggler = party.Host();
    StartMatch(party);
    const TerminalPlan& plan = PlanOf(smuggler.GetWorld());
    const Bounds& deck = plan.attractions.mezzanine;
    const float floor = deck.max.y;
    // Behind the tails of the lanes' queues, across the landside.
    float behindTheQueues = plan.stash.outside.z;
    for (const TerminalPlan::Lane& lane : plan.lanes)
        behindTheQueues = std::min(behindTheQueues, lane.queue.back().z - 2);
    const auto upTo = [&](const Pose& foot, Vec3 head) {
        const Vec3 ahead = foot.rotation * Axis::Forward, from = Flat(foot.position);
        return Route{{plan.stash.outside.x, 0, behindTheQueues},
                     {from.x - 2 * ahead.x, 0, behindTheQueues},
                     from - 2.f * ahead,
                     from,
                     head + ahead};
    };
    std::vector<std::pair<std::string, Route>> routes;
    for (const TerminalPlan::Escalator& escalator : plan.attractions.escalators)
        if (escalator.goingUp) routes.push_back({"up the escalator", upTo(escalator.foot, escalator.Top(floor))});
    const Pose& head = plan.attractions.stairhead;
    const float run = 11;
    routes.push_back(
        {"up the stairs", upTo({head.position - head.rotation * Vec3(0, floor, run), head.rotation}, head.position)});
    // Through the gap in the railing on the deck's airside edge, down onto the floor, and to the boarding queue.
    const Vec3 jump{deck.min.x + deck.Size().x * 0.55f, floor, deck.max.z};
    for (auto& [name, route] : routes) {
        route.insert(route.end(),
                     {{jump.x, floor, deck.max.z - 2}, {jump.x, 0, deck.max.z + 1.5f}, plan.gate.queue.back()});
        PlaceAt(party, smuggler, plan.stash.outside);
        EXPECT_EQ(Walk(party, smuggler, route), "") << name;
        EXPECT_GT(smuggler.Player().Position().z, plan.secureZone.min.z) << name << ": airside";
    }
}

TEST_P(Routes, AnOfficerWalksFromTheSpawnToTheToolsTheBreakRoomTheLanesTheCellAndTheKennel) {
    Party party({.guests = 0, .scene = GetParam()});
    Peer& officer = party.Host();
    MakeOfficer(party, officer);
    StartMatch(party);
    const TerminalPlan& plan = PlanOf(officer.GetWorld());
    const Vec3 spawn = Flat(plan.copSpawn.position);
    std::vector<std::pair<std::string, Route>> routes{
        {"to the tools",
         {InFrontOf(plan.post.toolSpots.back()), spawn + Vec3(3.5f, 0, -5), InFrontOf(plan.post.toolSpots.front())}},
        {"to the break room's door", {InFrontOf(plan.breakRoom.outsideControl, 1.4f)}},
        {"to the cell", {InFrontOf(plan.cell.jailFixture)}},
        {"to the kennel", {InFrontOf(plan.post.dogCage, 2)}}};
    for (const TerminalPlan::Lane& lane : plan.lanes)
        routes.push_back(
            {"behind " + lane.name,
             {lane.gate.pose.position + Vec3(0, 0, 3), {lane.belt.Center().x - 1.2f, 0, lane.belt.max.z + 1.5f}}});
    for (const auto& [name, route] : routes) {
        PlaceAt(party, officer, spawn);
        EXPECT_EQ(Walk(party, officer, route), "") << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Routes, testing::Values("Level 1", "Level 2"));

} // namespace
} // namespace Roviraz
