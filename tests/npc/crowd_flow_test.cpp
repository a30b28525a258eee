/*
 * Runs a crowd of travellers through a terminal and looks for behaviour a player would notice,
 * such as walking through walls, jittering, piling up or getting stuck. The test steps the match
 * by a fixed interval and has a watchman compare each traveller with the trail it kept from the
 * look before. Counters gathered on the way show at the end that the stages of the journey were
 * really used. A second test checks the places travellers are sent to against the navigation mesh.
 */
#include <gtest/gtest.h>

#include "content/levels/terminal_plan.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "helpers/layers.hpp"
#include "match/game_manager.hpp"
#include "npc/npc_ai.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_interactor.hpp"
#include "npc/npc_line.hpp"
#include "npc/npc_manager.hpp"
#include "npc/npc_targets.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// Follows every traveller through a match, and complains of what a player would find odd.
class Watchman {
public:
    // Match time between two looks. The trails add this much per look, so the caller has to step
    // by exactly this amount.
    static constexpr float Interval = 0.1f;
    /// Shuffling about in a queue comes to less than this, in metres a second.
    static constexpr float FidgetSpeed = 0.25f;

    // How often each state was entered, over all travellers.
    std::map<std::string, int> visits;
    int boarded = 0;
    int bagsPutDown = 0;
    int bagsFetched = 0;
    // Travellers who crossed from negative z to the far side of zero while not chasing their bag.
    int slippedThrough = 0;

    explicit Watchman(const TerminalPlan& plan) : plan(plan) {}

    void Look(const NpcManager& manager) {
        // A reference turns false once its traveller is gone. The last state noted must then be
        // Exit, so one who vanishes anywhere else fails the test. This runs before the loop, which
        // deals with living travellers only.
        std::erase_if(trails, [&](const auto& entry) {
            if (entry.first) return false;
            ++boarded;
            EXPECT_EQ(entry.second.state, "Exit");
            return true;
        });
        for (NpcAiController* npc : manager.ServerNpcs()) {
            // Keeps the trail of a known traveller; a newcomer gets one that starts where it
            // stands, with no state yet.
            Trail& trail = trails.try_emplace(npc, npc->Object().Position()).first->second;
            SCOPED_TRACE(fmt::format("{} at {} after {:.0f} s", trail.state, npc->Object().Position(), Time::Now()));
            // Has to come before FollowFeet, which overwrites the old position that the crossing
            // of z = 0 is judged by.
            FollowState(*npc, trail);
            FollowFeet(npc->Object().Position(), trail);
            EXPECT_FALSE(plan.stash.room.Contains(trail.position)) << "went into the stash";
            const auto isClose = [&](const auto& other) {
                return Distance(other.second.position, trail.position) < 1.5f;
            };
            // The traveller is among those counted, at distance zero, so nine others may stand
            // within 1.5 metres.
            EXPECT_LE(std::ranges::count_if(trails, isClose), 10) << "a pile-up";
        }
    }

    std::string Census() const {
        // Gives a line such as " 15 s: Enter 3, Wander 5, boarded 0", which is shown when a test
        // fails.
        std::map<std::string, int> counts;
        for (const auto& [npc, trail] : trails) ++counts[trail.state];
        std::string line = fmt::format("{:3.0f} s:", Time::Now());
        for (const auto& [state, count] : counts) line += fmt::format(" {} {},", state, count);
        return line + fmt::format(" boarded {}\n", boarded);
    }

private:
    struct Trail {
        explicit Trail(Vec3 start) : position(start), spot(start) {}

        std::string state;
        float secondsInState = 0;
        bool hadBag = false;
        Vec3 position;
        /// Where it last was more than a step away from the time before, and how far it has walked since.
        Vec3 spot;
        float walkedOnTheSpot = 0;
        float secondsOnTheSpot = 0;
    };

    void FollowState(const NpcAiController& npc, Trail& trail) {
        const std::string& state = npc.ActiveState()->Object().name;
        const bool hasBag = npc.npcInteractor->IsHoldingItem();
        // Each condition adds 0 or 1. The trail still holds the state and bag of the look before,
        // so a bag that was held then and is gone now was put down in between.
        bagsPutDown += trail.state == "ScanLine" && trail.hadBag && !hasBag;
        bagsFetched += trail.state == "PursueBag" && !trail.hadBag && hasBag;
        slippedThrough += trail.position.z < 0 && npc.Object().Position().z >= 0 && state != "PursueBag";
        trail.hadBag = hasBag;
        trail.secondsInState += Interval;
        if (state != trail.state) {
            ++visits[trail.state = state];
            trail.secondsInState = 0;
        }
    }

    static void FollowFeet(Vec3 position, Trail& trail) {
        const Vec3 step = position - trail.position;
        // Casts along the step just made, 0.4 above the floor, so a wall crossed between two looks
        // is found even though neither end lies inside it.
        const auto wall =
            Physics::Current().Raycast(trail.position + 0.4f * Axis::Up, step, Length(step), Layers::Walls);
        EXPECT_FALSE(wall) << "went through " << wall->collider->Object().name;
        EXPECT_LT(std::abs(position.y), 0.3f) << "left the floor";
        trail.position = position;

        // Walking at 1 m/s adds 0.1 and takes off 0.025, so 0.075 a look; standing still wears the
        // sum down to zero. Pacing within the same 0.7 metres thus reaches the limit of 5 in about
        // 7 seconds.
        trail.walkedOnTheSpot = std::max(0.f, trail.walkedOnTheSpot + Length(step) - FidgetSpeed * Interval);
        trail.secondsOnTheSpot += Interval;
        // Real progress: the new place becomes the spot, and both sums start again.
        if (Distance(position, trail.spot) > 0.7f)
            trail.spot = position, trail.walkedOnTheSpot = trail.secondsOnTheSpot = 0;
        EXPECT_LT(trail.walkedOnTheSpot, 5) << "jitters";
        // Waiting in a queue is no reason to call a traveller stuck, so its clock is held at zero
        // there. Jitter still counts.
        if (trail.state.ends_with("Line")) trail.secondsOnTheSpot = 0;
        EXPECT_LT(trail.secondsOnTheSpot, 60) << "is stuck";
    }

    const TerminalPlan& plan;
    std::map<Ref<NpcAiController>, Trail> trails;
};

class CrowdFlow : public testing::TestWithParam<const char*> {};

TEST_P(CrowdFlow, TravellersShopQueueAreScreenedAndBoardWithoutGettingStuck) {
    Party party({.guests = 0, .scene = GetParam(), .frameSeconds = 1 / 30.f});
    StartMatch(party, true);
    const NpcManager& manager = party.Host().Find<NpcManager>();

    Watchman watchman(GetParam() == std::string_view("Level 1") ? MainTerminalPlan() : IslandTerminalPlan());
    std::string census;
    // 2950 looks of 0.1 seconds make 295 seconds of match. The loop stops at the first failure, so
    // one stuck traveller does not fill the log with the same complaint.
    for (int look = 0; look < 2950 && !HasFailure(); ++look) {
        party.Step(Watchman::Interval);
        watchman.Look(manager);
        // One census each 15 seconds, as a history for the failure message.
        if (look % 150 == 0) census += watchman.Census();
    }
    ASSERT_FALSE(HasFailure()) << census;
    SCOPED_TRACE(census);
    for (const char* state : {"Enter", "LoiterLand", "Shopping", "Wander", "ScanLine", "PursueBag", "TerminalWander",
                              "LoiterAir", "TerminalLine", "Exit"})
        EXPECT_GE(watchman.visits[state], 8) << state;
    EXPECT_GE(watchman.boarded, 8);
    EXPECT_GE(watchman.bagsPutDown, 5);
    // At least half the bags are fetched again, rounded down: with 5 put down, 2 are enough. Some
    // owners may still be on their way.
    EXPECT_GE(watchman.bagsFetched, watchman.bagsPutDown / 2);
    EXPECT_LE(watchman.slippedThrough, 8);
}

TEST_P(CrowdFlow, NoFurnitureStandsWhereTravellersHaveTo) {
    Party party({.guests = 0, .scene = GetParam()});
    const NpcManager& manager = party.Host().Find<NpcManager>();
    // A copy, as spawn points and queue places are added to it below.
    std::vector<Vec3> places = NpcShoppingTargets::Instance()->shoppingTargets;
    for (const auto& spawns : {manager.periodicSpawnLocations, manager.gameStartSpawnLocations})
        for (const Pose& spawn : spawns) places.push_back(spawn.position);
    for (const NpcLine* line : party.Host().FindAll<NpcLine>()) {
        places.insert(places.end(), line->points.begin(), line->points.end());
        if (line->bagPlacementZone) places.push_back(line->bagPlacementZone->Center());
    }
    Navigation& navigation = Navigation::Current();
    for (const Vec3& place : places) {
        // The path must lead all the way from a spawn point, and there must also be walkable
        // ground within half a metre of the place itself.
        const bool isReachable =
            navigation.FindPath(manager.periodicSpawnLocations[0].position, place).status == PathStatus::Complete;
        EXPECT_TRUE(isReachable && navigation.SamplePosition(place, 0.5f)) << fmt::format("{}", place);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CrowdFlow, testing::Values("Level 1", "Level 2"));

} // namespace
} // namespace Roviraz
