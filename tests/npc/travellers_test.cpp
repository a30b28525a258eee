/*
 * Drives whole simulated matches, host and guest in one process, to pin down how
 * computer-controlled travellers queue, fetch bags, shop, fall, board and obey. The fixture starts
 * a match without periodic spawning. A test then places travellers in a named state, changes host
 * objects directly, steps the party's simulated time, and compares what the host holds with what
 * the guest's copies show. Nothing moves between those steps, so the durations passed to them are
 * part of what is tested. Two tests stand apart from the fixture: one lets the crowd grow by
 * itself, the other replays random draws in a bare world.
 */
#include <gtest/gtest.h>

#include "content/levels/terminal_plan.hpp"
#include "content/templates/bags.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/weapons.hpp"
#include "contraband/bag_interactable.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "match/game_manager.hpp"
#include "match/lockdown_button_interactable.hpp"
#include "npc/npc_ai.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_interactor.hpp"
#include "npc/npc_line.hpp"
#include "npc/npc_manager.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "npc/npc_targets.hpp"
#include "npc/random_npc_generator.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player_controller.hpp"
#include "player/tov_player_pushable.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

/// A match in which the only travellers are those that the test brings in.
class Travellers : public testing::Test {
protected:
    Travellers() {
        StartMatch(party);
        // Runs after the match has started, when the manager exists and has its settings. With no
        // locations left, the travellers counted in queues and looked up on the guest are those
        // from `Bring`.
        manager.periodicSpawnLocations.clear();
        manager.maxConcurrentNpcs = 100;
    }

    // Spawns a traveller on the host and forces it straight into the state whose child object has
    // this name, skipping whatever it would have begun with. The name must match a child that
    // carries an `NpcAi`, as the results of both lookups are dereferenced unchecked.
    NpcAiController& Bring(Vec3 position, std::string_view state, bool withBag = false) {
        host.GetWorld();
        // The flag turns into a chance of 0 or 1, so whether the traveller has a bag is certain.
        // The setting stays on the manager until the next call overwrites it.
        manager.bagChance = withBag;
        NpcAiController& npc = *manager.ServerSpawnNpc({position}, false);
        // Keeps random sprints out of tests that measure speed or arrival times; the test that
        // needs a sprint switches it on by hand.
        npc.randomlySprintChance = 0;
        npc.ServerTransition(*npc.ActiveState(), *npc.serverAiGo->FindChild(state)->Get<NpcAi>());
        return npc;
    }
    // For travellers on the host: the active state is dereferenced, and a guest's copy is expected
    // to have none.
    static std::string StateOf(const NpcAiController& npc) { return npc.ActiveState()->Object().name; }
    static Vec3 PositionOf(const Component& component) { return component.Object().Position(); }
    // Steps the match while it waits, so a call uses up simulated time, up to `seconds`, and
    // returns false if the state was not reached by then.
    bool Reaches(const NpcAiController& npc, std::string_view state, double seconds) {
        return party.StepUntil([&] { return StateOf(npc) == state; }, seconds);
    }
    /// Closes the other lane's queue and gives this one room for `capacity`.
    NpcLine& OnlyThisLaneQueueing(int capacity) {
        host.GetWorld();
        // Range and current capacity are set together, here and below, so that a new draw from the
        // range would give the same number. The other line is found by a fixed name, so the
        // fixture's lane must be a different one.
        NpcLine::Find("ScanB")->lineCapacityRange = {0, 0};
        NpcLine::Find("ScanB")->lineCapacity = 0;
        NpcLine& line = *NpcLine::Find(lane.name);
        line.lineCapacityRange = {capacity, capacity};
        line.lineCapacity = capacity;
        return line;
    }
    /// Says it so that it is obeyed, and at once.
    void Tell(NpcAiController& npc, VoskCommandType command) {
        host.GetWorld();
        // With both ends of the range at 1, no draw can make the traveller ignore the command.
        npc.voiceCommandObeyChanceRange = {1, 1};
        npc.ServerOnVoiceCommand(command, 0);
        party.StepFrames(2);
    }

    // The members below are initialised from this one, and members are built in the order of their
    // declaration, so `party` has to stay first.
    Party party{{.frameSeconds = 1 / 30.f}};
    Peer& host = party.Host();
    Peer& guest = party.Guest();
    NpcManager& manager = host.Find<NpcManager>();
    const TerminalPlan::Lane& lane = MainTerminalPlan().lanes.front();
};

TEST(Crowd, GrowsFromFiveToAHundredLooksAlikeEverywhereAndVanishesAtTheReset) {
    // Has its own party instead of the fixture, which would clear the spawn locations. The longer
    // frame means fewer steps over more than 100 simulated seconds.
    Party party({.frameSeconds = 1 / 20.f});
    Peer& host = party.Host();
    const NpcManager& manager = host.Find<NpcManager>();
    party.Step(1.1);
    host.Find<GameManager>().CmdRequestStartGame();
    party.Step(0.5);
    EXPECT_EQ(party.Guest().FindAll<NpcAiController>().size(), 5u);
    party.Step(20);
    EXPECT_EQ(manager.ServerNpcs().Count(), 25);
    // Growth from 5 to 25 took 20 seconds, one traveller a second. At that rate 85 more seconds
    // would bring 110, so the expected 100 also shows that growth stops at a limit.
    party.Step(85);
    EXPECT_EQ(manager.ServerNpcs().Count(), 100);

    // Joins when the crowd is complete, so the looks must also reach a peer that was absent when
    // the travellers spawned.
    Peer& latecomer = party.Join();
    party.Step(0.5);
    // References, not plain pointers, because the bags are looked at again after the reset has
    // destroyed most of them.
    std::vector<Ref<HeldItemInteractable>> bags;
    for (NpcAiController* npc : manager.ServerNpcs()) {
        if (HeldItemInteractable* bag = npc->npcInteractor->CurrentHeldItem()) bags.emplace_back(bag);
        const auto look = npc->Object().GetInChildren<RandomNpcGenerator>()->CurrentLook();
        for (Peer* peer : {&party.Guest(), &latecomer}) {
            const NpcAiController& copy = *peer->Copy(*npc);
            EXPECT_EQ(copy.Object().GetInChildren<RandomNpcGenerator>()->CurrentLook(), look);
            // A copy may trail the host's traveller, so positions need only agree roughly, while
            // looks must match exactly.
            EXPECT_LT(Distance(copy.Object().Position(), npc->Object().Position()), 4);
            // States run on the host alone; the other peers just show the outcome.
            EXPECT_EQ(copy.ActiveState(), nullptr);
        }
        host.GetWorld();
    }
    // Accepts 33 to 67 bags. If each of 100 travellers had an even chance of one, the standard
    // deviation would be 5, so chance alone would rarely leave this band.
    EXPECT_NEAR(double(bags.size()), 50, 17);

    host.Find<GameManager>().ServerEndGameNoWinners();
    party.Step(8);
    for (Peer& peer : party.Everyone()) EXPECT_TRUE(peer.FindAll<NpcAiController>().empty());
    // `Get` serves as the predicate: a reference whose object is gone yields null and is not
    // counted.
    EXPECT_LE(std::ranges::count_if(bags, &Ref<HeldItemInteractable>::Get), 3) << "only bags put down meanwhile stay";
}

TEST_F(Travellers, APlayerWhoStepsIntoAQueueTakesAPlaceAndThoseBehindMoveBack) {
    NpcLine& line = OnlyThisLaneQueueing(5);
    std::vector<NpcAiController*> queue;
    for (int place = 0; place < 4; ++place) queue.push_back(&Bring(lane.queue[place], "ScanLine"));
    manager.maxNpcsInSecureZoneRange = {0, 0};
    // With no room beyond the gate the head cannot leave, so the places change only through the
    // player.
    manager.currentMaxNpcsInSecureZone = 0;
    party.Step(12);
    ASSERT_EQ(line.Occupants().size(), 4u) << "the head waits while the secure zone is full";
    // Taken before the player arrives, so the same traveller is followed from index 3 to 4 and
    // back to 3.
    NpcAi& last = *line.Occupants().back().ai;

    // Beside the second place, not at the end, so the player cuts in and those behind have to give
    // way.
    PlaceAt(party, guest, lane.queue[1] + Vec3(-2, 0, -1));
    party.Step(4);
    ASSERT_EQ(line.Occupants().size(), 5u);
    EXPECT_EQ(line.TryGetTargetPosition(last)->index, 4);
    EXPECT_LT(Distance(PositionOf(last), lane.queue[4]), 1.6f);

    manager.currentMaxNpcsInSecureZone = 10;
    manager.maxNpcsInSecureZoneRange = {10, 10};
    // Four travellers and the player fill the capacity of 5, so a sixth person is turned away to
    // wander. Without the player there would be a free place.
    EXPECT_TRUE(Reaches(Bring(lane.queue[5], "ScanLine"), "Wander", 1)) << "the player counts towards the capacity";
    PlaceAt(party, guest, QuietSpot);
    party.Step(0.2);
    // Checked soon after the player leaves: one place freed takes the index from 4 to 3. Had the
    // head also gone through by now, it would be 2.
    EXPECT_EQ(line.TryGetTargetPosition(last)->index, 3);
    EXPECT_TRUE(party.StepUntil([&] { return line.Occupants().empty(); }, 55));
}

TEST_F(Travellers, StepAsideForAPlayerWhoWalksAgainstTheQueueAndThenTakeTheirPlacesAgain) {
    // One more than the five travellers, so the queue would still have room if the player counted
    // as part of it.
    NpcLine& line = OnlyThisLaneQueueing(6);
    for (int place = 0; place < 5; ++place) Bring(lane.queue[place], "ScanLine");
    manager.maxNpcsInSecureZoneRange = {0, 0};
    manager.currentMaxNpcsInSecureZone = 0;
    party.Step(12);
    ASSERT_EQ(line.Occupants().size(), 5u);

    // From beside the walk-through gate down the middle of the queue, steering at its far end as a player does.
    PlaceAt(party, guest, lane.queue.front() + Vec3(0, 0, 1.2f));
    // The queue runs towards negative z, so this point lies 2.5 behind the fifth place and the
    // walk passes all five travellers.
    const Vec3 beyond = lane.queue[4] + Vec3(0, 0, -2.5f);
    auto& controller = guest.Local<TovPlayerController>();
    float widestDetour = 0;
    guest.Hold(Actions::Move, {0, 1});
    EXPECT_TRUE(party.StepUntil(
        [&] {
            const Vec3 at = guest.Player().Position();
            // Keeps the largest sideways distance from the queue's line over the whole walk; the
            // final position alone would hide a swerve that had been made good.
            widestDetour = std::max(widestDetour, std::abs(at.x - beyond.x));
            // Aims again on each check, because the held input only means forward. A player nudged
            // aside thus heads back for the goal instead of walking on parallel to it.
            controller.polarTransform->SetRotation(LookRotation(Flat(beyond - at)));
            return at.z < beyond.z + 0.4f;
        },
        8))
        << "stopped at " << fmt::format("{}", guest.Player().Position());
    guest.Release(Actions::Move);
    // Round travellers who stand their ground a player swerves well over a metre.
    EXPECT_LT(widestDetour, 0.8f) << "the player had to go round them";
    PlaceAt(party, guest, QuietSpot);

    party.Step(6);
    host.GetWorld();
    ASSERT_EQ(line.Occupants().size(), 5u);
    // Back in line, give or take the shuffling of a queue.
    for (const PersonInLine& occupant : line.Occupants()) {
        const NpcLine::Slot slot = *line.TryGetTargetPosition(*occupant.ai);
        // The first limit allows for spacing along the queue, the second, tighter one makes sure
        // that nobody is still standing aside.
        EXPECT_LT(Distance(Flat(occupant.Position()), slot.position), 1.2f) << "place " << slot.index;
        EXPECT_LT(std::abs(occupant.Position().x - slot.position.x), 0.9f) << "place " << slot.index;
    }
}

TEST_F(Travellers, FetchTheirBagFromTheBeltUnlessContrabandWasSlippedIn) {
    // The same journey twice; only the contraband differs, so the different ending must come from
    // it.
    for (const bool isTamperedWith : {false, true}) {
        SCOPED_TRACE(isTamperedWith);
        NpcAiController& npc = Bring(lane.queue[2], "ScanLine", true);
        auto& bag = static_cast<BagInteractable&>(*npc.npcInteractor->CurrentHeldItem());
        // The bag losing its holder is the sign that it has been laid on the belt. Contraband is
        // added only after that.
        ASSERT_TRUE(party.StepUntil([&] { return !bag.Holder(); }, 20));
        party.Step(0.3);
        // Accepts a sideways gap of 0.4 to 3.6 between the guest's copy of the bag and its owner:
        // on the belt beside them, not at their feet.
        EXPECT_NEAR(std::abs(PositionOf(*guest.Copy(bag)).x - PositionOf(npc).x), 2, 1.6f);
        host.GetWorld();
        if (isTamperedWith) bag.storedItems.Add({{.contrabandStars = 1}});

        ASSERT_TRUE(Reaches(npc, "TerminalWander", 40));
        party.Settle();
        EXPECT_GT(PositionOf(npc).z, 0);
        // Holds in both rounds: a tampered bag also travels through, and is merely left lying
        // there.
        EXPECT_GT(PositionOf(bag).z, 5);
        EXPECT_EQ(guest.Copy(bag)->Holder(), isTamperedWith ? nullptr : guest.Copy(*npc.npcInteractor));
    }
}

TEST_F(Travellers, PickUpACleanBagThatTheyWalkIntoAndNothingElse) {
    const HeldItemInteractable& dynamite = SpawnItem(party, DynamiteTemplate(), QuietSpot);
    auto& dirty = static_cast<BagInteractable&>(SpawnItem(party, SuitcaseTemplate(), QuietSpot + Vec3(0.5f, 0, 0)));
    dirty.storedItems.Add({{.contrabandStars = 1}});
    // The shop is where both items lie, so the traveller has reason to stay among them and has the
    // chance to take one.
    host.Find<NpcShoppingTargets>().shoppingTargets = {QuietSpot};
    const NpcAiController& npc = Bring(QuietSpot, "Shopping");
    party.Step(1);
    EXPECT_FALSE(dynamite.Holder() || dirty.Holder());
    // Placed relative to where the traveller stands now, as it may have moved during the second
    // before.
    const HeldItemInteractable& clean = SpawnItem(party, BackpackTemplate(), PositionOf(npc) + Vec3(0, 0.3f, 0.6f));
    party.Step(0.5);
    EXPECT_EQ(clean.Holder(), npc.npcInteractor.Get());
}

TEST_F(Travellers, WalkSlowerWhileTheyCarrySomethingHeavyAndAtTheirPaceOnceItIsDroppedOrGone) {
    NpcAiController& npc = Bring(QuietSpot, "Shopping");
    const NavMeshAgent& agent = *npc.Object().Get<NavMeshAgent>();
    // An item can leave the hand by being dropped or by ceasing to exist. The second way involves
    // no drop, yet the pace must recover all the same.
    for (const bool isDestroyed : {false, true}) {
        SCOPED_TRACE(isDestroyed);
        HeldItemInteractable& heavy = SpawnItem(party, SuitcaseTemplate(), QuietSpot + Vec3(4, 0, 0));
        heavy.movementSpeedMultiplier = 0.5f;
        host.GetWorld();
        npc.npcInteractor->ServerPickupItem(&heavy);
        party.Step(0.5);
        EXPECT_FLOAT_EQ(agent.speed, NpcAiController::WalkSpeed * 0.5f);
        host.GetWorld();
        isDestroyed ? Network::Destroy(heavy.Object()) : npc.npcInteractor->ServerDropHeldItem();
        party.Step(0.5);
        EXPECT_FLOAT_EQ(agent.speed, NpcAiController::WalkSpeed);
    }
}

TEST_F(Travellers, AFallenTravellerDropsTheBagAndIsRemovedElevenSecondsAfterTheLastHit) {
    // Both are references because the test outlives the bag and the traveller and asks whether
    // they still exist.
    const Ref<NpcRagdollManager> body = Bring(QuietSpot, "Shopping", true).Object().Get<NpcRagdollManager>();
    const Ref<HeldItemInteractable> bag = body->Object().Get<NpcInteractor>()->CurrentHeldItem();
    party.Step(1);
    host.GetWorld();
    body->ServerBeginRagdoll({}, {}, false, true);
    party.Step(4);
    host.GetWorld();
    body->ServerBeginRagdollIfNot();
    EXPECT_FALSE(body->isStrugglingBlocked);
    // Starts the count anew, 4 seconds after the first hit. The body is still there 2 + 7.5 = 9.5
    // seconds later, which is 13.5 after the first hit, and gone at 11.3. Counting from the first
    // hit would have removed it before the check.
    body->ServerBeginRagdoll({}, {});

    // Joins after the fall, so it must learn of a traveller already on the ground.
    Peer& latecomer = party.Join();
    party.Step(2);
    for (Peer* peer : {&guest, &latecomer}) {
        const NpcRagdollManager& seen = *peer->Copy(*body);
        EXPECT_TRUE(seen.dizzyStarsGo->IsActive());
        EXPECT_LT(seen.hipsTransform->Position().y, 0.5f);
        EXPECT_LT(Distance(seen.hipsTransform->Position(), body->hipsTransform->Position()), 0.3f);
    }
    EXPECT_TRUE(bag && !bag->Holder());
    party.Step(7.5);
    EXPECT_FALSE(bag);
    ASSERT_TRUE(body);
    party.Step(1.8);
    EXPECT_FALSE(body);
    EXPECT_TRUE(guest.FindAll<NpcRagdollManager>().empty());
}

TEST_F(Travellers, AnOfficerWhoTasesTwoAndTacklesAThirdGoesToJail) {
    party.network->delay = 0.1;
    MakeOfficer(party, guest);
    GiveItem(party, guest, TaserTemplate());
    for (int victim = 0; victim < 3; ++victim) {
        SCOPED_TRACE(victim);
        // Out on the open floor, where a fall has nothing to land across.
        const NpcAiController& npc = Bring({-5 + 5 * victim, 0, -57}, "LoiterLand");
        // Switches the traveller's behaviour off, so that it stays where the officer is about to
        // aim.
        npc.serverAiGo->SetActive(false);
        Approach(party, guest, PositionOf(npc) + Vec3(0, 1.1f, 0), 2.2f);
        HoldFor(party, guest, victim < 2 ? Actions::Attack : Actions::Tackle, 0.8);
        const auto isJailed = [&] { return DistanceToTag(guest, "PrisonPoint") < 1.5f; };
        // For the first two victims the wait must run its full 2 seconds without the officer
        // landing in jail; the third must send them there in that time.
        EXPECT_EQ(party.StepUntil(isJailed, 2), victim == 2);
        party.Step(1.5);
        EXPECT_LT(guest.Copy(npc)->Object().Get<NpcRagdollManager>()->hipsTransform->Position().y, 0.5f);
    }
}

TEST_F(Travellers, ShoveAPropOutOfTheirWay) {
    const auto props = host.FindAll<TovPlayerPushable>();
    // Picks the prop nearest to a fixed spot: the lambda maps each prop to its distance, and the
    // smallest wins.
    const TovPlayerPushable& prop = **std::ranges::min_element(props, {}, [](auto* one) {
        return Distance(PositionOf(*one), {8, 0, -59});
    });
    const Vec3 stood = PositionOf(prop);
    // The goal is 3 beyond the prop and the start 2 before it, on one line, so the direct way
    // leads through the prop.
    host.Find<NpcShoppingTargets>().shoppingTargets = {Flat(stood) + Vec3(0, 0, 3)};
    const NpcAiController& npc = Bring(Flat(stood) - Vec3(0, 0, 2), "Shopping");
    party.Step(4);
    EXPECT_GT(PositionOf(npc).z, stood.z + 2);
    EXPECT_GT(Distance(PositionOf(*guest.Copy(prop)), stood), 0.5f);
    // Shoved along the floor, neither flung up nor pushed through it.
    EXPECT_NEAR(PositionOf(prop).y, stood.y, 1);
}

TEST_F(Travellers, NeitherPassTheShuttersNorBoardDuringALockdown) {
    // Boarding is open before the lockdown begins, so a closed gate cannot be what keeps the
    // waiting traveller from leaving.
    host.Find<GameManager>().ServerBeginBoarding();
    MakeOfficer(party, host);
    host.Find<LockdownButtonInteractable>().ServerInteract(host.Local<PlayerInteractor>());
    party.Step(2);
    const NpcAiController& screened = Bring(lane.queue[0], "PursueBag");
    const NpcAiController& waiting = Bring({0, 0, 25}, "TerminalWander");
    EXPECT_FALSE(party.StepUntil([&] { return PositionOf(screened).z > 0.5f || StateOf(waiting) == "Exit"; }, 2.5));
    // The waiting traveller is watched for the first 2.5 seconds only; the one at the shutters
    // must stay back for 10 more.
    EXPECT_FALSE(party.StepUntil([&] { return PositionOf(screened).z > 0.5f; }, 10));
    // Nothing in the test lifts the lockdown, so passing now shows that it ends by itself.
    EXPECT_TRUE(party.StepUntil([&] { return PositionOf(screened).z > 2; }, 40));
}

TEST_F(Travellers, ASmugglerStandsAndCarriesABagExactlyAsTheyDo) {
    PlaceAt(party, guest, QuietSpot);
    LookAt(party, guest, QuietSpot + Vec3(0, 1.6f, -20));
    for (const Template* bag : {&SuitcaseTemplate(), &BackpackTemplate()}) {
        SCOPED_TRACE(bag->name);
        // Leaves one kind to choose from, so the traveller carries the same bag as the player is
        // given.
        manager.bagPrefabs = {bag};
        const NpcAiController& npc = Bring(QuietSpot + Vec3(0, 0, 3), "LoiterLand", true);
        npc.serverAiGo->SetActive(false);
        host.View<PlayerInteractor>(guest).ServerDestroyHeldItem();
        GiveItem(party, guest, *bag);
        party.Step(1);

        // Where the feet are, and the bag against the body, which sways a little as it stands.
        const auto measure = [](const Interactor& hand) {
            const SceneObject& model = hand.Object().GetInChildren<RandomNpcGenerator>()->Object();
            // Measured in the model's own space, so that where the two stand and which way they
            // face cancels out and only the hold on the bag is compared.
            return std::pair(model.Position().y, model.InverseTransformPoint(PositionOf(*hand.CurrentHeldItem())));
        };
        const auto [travellersFeet, travellersBag] = measure(*npc.npcInteractor);
        const auto [smugglersFeet, smugglersBag] = measure(host.View<PlayerInteractor>(guest));
        EXPECT_NEAR(smugglersFeet, travellersFeet, 0.02f);
        EXPECT_LT(Distance(smugglersBag, travellersBag), 0.13f) << fmt::format("{} {}", smugglersBag, travellersBag);
    }
}

TEST_F(Travellers, TheDogFindsTheCentreOfABagCarriedThroughTheHallExactlyWhereItIs) {
    manager.bagPrefabs = {&SuitcaseTemplate()};
    const NpcAiController& npc = Bring({0, 0, -20}, "TerminalWander", true);
    party.Step(0.5);
    const auto* bag = dynamic_cast<const BagInteractable*>(npc.npcInteractor->CurrentHeldItem());
    ASSERT_TRUE(bag);
    for (int frame = 0; frame < 30; ++frame) {
        party.StepFrames();
        // Compared exactly and after each of 30 frames, one second in all, because a centre that
        // lagged the moving bag by a frame would show up here.
        ASSERT_EQ(bag->CentrePosition(), bag->centerOfBagTransform->Position()) << "frame " << frame;
    }
}

TEST_F(Travellers, BoardOnlyWhileTheGateIsOpen) {
    // A reference, since boarding removes the traveller and the last check waits for it to turn
    // empty.
    const Ref<NpcAiController> early = Bring({0, 0, 44}, "Exit");
    EXPECT_TRUE(Reaches(*early, "TerminalWander", 8));
    EXPECT_LT(PositionOf(*early).z, 50);
    host.Find<GameManager>().ServerBeginBoarding();
    // The 18 seconds cover both the decision to try the gate again and the walk through it.
    EXPECT_TRUE(party.StepUntil([&] { return !early; }, 18));
}

TEST_F(Travellers, DanceAndWaitAndGoOnWhenTold) {
    // A shop across the hall, so that the traveller is still on its way when told.
    host.Find<NpcShoppingTargets>().shoppingTargets = {MainTerminalPlan().shopTargets.back().position};
    NpcAiController& npc = Bring({0, 0, -20}, "Shopping");
    const NavMeshAgent& agent = *npc.Object().Get<NavMeshAgent>();
    // Set by hand because `Bring` has put the chance of sprinting at zero. The speed check below
    // makes sure that the dance stops someone who was really running.
    npc.isRandomlySprinting = true;
    party.Step(1);
    EXPECT_GT(Length(agent.Velocity()), 8);
    Tell(npc, VoskCommandType::Dance);
    party.Step(1.2);
    EXPECT_LT(Length(agent.Velocity()), 0.1f);
    EXPECT_TRUE(guest.Copy(npc)->Object().GetInChildren<Animator>()->IsInState("Emote"));

    Tell(npc, VoskCommandType::StopRunning);
    host.GetWorld();
    // Having been told to stop running must outlast the command: a later request to sprint is
    // refused too.
    npc.RequestSprinting();
    EXPECT_FALSE(npc.isRandomlySprinting);
    Tell(npc, VoskCommandType::Wait);
    party.Step(0.8);
    EXPECT_EQ(StateOf(npc), "LoiterLand");
    Tell(npc, VoskCommandType::Continue);
    // Which state follows is left open; what counts is that the traveller no longer waits.
    EXPECT_NE(StateOf(npc), "LoiterLand");
}

TEST_F(Travellers, GiveUpOnAShopOrASpotThatCannotBeReached) {
    host.Find<NpcShoppingTargets>().shoppingTargets = {{0, 0, 500}};
    const NpcAiController& shopper = Bring(QuietSpot, "Shopping");
    // Straight ahead of this one is the jet bridge, behind its shut door.
    const NpcAiController& fetcher = Bring({0, 0, 48}, "PursueBag");
    EXPECT_TRUE(Reaches(fetcher, "TerminalWander", 21));
    // Checked at the moment the fetcher gives up, so the shopper is shown to be the more patient.
    // It then has 22 further seconds to give up as well.
    EXPECT_EQ(StateOf(shopper), "Shopping");
    EXPECT_TRUE(Reaches(shopper, "LoiterLand", 22));
}

TEST(TravellerTargets, APointInTheEnterOrExitDiscComesFromTheRootOfOneDrawAndTheAngleOfTheNext) {
    for (const bool entering : {true, false}) {
        World world(15);
        world.MakeCurrent();
        SceneObject& place = world.Create("Target", Vec3{3, 1, -4});
        const Vec3 point = entering ? place.Add<NpcEnterTarget>().GetPointInEnterTarget()
                                    : place.Add<NpcExitTarget>().GetPointInExitTarget();
        // A second world with the same seed repeats the draws that the target used, provided
        // nothing else draws first. Hence each round also starts from a fresh world.
        World same(15);
        same.MakeCurrent();
        // The order matters: the first draw gives the distance, the second the angle.
        const float u1 = Random::Value(), u2 = Random::Value();
        // The root spreads points evenly over the disc of radius 10. A draw of 0.25 gives distance
        // 5, and the circle of radius 5 holds just a quarter of the area; without the root, points
        // would crowd at the centre.
        const float distance = 10 * std::sqrt(u1), angle = Tau * u2;
        EXPECT_FLOAT_EQ(point.x, 3 + distance * std::cos(angle));
        EXPECT_FLOAT_EQ(point.y, 1);
        EXPECT_FLOAT_EQ(point.z, -4 + distance * std::sin(angle));
    }
}

} // namespace
} // namespace Roviraz
