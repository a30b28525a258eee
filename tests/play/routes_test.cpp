// A player's capsule, walked by its real keys and steered as a player steers, along the ways that a match sends
// smugglers and officers, on both levels.

#include <gtest/gtest.h>

#include "content/levels/terminal_plan.hpp"
#include "content/templates/match_items.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "facilities/elevator_call_button_interactable.hpp"
#include "facilities/ladder_interactable.hpp"
#include "facilities/simple_elevator_platform.hpp"
#include "facilities/trashcan_interactable.hpp"
#include "facilities/vent_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player.hpp"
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
            return fmt::format("at {} under or over {}, by{}", peer.Player().Position(), point, WhatIsNear(peer));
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

LadderInteractable& LadderOf(Peer& peer, bool officersOnly) {
    for (LadderInteractable* ladder : peer.FindAll<LadderInteractable>())
        if (ladder->isCopOnlyLadder == officersOnly) return *ladder;
    throw std::runtime_error("no such ladder");
}

/// Takes hold of the ladder from where the player stands, at its foot or on the deck by its top, and climbs it to
/// the other end with the stick pushed that way; says where it went wrong, or nothing.
std::string Climb(Party& party, Peer& peer, LadderInteractable& ladder, bool up) {
    const Vec3 foot = ladder.startTransform->Position(), top = ladder.endTransform->Position();
    LookAt(party, peer, up ? foot + Axis::Up * 1.4f : Vec3(foot.x, top.y + 0.6f, foot.z));
    HoldFor(party, peer, Actions::Interact);
    if (ladder.climber.Get() != &peer.Local<TovPlayer>())
        return fmt::format("could not take hold of the ladder from {}", peer.Player().Position());
    peer.Hold(Actions::Move, {0, up ? 1.f : -1.f});
    const bool off = party.StepUntil([&] { return !ladder.climber; }, 10);
    peer.Release(Actions::Move);
    party.Step(0.5);
    const Vec3 end = up ? top : foot;
    if (!off || Distance(peer.Player().Position(), end) > 0.6f)
        return fmt::format("let go of the ladder at {}, short of {}", peer.Player().Position(), end);
    return "";
}

/// The lift's button that sends the car to the deck or to the floor, in the car or on the landing by its doors.
ElevatorCallButtonInteractable& LiftButton(Peer& peer, bool inTheCar, bool toTheDeck) {
    for (ElevatorCallButtonInteractable* button : peer.FindAll<ElevatorCallButtonInteractable>())
        if (button->isLowerLevel != toTheDeck && (button->Object().Parent()->name == "Car") == inTheCar) return *button;
    throw std::runtime_error("no such button");
}

/// Presses the lift's button from where the player stands and waits until the car's doors open at that end.
std::string CallTheLift(Party& party, Peer& peer, bool inTheCar, bool toTheDeck) {
    auto& lift = peer.Find<SimpleElevatorPlatform>();
    LookAt(party, peer, LiftButton(peer, inTheCar, toTheDeck).Object().Position());
    HoldFor(party, peer, Actions::Interact);
    const auto open = [&] { return toTheDeck ? lift.upperDoorsOpen.Get() : lift.lowerDoorsOpen.Get(); };
    if (!party.StepUntil(open, 15))
        return fmt::format("the lift did not come {} for a press at {}", toTheDeck ? "up" : "down",
                           peer.Player().Position());
    party.Step(1);
    return "";
}

/// Through the gap in the railing on the deck's airside edge, down onto the floor, and to the boarding queue.
Route OffTheDeckToTheGate(const TerminalPlan& plan) {
    const Bounds& deck = plan.attractions.mezzanine;
    const Vec3 jump{deck.min.x + deck.Size().x * 0.55f, deck.max.y, deck.max.z};
    // Along the deck clear of whatever stands on it by the stairs and the lift.
    return {{jump.x, deck.max.y, deck.min.z + 2},
            {jump.x, deck.max.y, deck.max.z - 2},
            {jump.x, 0, deck.max.z + 1.5f},
            plan.gate.queue.back()};
}

/// From outside the stash along the landside, behind the tails of the lanes' queues, to that point.
Route BehindTheQueuesTo(const TerminalPlan& plan, Vec3 point) {
    float behindTheQueues = plan.stash.outside.z;
    for (const TerminalPlan::Lane& lane : plan.lanes)
        behindTheQueues = std::min(behindTheQueues, lane.queue.back().z - 2);
    return {{plan.stash.outside.x, 0, behindTheQueues}, {point.x, 0, behindTheQueues}, point};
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
    const auto upTo = [&](const Pose& foot, Vec3 head) {
        const Vec3 ahead = foot.rotation * Axis::Forward, from = Flat(foot.position);
        Route route = BehindTheQueuesTo(plan, from - 2.f * ahead);
        route.insert(route.end(), {from, head + ahead});
        return route;
    };
    std::vector<std::pair<std::string, Route>> routes;
    for (const TerminalPlan::Escalator& escalator : plan.attractions.escalators)
        if (escalator.goingUp) routes.push_back({"up the escalator", upTo(escalator.foot, escalator.Top(floor))});
    const Pose& head = plan.attractions.stairhead;
    const float run = 11;
    routes.push_back(
        {"up the stairs", upTo({head.position - head.rotation * Vec3(0, floor, run), head.rotation}, head.position)});
    for (auto& [name, route] : routes) {
        std::ranges::copy(OffTheDeckToTheGate(plan), std::back_inserter(route));
        PlaceAt(party, smuggler, plan.stash.outside);
        EXPECT_EQ(Walk(party, smuggler, route), "") << name;
        EXPECT_GT(smuggler.Player().Position().z, plan.secureZone.min.z) << name << ": airside";
    }
}

/// Where a smuggler turns in under the deck on the way to its vent: past the foot of the stairs on Level 1, and on
/// Level 2 past the escalator's, since its landside edge is closed.
const std::map<std::string, Vec2, std::less<>> TurnUnderTheDeck{{"Level 1", {20, -17}}, {"Level 2", {17, -10}}};

TEST_P(Routes, ASmugglerKicksTheVentsCoverOffCrawlsThroughUnderTheDeckAndGoesOnToTheGateAndAnOfficerComesBack) {
    Party party({.guests = 0, .scene = GetParam()});
    Peer& smuggler = party.Host();
    StartMatch(party);
    const TerminalPlan& plan = PlanOf(smuggler.GetWorld());
    const TerminalPlan::Opening& vent = plan.attractions.vents.front();
    const Vec3 ahead = vent.pose.rotation * Axis::Forward, hole = Flat(vent.pose.position);
    const Vec2 turn = TurnUnderTheDeck.at(GetParam());
    Route way = BehindTheQueuesTo(plan, {turn.x, 0, turn.y});
    way.insert(way.end(), {{hole.x - 1, 0, turn.y}, hole - 1.5f * ahead});
    PlaceAt(party, smuggler, plan.stash.outside);
    ASSERT_EQ(Walk(party, smuggler, way), "") << "to the vent";
    LookAt(party, smuggler, vent.pose.position + Axis::Up * 1.2f);
    HoldFor(party, smuggler, Actions::Interact);
    ASSERT_TRUE(smuggler.Find<VentInteractable>().isPickedUp) << "the cover is kicked off, by" << WhatIsNear(smuggler);
    party.Step(1);
    EXPECT_EQ(
        Walk(party, smuggler,
             {hole + 2.f * ahead, {hole.x - 2, 0, plan.attractions.mezzanine.max.z + 1.5f}, plan.gate.queue.back()}),
        "")
        << "through the vent";
    EXPECT_GT(smuggler.Player().Position().z, plan.secureZone.min.z) << "airside";

    // An officer, a size larger, follows the same way back.
    Peer& officer = smuggler;
    MakeOfficer(party, officer);
    EXPECT_EQ(Walk(party, officer,
                   {{hole.x - 2, 0, plan.attractions.mezzanine.max.z + 1.5f}, hole + 2.f * ahead, hole - 1.5f * ahead}),
              "")
        << "an officer back through the vent";
}

/// In front of a ladder's foot, and on the deck a step beyond its top.
Vec3 BeforeTheFootOf(const LadderInteractable& ladder) {
    return Flat(ladder.startTransform->Position() + ladder.Object().Forward() * 1.2f);
}
Vec3 BeyondTheTopOf(const LadderInteractable& ladder) {
    return ladder.endTransform->Position() - ladder.Object().Forward() * 1.5f;
}

TEST_P(Routes, ASmugglerClimbsTheLadderToTheDeckAndGoesOnToTheGateAndAnOfficerClimbsTheirsUpAndDown) {
    Party party({.guests = 0, .scene = GetParam()});
    Peer& player = party.Host();
    StartMatch(party);
    const TerminalPlan& plan = PlanOf(player.GetWorld());

    LadderInteractable& open = LadderOf(player, false);
    PlaceAt(party, player, plan.stash.outside);
    ASSERT_EQ(Walk(party, player, BehindTheQueuesTo(plan, BeforeTheFootOf(open))), "") << "to the ladder";
    ASSERT_EQ(Climb(party, player, open, true), "");
    Route onward{BeyondTheTopOf(open)};
    std::ranges::copy(OffTheDeckToTheGate(plan), std::back_inserter(onward));
    EXPECT_EQ(Walk(party, player, onward), "") << "across the deck to the gate";
    EXPECT_GT(player.Player().Position().z, plan.secureZone.min.z) << "airside";

    MakeOfficer(party, player);
    LadderInteractable& officers = LadderOf(player, true);
    PlaceAt(party, player, Flat(plan.copSpawn.position));
    ASSERT_EQ(Walk(party, player, {BeforeTheFootOf(officers)}), "") << "from the officers' spawn to their ladder";
    ASSERT_EQ(Climb(party, player, officers, true), "");
    ASSERT_EQ(Walk(party, player, {BeyondTheTopOf(officers), officers.endTransform->Position()}), "")
        << "onto the deck and back to the ladder";
    EXPECT_EQ(Climb(party, player, officers, false), "");
    EXPECT_LT(player.Player().Position().y, 0.2f);
}

TEST_P(Routes, ASmugglerGoesUpTheLadderDownInTheLiftAndUpInItAgainToTheGateAndAnOfficerRidesItUpAfter) {
    Party party({.guests = 0, .scene = GetParam()});
    Peer& smuggler = party.Host();
    StartMatch(party);
    const TerminalPlan& plan = PlanOf(smuggler.GetWorld());
    const Pose& lift = plan.attractions.lift;
    const Vec3 out = lift.rotation * Axis::Forward, middle = Flat(lift.position);
    const Vec3 up = Axis::Up * plan.attractions.mezzanine.max.y;
    // A step beyond each of its doors.
    const Vec3 onTheFloor = middle + 2.5f * out, onTheDeck = middle - 1.9f * out + up;

    LadderInteractable& ladder = LadderOf(smuggler, false);
    PlaceAt(party, smuggler, plan.stash.outside);
    ASSERT_EQ(Walk(party, smuggler, BehindTheQueuesTo(plan, BeforeTheFootOf(ladder))), "") << "to the ladder";
    ASSERT_EQ(Climb(party, smuggler, ladder, true), "");
    ASSERT_EQ(Walk(party, smuggler, {BeyondTheTopOf(ladder), onTheDeck - 4.3f * Axis::Forward, onTheDeck}), "")
        << "across the deck to the lift";
    ASSERT_EQ(CallTheLift(party, smuggler, false, true), "");
    ASSERT_EQ(Walk(party, smuggler, {middle + up}), "") << "into the car on the deck";
    ASSERT_EQ(CallTheLift(party, smuggler, true, false), "");
    ASSERT_EQ(Walk(party, smuggler, {onTheFloor}), "") << "out of the lift onto the floor";

    ASSERT_EQ(Walk(party, smuggler, {middle + 1.8f * out, middle}), "") << "back into the lift";
    ASSERT_EQ(CallTheLift(party, smuggler, true, true), "");
    Route onward{onTheDeck};
    std::ranges::copy(OffTheDeckToTheGate(plan), std::back_inserter(onward));
    EXPECT_EQ(Walk(party, smuggler, onward), "") << "out onto the deck, across it and to the gate";
    EXPECT_GT(smuggler.Player().Position().z, plan.secureZone.min.z) << "airside";

    // An officer, a size larger, calls it down and rides it up after them.
    Peer& officer = smuggler;
    MakeOfficer(party, officer);
    PlaceAt(party, officer, Flat(plan.copSpawn.position));
    ASSERT_EQ(Walk(party, officer, {onTheFloor}), "") << "from the officers' spawn to the lift";
    ASSERT_EQ(CallTheLift(party, officer, false, false), "");
    ASSERT_EQ(Walk(party, officer, {middle + 1.8f * out, middle}), "") << "an officer into the lift";
    ASSERT_EQ(CallTheLift(party, officer, true, true), "");
    EXPECT_EQ(Walk(party, officer, {onTheDeck}), "") << "an officer out onto the deck";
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

TEST_P(Routes, AGuestWalksUpToEachTrashCanIsOfferedToThrowAwayAndItSwallowsTheHeldItem) {
    Party party({.guests = 1, .scene = GetParam()});
    Peer& player = party.Guest();
    StartMatch(party);
    for (const Pose& bin : PlanOf(player.GetWorld()).attractions.trashCans) {
        const std::string where = fmt::format("the can at {}", bin.position);
        std::vector<Collider*> found;
        Physics::Current().OverlapSphere(bin.position + Axis::Up * 0.6f, 0.45f, found);
        for (const Collider* collider : found)
            EXPECT_EQ(collider->Object().Root().name, "Trash can")
                << where << " stands clear, but meets one at " << fmt::format("{}", collider->Object().Position());
        Ref<HeldItemInteractable> item = &GiveItem(party, player, RubberDuckTemplate());
        PlaceAt(party, player, InFrontOf(bin, 2.6f));
        EXPECT_EQ(Walk(party, player, {InFrontOf(bin)}), "") << "up to " << where;
        LookAt(party, player, bin.position + Axis::Up * 0.7f);
        const Interactable* hovered = player.Local<PlayerInteractor>().Hovered();
        EXPECT_TRUE(hovered && hovered->tutorialHoveredInteractText == "Throw Away")
            << where << " hovered from " << fmt::format("{}", player.Player().Position()) << ", by"
            << WhatIsNear(player);
        HoldFor(party, player, Actions::Interact);
        party.Settle();
        EXPECT_FALSE(item) << where << " swallows the duck";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Routes, testing::Values("Level 1", "Level 2"));

} // namespace
} // namespace Roviraz
