/*
 * Plays short scenes of a multiplayer match in simulated parties and checks what wand, gate, belt,
 * beeper, robot, cameras and stash do. The usual path is to place or equip a player, send input as
 * that peer, step the party's time, then read the result, often on another peer's copy so that the
 * networking is covered too. The Screening fixture supplies a party with fixed roles, and Cctv
 * extends it by counting the pictures one camera takes. The later tests build parties of their
 * own, because they need other guest counts, another level or a started match. Time moves on
 * through the party, so the lengths of the steps are part of what is tested.
 */
#include <gmock/gmock.h>

#include "content/levels/terminal_plan.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/screening_tools.hpp"
#include "contraband/cctv/camera_disabler.hpp"
#include "contraband/cctv/cctv_camera.hpp"
#include "contraband/cctv/cctv_monitor_interactable.hpp"
#include "contraband/contraband.hpp"
#include "contraband/screening/brumley_robot_interactable.hpp"
#include "contraband/screening/contraband_proximity_detector.hpp"
#include "contraband/screening/contraband_screen.hpp"
#include "contraband/screening/wand_scanner_interactable.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/text.hpp"
#include "facilities/networked_transform_randomizer.hpp"
#include "gadgets/dynamite_interactable.hpp"
#include "helpers/layers.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "support/bot.hpp"
#include "support/smuggling.hpp"

namespace Roviraz {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Light = WandScannerInteractable::LightState;
using Verdict = ContrabandScreen::ScreenState;

// Guest 0 stays the smuggler, while the host and guest 1 are made officers. Tests can therefore
// act as one role and read the outcome through the other.
struct Screening : testing::Test {
    Screening() {
        MakeOfficer(party, officer);
        MakeOfficer(party, host);
    }

    // The party has to stay the first member: members are initialised in order of declaration, and
    // the peer references below are taken from it.
    Party party{{.guests = 2, .delay = 0.03}};
    Peer& host = party.Host();
    Peer& smuggler = party.Guest(0);
    Peer& officer = party.Guest(1);
    const TerminalPlan& plan = MainTerminalPlan();
    const TerminalPlan::Lane& lane = plan.lanes.front();
    const Template& cash = ContrabandTemplate("Undeclared Cash");
};

TEST_F(Screening, TheWandSpillsALoadedBagLitAndClearsAnEmptyOne) {
    BagInteractable& bag = SpawnBag(party, SuitcaseTemplate(), QuietSpot);
    auto& wand = dynamic_cast<WandScannerInteractable&>(GiveItem(party, officer, WandTemplate()));
    // This is the officer's own copy of the outline, while the wand's light is read on the
    // smuggler's copy, so the light has to travel and the glow has to appear locally.
    const Outline& outline = *officer.Copy(bag)->GetContraband()->contrabandRedOutline;
    // A scan is checked halfway: 0.4 s after the press the light must read Scanning, and the
    // button is then held for another 0.4 s. The caller reads the verdict afterwards.
    const auto scan = [&] {
        Approach(party, officer, bag.centerOfBagTransform->Position());
        officer.Press(Actions::Attack);
        party.Step(0.4);
        EXPECT_EQ(smuggler.Copy(wand)->lightState, Light::Scanning);
        HoldFor(party, officer, Actions::Attack, 0.4);
    };

    scan();
    EXPECT_EQ(smuggler.Copy(wand)->lightState, Light::Safe);
    // The alpha is set to 1 for the comparison because the glow is already fading; only the hue is
    // judged here.
    EXPECT_TRUE(outline.IsEnabled() && outline.color.WithAlpha(1) == Colors::Green);
    // The green fades frame by frame, not only when the outline is looked at again every half second.
    for (int step = 0; step < 3; ++step) {
        // The three steps cover 0.3 s, in which a half-second refresh could fall once at most, so
        // a fade driven by it would leave the alpha unchanged in at least two of them.
        const float alpha = outline.color.a;
        party.Step(0.1);
        EXPECT_LT(outline.color.a, alpha) << step;
    }
    HideInBag(party, smuggler, cash, bag);
    HideInBag(party, smuggler, DynamiteTemplate(), bag);
    // Glow and light must both be out before the second scan, or a leftover from the first could
    // be mistaken for its result.
    EXPECT_FALSE(outline.IsEnabled());
    EXPECT_EQ(wand.lightState, Light::Off);

    // The second scan sets the dynamite off, so the smuggler is first put 9 units to the side of
    // the bag.
    PlaceAt(party, smuggler, QuietSpot + Axis::Right * 9.f);
    scan();
    EXPECT_EQ(smuggler.Copy(wand)->lightState, Light::Danger);
    EXPECT_TRUE(outline.IsEnabled() && outline.color.WithAlpha(1) == Colors::Red);
    EXPECT_THAT(ItemsOf(smuggler, cash), SizeIs(1));
    EXPECT_EQ(host.Find<DynamiteInteractable>().dynamiteState, DynamiteState::ChainReacting);
}

TEST_F(Screening, AScanFromAfarOrWithoutTheWandCountsForNothing) {
    BagInteractable& bag = SpawnBag(party, SuitcaseTemplate(), QuietSpot);
    auto& wand = dynamic_cast<WandScannerInteractable&>(GiveItem(party, officer, WandTemplate()));
    Approach(party, smuggler, QuietSpot);
    // The command is called directly, without any input, and each caller lacks one condition: the
    // smuggler is at the bag but does not hold the wand, and the officer holds the wand but was
    // never brought to the bag.
    for (Peer* peer : {&smuggler, &officer}) peer->Copy(wand)->CmdScannedContraband(peer->Copy(bag));
    party.Settle();
    EXPECT_FALSE(bag.GetContraband()->Scanned());
}

TEST_F(Screening, TheGateIsRedForSmugglersAndForWhateverAnOfficerCarriesOrHides) {
    const auto walkThrough = [&](Peer& peer) {
        // Two seconds are enough for the screen to go Off, as the check further down shows, so the
        // verdict read below belongs to this walk and not to the one before.
        party.Step(2);
        Approach(party, peer, lane.gate.pose.position + Axis::Up * 1.5f, 2.5f);
        peer.Hold(Actions::Move, {0, 1});
        EXPECT_TRUE(party.StepUntil([&] { return peer.Player().Position().z > 1.5f; }, 4));
        peer.Release(Actions::Move);
        party.Settle();
        // The screen is read on the smuggler's peer whoever walks, and before the walker is moved
        // away from the gate.
        const Verdict verdict = smuggler.Find<ContrabandScreen>().Showing();
        // Officer and smuggler return to spots 3 units apart, so the two do not end up inside each
        // other.
        PlaceAt(party, peer, QuietSpot + Axis::Right * (&peer == &officer ? 3.f : 0));
        return verdict;
    };

    GiveItem(party, smuggler, SuitcaseTemplate());
    EXPECT_EQ(walkThrough(smuggler), Verdict::Red);
    EXPECT_EQ(walkThrough(officer), Verdict::Green);
    GiveItem(party, officer, cash);
    EXPECT_EQ(walkThrough(officer), Verdict::Red);
    HoldFor(party, officer, Actions::Boof, 1.7);
    EXPECT_EQ(walkThrough(officer), Verdict::Red);
    party.Step(2);
    EXPECT_EQ(smuggler.Find<ContrabandScreen>().Showing(), Verdict::Off);

    // Using the gate with cash in hand must leave no cash item in the officer's world. None at all
    // is allowed, so the piece the officer hid earlier must not turn up either.
    GiveItem(party, smuggler, cash);
    Approach(party, smuggler, lane.gate.pose.position + Axis::Up * 2.f, 3);
    HoldFor(party, smuggler, Actions::Interact);
    party.Step(1);
    EXPECT_THAT(ItemsOf(officer, cash), IsEmpty());
}

TEST_F(Screening, EveryBagRidesTheBeltThroughTheWallAndFallsOffItsEnd) {
    for (const Template* kind : {&SuitcaseTemplate(), &BackpackTemplate(), &HandbagTemplate(), &DuffleTemplate()}) {
        SCOPED_TRACE(kind->name);
        const SceneObject& bag = officer.Copy(GiveItem(party, smuggler, *kind))->Object();
        Approach(party, smuggler, {lane.placePoint.x, 0.6f, lane.belt.min.z});
        HoldFor(party, smuggler, Actions::Interact);
        party.Step(1);
        // Measuring starts 1 s after the bag is put down, which leaves the drop out of the speed.
        // Over the next 3 s the bag must move between 5.55 and 6.45 units, which is 2 a second
        // give or take 0.15.
        const float start = bag.Position().z;
        party.Step(3);
        EXPECT_NEAR((bag.Position().z - start) / 3, 2, 0.15);
        // At about 2 units a second these 4 s add roughly 8 units if the belt is that long, and
        // the bag must get to within 0.3 of its end.
        party.Step(4);
        EXPECT_GT(bag.Position().z, lane.belt.max.z - 0.3f);
    }
}

TEST_F(Screening, ABagThrownFromBesideTheBeltLandsOnItAndNotAtTheFeet) {
    const float z = lane.placePoint.z + 2;
    // The gap is measured sideways from the near edge of the belt, so the six distances and three
    // kinds make 18 throws.
    for (const float gap : {0.5f, 0.8f, 1.2f, 1.6f, 2.f, 2.5f})
        for (const Template* kind : {&SuitcaseTemplate(), &BackpackTemplate(), &HandbagTemplate()}) {
            SCOPED_TRACE(kind->name + " from " + std::to_string(gap) + " m");
            const SceneObject& bag = GiveItem(party, smuggler, *kind).Object();
            PlaceAt(party, smuggler, {lane.belt.min.x - gap, 0, z});
            LookAt(party, smuggler, {lane.placePoint.x, lane.belt.max.y + 0.15f, z});
            party.Step(0.5);
            HoldFor(party, smuggler, Actions::Interact);
            party.Step(1.5);
            // Both edges and the height count: a bag at the thrower's feet fails the first check,
            // and one that slipped down beside or under the belt fails on x or on y. Its z is left
            // open because the belt carries it along.
            EXPECT_GT(bag.Position().x, lane.belt.min.x);
            EXPECT_LT(bag.Position().x, lane.belt.max.x);
            EXPECT_GT(bag.Position().y, lane.belt.max.y - 0.15f);
        }
}

TEST_F(Screening, TheBeeperArmsOnceHeldAndStillAndIgnoresWhatOfficersCarry) {
    const auto beeperOf = [](Peer & peer) -> auto& {
        return peer.Find<ContrabandProximityDetector>();
    };
    HeldItemInteractable& beeper = SpawnItem(party, BeeperTemplate(), QuietSpot);
    // Lying on the floor for 4 s must not arm it. The same 4 s in an officer's hands do, so
    // holding is what makes the difference.
    party.Step(4);
    EXPECT_FALSE(beeperOf(officer).IsArmed());

    UseItem(party, officer, beeper);
    // The host is an officer with cash only 2 units away, closer than the smuggler comes later,
    // and still must not set the beeper off.
    PlaceAt(party, host, QuietSpot + Axis::Right * 2.f);
    GiveItem(party, host, cash);
    party.Step(4);
    EXPECT_TRUE(beeperOf(officer).IsArmed());
    EXPECT_FALSE(beeperOf(officer).HasFoundSomething());
    const ContrabandProximityDetector& armed = beeperOf(officer);
    EXPECT_EQ(armed.lightRenderer->materials.at(0).emission, (Color{0, 5, 0, 5}));

    // The smuggler has been given nothing, so being 4.5 units away is enough by itself. Each
    // peer's copy has to report the find.
    PlaceAt(party, smuggler, QuietSpot + Axis::Right * 4.5f);
    party.Step(0.3);
    for (Peer& peer : party.Everyone()) EXPECT_TRUE(beeperOf(peer).HasFoundSomething());
    // Walking for 0.3 s disarms the beeper and also clears the find, although the smuggler is
    // still near.
    officer.Hold(Actions::Move, {0, 1});
    party.Step(0.3);
    EXPECT_FALSE(beeperOf(officer).IsArmed() || beeperOf(officer).HasFoundSomething());
}

TEST_F(Screening, TheRobotEatsAnythingButOnlyWhatSmugglersTouchedFillsItsBar) {
    auto& robot = officer.Find<BrumleyRobotInteractable>();
    const auto feed = [&] {
        Approach(party, officer, plan.post.robot.position + Axis::Up);
        HoldFor(party, officer, Actions::Interact);
    };
    feed();
    EXPECT_TRUE(Shows(officer, "You Have No Item!"));
    // Cash handed straight to an officer does not count as touched by a smuggler. The robot still
    // consumes it, which the smuggler's peer confirms, but the bar stays at 0.
    GiveItem(party, officer, cash);
    feed();
    EXPECT_TRUE(Shows(officer, "No Smuggler Has Touched This Item!"));
    EXPECT_THAT(ItemsOf(smuggler, cash), IsEmpty());
    EXPECT_EQ(robot.currentStars, 0);

    // Setting the flag by hand stands in for a smuggler having held the item. This one piece takes
    // the bar from 0 to 3.
    GiveItem(party, officer, cash).hasBeenHandledBySmuggler = true;
    feed();
    EXPECT_EQ(robot.currentStars, 3);
    auto& bag = dynamic_cast<BagInteractable&>(GiveItem(party, officer, SuitcaseTemplate()));
    bag.hasBeenHandledBySmuggler = true;
    bag.storedItems.Add({{cash.assetId, 5}});
    feed();
    // A bar that has just been filled reads 0, the same as one never fed, so the vision mode and
    // the Detect flag are checked as well to tell the two apart.
    EXPECT_EQ(robot.currentStars, 0);
    EXPECT_TRUE(officer.Local<PlayerModeManager>().IsLocalAgentVisionActive());
    EXPECT_TRUE(robot.animator->GetBool("Detect"));

    // This piece is not marked as handled, and feeding it must switch Detect off again.
    GiveItem(party, officer, cash);
    feed();
    EXPECT_FALSE(robot.animator->GetBool("Detect"));
}

// The fixture is itself the render output of the officer's scene, so each picture drawn there
// comes back to it as a call.
struct Cctv : Screening, CameraOutput {
    Cctv() { officer.Service<RenderScene>().output = this; }
    // The pointer must be cleared here: the CameraOutput base is destroyed before the Screening
    // base that owns the party, so the scene would otherwise hold a dangling output while the
    // party is torn down.
    ~Cctv() override { officer.Service<RenderScene>().output = nullptr; }

    // The comparison adds 1 for the camera under test and 0 for any other that draws.
    void DrawToTexture(const Camera& taker) override { pictures += &taker == camera.cctvCamera; }
    void Use(const Pose& fixture) {
        PlaceAt(party, officer, Flat(fixture.position) + Axis::Forward * 2.f);
        LookAt(party, officer, fixture.position + Axis::Up * 0.1f);
        HoldFor(party, officer, Actions::Interact);
    }

    /// The officer's copy of the one over the airside of the checkpoint, and a place that only it sees.
    CctvCamera& camera = *officer.FindAll<CctvCamera>().at(2);
    const Vec3 inView{-5, 0, 14};
    int pictures = 0;
};

TEST_F(Cctv, PhotographsASmugglerSoonerWhenTheyGiveThemselfAwayAndNeverAnOfficer) {
    PlaceAt(party, host, inView + Axis::Forward * 3.f);
    party.Step(1);
    EXPECT_FALSE(camera.target);

    PlaceAt(party, smuggler, inView);
    // With empty hands the smuggler gets one picture in 6 s. Holding cash brings three more in the
    // next 5 s, which takes the count from 1 to 4.
    party.Step(6);
    EXPECT_EQ(pictures, 1);
    EXPECT_TRUE(camera.wantedText->IsEnabled());
    officer.GetWorld();
    const Vec3 inPicture = camera.cctvCamera->WorldToViewportPoint(ChestOf(officer, smuggler));
    // Viewport coordinates run from 0 to 1, so 0.5 is the middle, and the smuggler's chest must
    // lie within 0.2 of it.
    EXPECT_LT(Length(Vec2(inPicture) - 0.5f), 0.2f);
    GiveItem(party, smuggler, cash);
    party.Step(5);
    EXPECT_EQ(pictures, 4);
}

TEST_F(Cctv, TheSwitchGivesStaticOnEveryPeerUntilTheNextMatch) {
    const auto showsStatic = [&](Peer& peer) {
        const auto& monitor = *peer.Copy(*camera.cctvMonitor);
        return monitor.Object().Get<MeshRenderer>()->materials.back().texture->Name() == "Static";
    };
    party.Step(2);
    // Index 2 is the same one the fixture uses to pick its camera, so monitor and switch belong
    // together with it. Two uses in quick succession must give only one picture.
    for (int attempt = 0; attempt < 2; ++attempt) Use(plan.breakRoom.monitors[2]);
    party.Step(0.3);
    EXPECT_EQ(pictures, 1);

    Use(plan.breakRoom.switches[2]);
    PlaceAt(party, smuggler, inView);
    party.Step(2);
    Use(plan.breakRoom.monitors[2]);
    EXPECT_EQ(pictures, 1);
    // A forward y below -0.9 means the camera hangs within about 26 degrees of straight down.
    EXPECT_LT(camera.pivotTransform->Forward().y, -0.9f);
    // This peer joins after the switch was used, so the static has to reach latecomers as well as
    // those who were present.
    party.Join();
    for (Peer& peer : party.Everyone()) EXPECT_TRUE(showsStatic(peer));
    StartMatch(party);
    for (Peer& peer : party.Everyone()) EXPECT_FALSE(showsStatic(peer));
}

TEST_F(Cctv, ACameraWhoseMonitorIsGoneWatchesOnWithNothingToShow) {
    // A host may take a monitor away, label and all, while its camera stays.
    camera.cctvMonitor->Object().Destroy();
    PlaceAt(party, smuggler, inView);
    // With a smuggler in view the camera has a reason to use its label, and it must run for 2 s
    // without one.
    party.Step(2);
    EXPECT_FALSE(camera.wantedText);
}

/// Whether each of the host's cameras judges every player by their own point as a look at that point would: the hips
/// while up, which must lie as near to where the player turns as the cameras count on, and the chest while down.
/// Counts what was seen, what was not, and how often a player was down.
struct CctvJudgement {
    int seen = 0, unseen = 0, down = 0;

    // Compares the camera's own answer for a player, CanSeePlayer, with a plain CanSee on the
    // point that should decide it. Callers check the counters afterwards, since agreement proves
    // little if one answer never came up.
    void Judge(Peer& host) {
        host.GetWorld();
        for (const CctvCamera* camera : host.FindAll<CctvCamera>())
            for (const PlayerInteractor* player : host.FindAll<PlayerInteractor>()) {
                const PlayerRagdollManager& body = *player->PlayerRagdoll();
                const bool isDown = body.IsRagdollActive();
                const SceneObject& point = isDown ? *body.GetCurrentChestTransform() : *body.GetCurrentHipsTransform();
                if (!isDown) {
                    EXPECT_LE(Distance(point.Position(), body.GetStandingTransform()->Position()),
                              PlayerRagdollManager::StandingHipsReach);
                }
                const bool sees = camera->CanSee(point);
                EXPECT_EQ(camera->CanSeePlayer(*player), sees) << fmt::format("{}", point.Position());
                ++(sees ? seen : unseen);
                // This is counted per camera and call, so with three cameras one player lying down
                // adds 3.
                down += isDown;
            }
    }
};

TEST(CctvJudging, EveryCameraJudgesEachPlayerByTheirOwnPointWhileBotsPlayTheMatch) {
    Party party({.guests = 5});
    MakeOfficer(party, party.Host());
    MakeOfficer(party, party.Guest(0));
    StartMatch(party);
    std::list<Bot> bots;
    // The second argument differs for each bot: with six peers it runs from 7 to 12.
    for (Peer& peer : party.Everyone())
        bots.emplace_back(peer, bots.size() + 7).favoured = {Bot::Errand::Tase, Bot::Errand::Dive, Bot::Errand::Arrest,
                                                             Bot::Errand::Fetch};
    CctvJudgement judgement;
    // The condition returns false each time, so it serves as a hook that runs until the 40 s
    // limit. Cameras are judged before the bots choose their next input.
    std::ignore = party.StepUntil(
        [&] {
            judgement.Judge(party.Host());
            for (Bot& bot : bots) bot.Think();
            return false;
        },
        40);
    EXPECT_GT(judgement.seen, 0);
    EXPECT_GT(judgement.unseen, 0);
    EXPECT_GT(judgement.down, 0);
}

TEST(CctvJudging, ACameraJudgesASmugglerAsByTheirHipsAcrossTheEdgesOfItsView) {
    Party party({.guests = 1});
    MakeOfficer(party, party.Host());
    StartMatch(party);
    Peer& host = party.Host();
    const CctvCamera& camera = *host.FindAll<CctvCamera>().at(2);
    const Vec3 pivot = Flat(camera.pivotTransform->Position());
    // Yaw is measured from the camera's reference direction and not from where it happens to
    // point, so the places do not depend on its sweep.
    const auto along = [&](float yawDegrees, float distance) {
        return pivot +
               camera.forwardReferenceTransform->Rotation() * Euler(0, yawDegrees, 0) * Axis::Forward * distance;
    };
    // Out past the end of its range straight ahead, and across the side of its view at its widest yaw.
    std::vector<Vec3> feet;
    // Steps of 0.1 from 1.5 inside the range to 1 beyond it catch a disagreement close to the
    // limit, where an approximate test would first go wrong.
    for (float distance = camera.range - 1.5f; distance < camera.range + 1; distance += 0.1f)
        feet.push_back(along(0, distance));
    // Covers 6 degrees on either side of the widest yaw in half-degree steps, about 24 places, at
    // a fixed distance of 16.
    for (float yaw = camera.yDegreesRange.max - 6; yaw < camera.yDegreesRange.max + 6; yaw += 0.5f)
        feet.push_back(along(yaw, 16));
    CctvJudgement judgement;
    for (const Vec3& place : feet) {
        PlaceAt(party, party.Guest(), place);
        judgement.Judge(host);
    }
    EXPECT_GT(judgement.seen, 0);
    EXPECT_GT(judgement.unseen, 0);
}

/// Runs `check` on each level a few seconds into a match with the host an officer, once the stash is stocked.
void InEachStash(int guests, double seconds, const std::function<void(Party&, const TerminalPlan&)>& check) {
    for (const auto& [scene, plan] :
         {std::pair("Level 1", &MainTerminalPlan()), std::pair("Level 2", &IslandTerminalPlan())}) {
        SCOPED_TRACE(scene);
        Party party({.guests = guests, .scene = scene});
        MakeOfficer(party, party.Host());
        StartMatch(party);
        party.Step(seconds);
        check(party, *plan);
    }
}

TEST(Stash, EveryLevelStocksEnoughToWinAndTheOfficersTools) {
    InEachStash(3, 4, [](Party& party, const TerminalPlan& plan) {
        int stars = 0;
        // Items are counted in the guest's world, so they must have been spawned there too. The
        // 0.1 added to the height keeps an item resting right at floor level inside the room's
        // bounds.
        for (const HeldItemInteractable* item : party.Guest().FindAll<HeldItemInteractable>())
            if (plan.stash.room.Contains(item->Object().Position() + Axis::Up * 0.1f))
                stars += item->itemContrabandStars;
        // The stash must hold more than one and a half times the goal: a goal of 20 would need
        // over 30 stars.
        EXPECT_GT(stars, party.Guest().Find<GameManager>().WinContraband() * 3 / 2);
        // The overlap results are compared with the host's crate, so Physics::Current() below has
        // to be the host's physics.
        party.Host().GetWorld();
        const auto& crate = party.Host().Find<NetworkedTransformRandomizer>();
        std::vector<Collider*> inTheWay;
        for (const RandomizedTransform& place : crate.randomizedTransforms) {
            // The sphere's centre is 1 above the place and its radius 0.9, so it ends 0.1 above
            // the ground and does not report the floor itself.
            Physics::Current().OverlapSphere(place.transform->Position() + Axis::Up, 0.9f, inTheWay);
            for (const Collider* other : inTheWay)
                EXPECT_TRUE(&other->Object() == &crate.Object() || other->Layer() == Layers::FreeItem)
                    << other->Object().name << fmt::format("{}", place.transform->Position());
        }
        for (const Template* needed : {&WandTemplate(), &BeeperTemplate(), &DuffleTemplate(), &BagBombTemplate()})
            EXPECT_THAT(ItemsOf(party.Guest(), *needed), Not(IsEmpty())) << needed->name;
    });
}

TEST(Stash, FiveSmugglersFindEveryItemAndBagInAPlaceOfItsOwn) {
    InEachStash(5, 3, [](Party& party, const TerminalPlan& plan) {
        // A round with more items than places puts its second wave on top of its first.
        std::vector<std::pair<std::string, Bounds>> taken;
        for (const HeldItemInteractable* item : party.Host().FindAll<HeldItemInteractable>()) {
            if (!plan.stash.room.Contains(item->Object().Position() + Axis::Up * 0.1f)) continue;
            // The box starts inside out, with min above max, so the first collider included sets
            // both corners.
            Bounds bounds{Vec3(1e6f), Vec3(-1e6f)};
            for (const Collider* collider : item->Object().GetAllInChildren<Collider>())
                if (!collider->IsTrigger()) {
                    // Each side is drawn in by 0.02, so neighbours that merely touch do not count
                    // as overlapping: a side from 0 to 1 becomes 0.02 to 0.98.
                    bounds.Include(collider->WorldBounds().min + 0.02f);
                    bounds.Include(collider->WorldBounds().max - 0.02f);
                }
            // On the plan, so that one lying on another counts as well as one inside it.
            const auto onPlan = [](Bounds box) { return Bounds{{box.min.x, 0, box.min.z}, {box.max.x, 1, box.max.z}}; };
            // Each item is compared with those before it and added afterwards, so a pair is tested
            // once and nothing is tested against itself.
            for (const auto& [other, its] : taken)
                EXPECT_FALSE(onPlan(bounds).Intersects(onPlan(its)))
                    << item->Object().name << " on " << other << fmt::format(" at {}", item->Object().Position());
            taken.emplace_back(item->Object().name, bounds);
        }
        // 46 items and 17 bags, but for a second stick of dynamite at a toss.
        EXPECT_GE(taken.size(), 62u);
    });
}

TEST(RandomPlacement, EveryPeerAgreesAndAWeightOfZeroIsNeverDrawn) {
    Party party;
    auto& crate = party.Host().Find<NetworkedTransformRandomizer>();
    crate.randomizedTransforms.resize(3);
    for (size_t index = 0; const float weight : {0, 1, 3}) crate.randomizedTransforms[index++].weight = weight;
    std::array<int, 3> draws{};
    for (int draw = 0; draw < 400; ++draw) {
        crate.ServerSelectRandom();
        ++draws.at(crate.selectedIndex);
    }
    EXPECT_EQ(draws[0], 0);
    // The weights 0, 1 and 3 add up to 4, so index 2 should get 3/4 of 400 draws, or 300. The
    // standard deviation is about 8.7, which makes 35 roughly four of them.
    EXPECT_NEAR(draws[2], 300, 35);
    // A weight of zero only keeps index 0 out of the draw; it can still be chosen by number, and
    // the guest's crate must then stand at exactly the returned position.
    const Vec3 place = crate.ServerSelectIndex(0);
    party.Settle();
    EXPECT_EQ(party.Guest().Copy(crate)->Object().Position(), place);
}

} // namespace
} // namespace Roviraz
