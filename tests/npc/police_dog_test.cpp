/*
 * Plays a police dog through simulated network matches: kennel, taming, spoken commands, searches,
 * bites, injuries and the end of a match. The tests act through a peer or straight on the host's
 * objects, step simulated time, and then compare the host's state with the peers' copies. Many
 * begin with WalkDogOut, which opens the kennel, tames the dog for the officer and calls it onto
 * open floor. State crosses a delayed link, so time has to pass before another peer's copy shows a
 * change. Later fixtures rerun the shared set-up on another level or with a parameter.
 */
#include <gmock/gmock.h>

#include "content/templates/bags.hpp"
#include "content/templates/contraband_items.hpp"
#include "content/templates/police_dog.hpp"
#include "content/templates/weapons.hpp"
#include "contraband/bag_interactable.hpp"
#include "contraband/contraband.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/widgets/picture.hpp"
#include "facilities/segway_interactable.hpp"
#include "gadgets/world_explosion_manager.hpp"
#include "helpers/layers.hpp"
#include "match/game_manager.hpp"
#include "match/player_name.hpp"
#include "match/player_revealing_actions.hpp"
#include "npc/dog/alert_police_dog_mode.hpp"
#include "npc/dog/alert_police_dog_state.hpp"
#include "npc/dog/bark_police_dog_mode.hpp"
#include "npc/dog/bite_police_dog_mode.hpp"
#include "npc/dog/dog_bite_escape.hpp"
#include "npc/dog/dog_cage_interactable.hpp"
#include "npc/dog/dog_cage_manager.hpp"
#include "npc/dog/dog_hurt_audio.hpp"
#include "npc/dog/fass_police_dog_state.hpp"
#include "npc/dog/jump_police_dog_mode.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_anim.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "npc/dog/police_dog_states.hpp"
#include "npc/dog/such_police_dog_state.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "support/smuggling.hpp"
#include "ui/ui_handler.hpp"
#include "voice/commands/player_voice_control_manager.hpp"
#include "voice/commands/voice_controlled_indicator.hpp"

namespace Roviraz {
namespace {

using Anim = PoliceDogAnim::AnimState;
using Said = VoskCommandType;
using testing::Contains;
using testing::HasSubstr;

// Its instances serve as plain predicates in the command table. CurrentStateAs gives null when the
// dog is in another state, so the null check is the whole test.
template <class State>
bool In(PoliceDogAi& ai) {
    return ai.CurrentStateAs<State>() != nullptr;
}

/// A match on the main level, with a guest officer and a guest smuggler 100 ms from the host.
class PoliceDogTest : public testing::Test {
protected:
    // The delay is in seconds and one way, so a request and its answer take 0.05 + 0.05 = 0.1 s.
    // Derived fixtures pass their own scene and keep the rest.
    explicit PoliceDogTest(const char* scene = "Level 1") : party({.guests = 2, .scene = scene, .delay = 0.05}) {}

    Party party;
    Peer& officer = party.Guest(0);
    Peer& smuggler = party.Guest(1);

    void SetUp() override {
        // The role is given before the match starts, and KennelDoor keeps to the same order when
        // it makes the host an officer too.
        MakeOfficer(party, officer);
        StartMatch(party);
    }

    DogCageManager& Kennel() { return party.Host().Find<DogCageManager>(); }
    // Looks the dog up on each call, because a lobby reset destroys it and the next match spawns
    // another; a reference kept across that would dangle. A missing dog throws, which fails the
    // running test with a message instead of dereferencing null.
    PoliceDog& Dog() {
        PoliceDog* dog = Kennel().ServerSpawnedDog();
        if (!dog) throw std::runtime_error("the kennel has no dog");
        return *dog;
    }
    PoliceDogAi& Brain() { return *Dog().ai; }
    // Read from the level's plan and not from the dog, so a distance to it tells whether the dog
    // is at home.
    Pose KennelPose() { return PlanOf(party.Host().GetWorld()).post.dogCage; }
    /// In front of the kennel's door, this far out.
    Vec3 OutsideKennel(float metres) { return KennelPose().position + KennelPose().rotation * Vec3(0, 0, metres); }

    void OpenKennel() {
        // Sets the host's flag directly, without an officer's interaction. The door then swings
        // over time, and the step lets it finish before anything tries to pass.
        Kennel().dogCageInteractable->isOpen = true;
        party.Step(1.2);
    }
    // Writes the handler on the host and so skips the ten seconds of holding. The handler has to
    // be the host's own view of the peer, not the peer's local object; settling lets the copies
    // catch up.
    void Tame(Peer& peer) {
        Dog().interactable->handler = &party.Host().View<PlayerInteractor>(peer);
        party.Settle();
    }
    /// As the spoken-command dispatch hands it to the host's dog.
    void Say(Said command, Peer& speaker) {
        // Calling the host's dog directly leaves out the client's message, and with it the choice
        // of whose dog listens. The test of commands from clients covers that route.
        Dog().ServerOnVoiceCommand(party.Host().View<PlayerVoiceControlManager>(speaker), command, 0);
    }
    /// A tamed dog brought out of its kennel to its handler, who stands on open floor.
    void WalkDogOut() {
        // The order matters: a shut door would keep the dog in, the dog is tamed before it is
        // called, and the officer has to stand outside already, because Komm brings it to where
        // its handler is.
        OpenKennel();
        Tame(officer);
        PlaceAt(party, officer, OutsideKennel(7));
        Say(Said::Komm, officer);
        // Komm ends in the standing state once the dog has arrived, so that state marks the end of
        // the walk.
        ASSERT_TRUE(party.StepUntil([&] { return Brain().CurrentStateAs<StehPoliceDogState>(); }, 8));
        party.Step(1);
    }
    // Measured along the floor, so a leap or a difference in height doesn't count as distance.
    float DogDistanceTo(Vec3 point) { return Length(Flat(Dog().Object().Position() - point)); }
    // Asks the host, whose answer doesn't lag behind by the link's delay as the victim's own copy
    // does.
    bool IsBitten(Peer& victim) { return party.Host().View<DogBiteEscape>(victim).isBitten; }
    /// Now and then a tamed dog turns on its handler instead; the officer calls it off and tries again.
    void SetOn(Peer& victim) {
        // Each try gives the dog three frames to pick a target, and a wrong target is called off
        // before the next. After ten failed tries it returns without a word, so callers assert the
        // attack or the bite themselves.
        for (int tries = 0; tries < 10; ++tries) {
            Say(Said::Fass, officer);
            party.StepFrames(3);
            const auto* attack = Brain().CurrentStateAs<FassPoliceDogState>();
            if (attack && attack->TargetPlayer() == &party.Host().View<PlayerRagdollManager>(victim)) return;
            Say(Said::Aus, officer);
            party.StepFrames(3);
        }
    }
};

TEST_F(PoliceDogTest, EachMatchBringsAFreshUntamedDogSittingInItsShutKennel) {
    party.Step(1);
    // The id is kept and not a reference, since this dog is gone by the time the two are compared.
    const uint32_t first = Dog().NetId();
    EXPECT_FALSE(Brain().IsTamed());
    EXPECT_TRUE(Brain().CurrentStateAs<SitzPoliceDogState>());
    EXPECT_FALSE(Brain().alertMode->ServerAreAlertsEnabled);
    for (Peer& peer : party.Everyone()) {
        // A peer that never received the dog yields null here, and the lines below would
        // dereference it.
        const PoliceDog* copy = peer.Copy(Dog());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Object().Get<PoliceDogAnim>()->animationId, int(Anim::Sitting));
        EXPECT_LT(Length(Flat(copy->Object().Position() - KennelPose().position)), 0.5f);
        EXPECT_FALSE(peer.Copy(*Kennel().dogCageInteractable)->isOpen);
    }

    // Tamed on purpose: a handler carried over into the next match would then show up in the last
    // check.
    Tame(officer);
    party.Host().Find<GameManager>().ServerTimeWarpEndGameCopsWin();
    // Long enough for the ended match to run on into the lobby reset, which removes the dog from
    // the host and the guests.
    party.Step(8);
    EXPECT_EQ(Kennel().ServerSpawnedDog(), nullptr) << "the dog goes with the lobby reset";
    for (Peer& peer : party.Everyone()) EXPECT_TRUE(peer.FindAll<PoliceDog>().empty());

    StartMatch(party);
    // A different id shows that the dog was spawned anew and not merely put back in its place.
    EXPECT_NE(Dog().NetId(), first);
    EXPECT_FALSE(Brain().IsTamed());
}

TEST_F(PoliceDogTest, TheKennelsBarsStopUnderItsRoof) {
    const MeshRenderer* kennel = Kennel().Object().Get<MeshRenderer>();
    ASSERT_TRUE(kennel);
    // The bounds take in the whole mesh, so a single bar that reached 2 m would raise the maximum
    // and fail this.
    EXPECT_LT(kennel->GetMesh()->LocalBounds().max.y, 2.0f) << "the roof's ridge is below 1.9 m";
}

TEST_F(PoliceDogTest, OnlyOfficersSwingTheKennelDoorWhichCarvesThePathWhileShut) {
    DogCageInteractable& door = *Kennel().dogCageInteractable;
    // The smuggler gets the same place and aim as the officer does below, so only the role can
    // account for the different outcome.
    PlaceAt(party, smuggler, OutsideKennel(1.8f));
    LookAt(party, smuggler, OutsideKennel(0.9f) + Vec3(0, 0.8f, 0));
    HoldFor(party, smuggler, Actions::Interact);
    EXPECT_FALSE(door.isOpen);
    PlaceAt(party, smuggler, QuietSpot);

    PlaceAt(party, officer, OutsideKennel(1.8f));
    LookAt(party, officer, OutsideKennel(0.9f) + Vec3(0, 0.8f, 0));
    HoldFor(party, officer, Actions::Interact);
    // isOpen turns at once, while ServerT moves gradually. Looking this soon catches the door in
    // mid-swing, between 0.2 and 0.8, which a door that jumped open would fail.
    party.Step(0.35);
    EXPECT_TRUE(door.isOpen);
    EXPECT_GT(door.ServerT(), 0.2f);
    EXPECT_LT(door.ServerT(), 0.8f);
    party.Step(1);
    // After another second the door has to stand within one degree of its open pose for the guests
    // as well as for the host.
    for (Peer& peer : party.Everyone())
        EXPECT_LT(Angle(peer.Copy(door)->Object().LocalRotation(), Euler(-90, 0, -235)), 1);
    // The prompt follows the door's state: an open door offers to contain the dog, whereas a shut
    // one offers its release.
    EXPECT_TRUE(officer.Copy(door)->tutorialHoveredInteractText == "Contain The Hound");

    PlaceAt(party, officer, OutsideKennel(6));
    // Tamed only now, so the door checks above ran with a dog that had no handler.
    Tame(officer);
    Say(Said::Komm, officer);
    EXPECT_TRUE(party.StepUntil([&] { return DogDistanceTo(KennelPose().position) > 3; }, 6))
        << "out through the open door";
    Say(Said::Zwinger, officer);

    // Waits for the dog to reach its own spot inside, since shutting the door sooner could leave
    // it outside and spoil the next part.
    EXPECT_TRUE(party.StepUntil([&] { return DogDistanceTo(Kennel().dogTransform->Position()) < 0.4f; }, 8))
        << "back inside";
    door.isOpen = false;
    party.Step(1.5);
    // The shut door carves the navigation mesh, so a path from inside can't reach the officer's
    // spot. Partial means that it leads some of the way and stops short.
    EXPECT_EQ(Navigation::Current().FindPath(KennelPose().position, OutsideKennel(6)).status, PathStatus::Partial);
    PlaceAt(party, officer, OutsideKennel(6));
    // The dog is still tamed and gets the same call that brought it out before, so only the door
    // can hold it back.
    Say(Said::Komm, officer);
    party.Step(4);
    EXPECT_LT(DogDistanceTo(KennelPose().position), 1.2f) << "the shut door keeps it in";
}

TEST_F(PoliceDogTest, NeitherAnOfficerNorAShovedSegwayGetsIntoTheOpenKennel) {
    OpenKennel();
    // How far in front of the kennel's doorway something stands; inside, it would be below 0.
    const auto outOfDoorway = [&](Vec3 position) {
        // Projects the position onto the kennel's forward axis and takes off the 0.9 m to the
        // doorway. Something at OutsideKennel(3) gives 3 - 0.9 = 2.1, and a step sideways changes
        // nothing.
        return Dot(position - KennelPose().position, KennelPose().rotation * Axis::Forward) - 0.9f;
    };
    PlaceAt(party, officer, OutsideKennel(3));
    LookAt(party, officer, Dog().Object().Position() + Vec3(0, 0.5f, 0));
    // Walks straight at the dog for two seconds, with 2.1 m to go to the doorway.
    officer.Hold(Actions::Move, {0, 1});
    party.Step(2);
    officer.Release(Actions::Move);
    // Both the host's view and the officer's own position are checked, as the officer must be kept
    // out on either side of the link.
    EXPECT_GT(outOfDoorway(party.Host().View<TovPlayerController>(officer).Object().Position()), 0.2f);
    EXPECT_GT(outOfDoorway(officer.Player().Position()), 0.2f);

    // The officer leaves first, so that they can't be what stops the segway.
    PlaceAt(party, officer, QuietSpot);
    Rigidbody& segway = *party.Host().Find<SegwayInteractable>().Object().Get<Rigidbody>();
    segway.Object().SetPosition(OutsideKennel(1.5f) + Vec3(0, 0.3f, 0));
    // From 1.5 m out the segway has 0.6 m to the doorway. At 4 m/s it would be there in about 0.15
    // s, so two seconds are ample to show that something holds it back.
    segway.SetVelocity(KennelPose().rotation * Axis::Back * 4.f);
    party.Step(2);
    EXPECT_GT(outOfDoorway(segway.Position()), 0);
    EXPECT_FALSE(party.Host().Find<SegwayInteractable>().isBroken);
}

TEST_F(PoliceDogTest, ALeapInTheKennelStopsUnderItsRoofAndOneOutsideGoesTwoMetresUp) {
    OpenKennel();
    Tame(officer);
    // Gives the command and follows 90 frames, keeping the greatest height, because a single
    // reading could fall before or after the peak. It reads the officer's copy, so the leap has to
    // arrive over the link as well.
    const auto highestLeap = [&] {
        Say(Said::Hopp, officer);
        float highest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            party.StepFrames(1);
            highest = std::max(highest, officer.Copy(Brain())->yOffsetTransform->LocalPosition().y);
        }
        return highest;
    };
    // The recorded offset is that of the dog's body, so the height of the ears is added before the
    // comparison with the roof.
    EXPECT_LT(highestLeap() + JumpPoliceDogMode::EarHeight, 1.5f) << "the ears stay under the roof";

    PlaceAt(party, officer, OutsideKennel(7));
    Say(Said::Komm, officer);
    ASSERT_TRUE(party.StepUntil([&] { return Brain().CurrentStateAs<StehPoliceDogState>(); }, 8));
    // The same command, with no roof overhead, now has to go higher than the whole kennel allowed.
    EXPECT_GT(highestLeap(), 1.9f);
}

TEST_F(PoliceDogTest, TenSecondsOfHoldingInteractTameTheDogForThatOfficerAlone) {
    OpenKennel();
    PlaceAt(party, officer, OutsideKennel(2.5f));
    // Aims half a metre above the dog's position, at its body and not at the floor. The dog sits
    // still, so the point can be worked out once.
    const Vec3 dog = Dog().Object().Position() + Vec3(0, 0.5f, 0);
    LookAt(party, officer, dog);
    auto& taming = *Dog().interactable;

    officer.Press(Actions::Interact);
    // Half a second short of ten. The officer's copy still reports a hold, which shows that the
    // missing handler below comes from the early release and not from a hold that never began.
    party.Step(9.5);
    EXPECT_TRUE(officer.Copy(taming)->LocalIsHolding());
    officer.Release(Actions::Interact);
    party.Step(1);
    EXPECT_FALSE(taming.handler) << "let go early";

    // The press lasts 0.05 s, but the host's answer takes 0.1 s, so the button is up before the
    // hold is confirmed. The 11 s that follow must not count as holding.
    HoldFor(party, officer, Actions::Interact, 0.05);
    party.Step(11);
    EXPECT_FALSE(taming.handler) << "a tap shorter than the round trip";

    HoldFor(party, smuggler, Actions::Interact, 0.05);
    // A request to tame that comes from a smuggler must leave the handler unset, whatever was
    // pressed before it.
    taming.CmdTame(&smuggler.Local<PlayerInteractor>());
    party.Settle();
    EXPECT_FALSE(taming.handler) << "smugglers hold nothing";

    officer.Press(Actions::Interact);
    // Ten seconds of holding, with 0.4 s on top for the request's round trip and the frames around
    // it.
    party.Step(10.4);
    officer.Release(Actions::Interact);
    party.Settle();
    EXPECT_EQ(taming.handler.Get(), &party.Host().View<PlayerInteractor>(officer));
    // The outline belongs to the handler's own screen, so it is on in the officer's copy and off
    // for the smuggler and the host.
    EXPECT_TRUE(officer.Copy(taming)->localTamedOutline->IsEnabled());
    EXPECT_FALSE(smuggler.Copy(taming)->localTamedOutline->IsEnabled());
    EXPECT_FALSE(party.Host().Copy(taming)->localTamedOutline->IsEnabled());
    EXPECT_FALSE(taming.CanInteract(party.Host().View<PlayerInteractor>(officer))) << "not offered to its handler";
}

TEST_F(PoliceDogTest, AGuestWhoseFramesAreSlowTamesTheDogInTenSecondsOfHolding) {
    // Longer than the engine lets one frame count, as a guest drawing at high detail on a slow machine has.
    constexpr float Frame = 0.8f;
    OpenKennel();
    PlaceAt(party, officer, OutsideKennel(2.5f));
    LookAt(party, officer, Dog().Object().Position() + Vec3(0, 0.5f, 0));
    auto& taming = *Dog().interactable;
    // The bar that shows the taming is the one called tazerBar.
    const Picture& bar = *officer.Find<UiHandler>().tazerBar;

    officer.Press(Actions::Interact);
    // The request's round trip takes the first two frames; four more seconds have been held after eight.
    for (int frame = 0; frame < 8; ++frame) party.StepSlowFrame(officer, Frame);
    EXPECT_TRUE(officer.Copy(taming)->LocalIsHolding());
    // Eight frames less the two of the round trip leave 6 x 0.8 = 4.8 s, which is 0.48 of ten
    // seconds. Time capped per frame would leave the bar well behind.
    EXPECT_NEAR(bar.fillAmount, 0.48f, 0.1f) << "the bar fills by the time held";
    // Eight more frames make 14 x 0.8 = 11.2 s of holding, past the ten that are needed.
    for (int frame = 0; frame < 8; ++frame) party.StepSlowFrame(officer, Frame);
    officer.Release(Actions::Interact);
    party.Settle();
    EXPECT_EQ(taming.handler.Get(), &party.Host().View<PlayerInteractor>(officer));
}

TEST_F(PoliceDogTest, AnEarlyOrUnheldTameIsRefusedByTheHost) {
    OpenKennel();
    auto& taming = *Dog().interactable;
    auto& hands = officer.Local<PlayerInteractor>();
    PlaceAt(party, officer, OutsideKennel(2.5f));
    // The commands go out from the officer's copy directly, so the client's own timing plays no
    // part and the host alone has to decide.
    officer.Copy(taming)->CmdTame(&hands);
    party.Settle();
    EXPECT_FALSE(taming.handler) << "no hold was begun";

    officer.Copy(taming)->CmdInteract(&hands);
    party.Step(5);
    officer.Copy(taming)->CmdTame(&hands);
    party.Settle();
    EXPECT_FALSE(taming.handler) << "five seconds are not ten";

    officer.Copy(taming)->CmdCancelInteract(&hands);
    // 5 + 6 = 11 s have now gone by since the hold began. Without the cancel in between that would
    // be enough, so the refusal rests on the cancel alone.
    party.Step(6);
    officer.Copy(taming)->CmdTame(&hands);
    party.Settle();
    EXPECT_FALSE(taming.handler) << "the cancel ended that hold";
}

TEST_F(PoliceDogTest, EveryCommandCountsShowsTheMarkerAndDoesWhatItSays) {
    WalkDogOut();
    // Pairs a command with a check that has to hold one frame after the command is given.
    struct Case {
        Said command;
        std::function<bool(PoliceDogAi&)> holds;
    };
    // The loop seats the dog before each case, so where sitting is expected, the command has to
    // leave the dog seated.
    const std::vector<Case> cases{
        {Said::Sitz, &In<SitzPoliceDogState>},
        {Said::Platz, &In<SitzPoliceDogState>},
        {Said::Steh, &In<SitzPoliceDogState>},
        {Said::SoIstBrav, &In<SitzPoliceDogState>},
        {Said::Bleib, &In<SitzPoliceDogState>},
        {Said::Fuss, &In<FussPoliceDogState>},
        {Said::Komm, &In<KommPoliceDogState>},
        {Said::Voraus, &In<VorausPoliceDogState>},
        {Said::Such, &In<SuchPoliceDogState>},
        {Said::Zwinger, &In<KommPoliceDogState>},
        {Said::Fass,
         [](PoliceDogAi& ai) {
             // Fass and Wiener lead to the same state, and only the ShouldAttackWiener flag tells
             // them apart.
             auto* attack = ai.CurrentStateAs<FassPoliceDogState>();
             return attack && !attack->ShouldAttackWiener;
         }},
        {Said::Wiener,
         [](PoliceDogAi& ai) {
             auto* attack = ai.CurrentStateAs<FassPoliceDogState>();
             return attack && attack->ShouldAttackWiener;
         }},
        {Said::Aus, &In<SitzPoliceDogState>},
        {Said::Bring, &In<SitzPoliceDogState>},
        {Said::Hopp, [](PoliceDogAi& ai) { return ai.jumpMode->IsJumping(); }},
        {Said::GibLaut, [](PoliceDogAi& ai) { return ai.barkMode->barkSfx->IsPlaying(); }},
    };
    GameManager& match = party.Host().Find<GameManager>();
    for (const Case& each : cases) {
        SCOPED_TRACE(int(each.command));
        // Keeps the officer six metres off. Komm turns into standing on arrival, so a dog already
        // beside its handler could have left that state before it is checked.
        PlaceAt(party, officer, Dog().Object().Position() + Vec3(-6, 0, 0));
        Say(Said::Sitz, officer);
        party.Settle();
        // Read after the preparing Sitz, so the rise by one belongs to the command under test.
        const int counted = match.ServerTotalCupcakeCommands;
        Say(each.command, officer);
        party.StepFrames(1);
        EXPECT_TRUE(each.holds(Brain()));
        EXPECT_EQ(match.ServerTotalCupcakeCommands, counted + 1);
        party.Settle();
        EXPECT_TRUE(officer.Copy(Dog())->indicator->IsIndicatorVisible());
        // Aus ends an attack that the case may have begun; Sitz alone wouldn't make a biting dog
        // let go. Sitz then seats the dog again.
        Say(Said::Aus, officer);
        Say(Said::Sitz, officer);
        // These two commands show the marker afresh, so the wait runs from them: two seconds, and
        // a little more for the link.
        party.Step(2.2);
        EXPECT_FALSE(smuggler.Copy(Dog())->indicator->IsIndicatorVisible()) << "for two seconds";
    }
}

TEST_F(PoliceDogTest, TheDogHeelsBesideItsHandlerAtASprintAndRunsAheadFurtherWhenToldTwice) {
    WalkDogOut();
    Say(Said::Fuss, officer);
    party.Step(1.5);
    auto& controller = officer.Local<TovPlayerController>();
    controller.Face(90);
    officer.Hold(Actions::Move, {0, 1});
    officer.Hold(Actions::Sprint, {});
    party.Step(3);
    // The heel point is carried by the handler and moves with them, so it is read again for each
    // check. The dog may trail by up to 2.5 m at a sprint, but has to close to 1.2 m once they
    // stop.
    const Vec3 heel = party.Host().View<PlayerVoiceControlManager>(officer).policeDogFussTarget->Position();
    EXPECT_LT(DogDistanceTo(heel), 2.5f);
    officer.Release(Actions::Move);
    officer.Release(Actions::Sprint);
    party.Step(2);
    EXPECT_LT(DogDistanceTo(party.Host().View<PlayerVoiceControlManager>(officer).policeDogFussTarget->Position()),
              1.2f);
    const SceneObject& heelPoint = *party.Host().View<PlayerVoiceControlManager>(officer).policeDogFussTarget;
    EXPECT_LT(Angle(Flat(Dog().Object().Forward()), Flat(heelPoint.Forward())), 20) << "facing as its handler does";

    Say(Said::Voraus, officer);
    // Taken before any time is stepped, so these are the position and heading from which the
    // command has just worked out its target.
    const Vec3 start = Dog().Object().Position(), heading = Dog().Object().Forward();
    EXPECT_NEAR(Distance(Brain().CurrentStateAs<VorausPoliceDogState>()->TargetPosition(), start + heading * 15.f), 0,
                0.01f);
    party.Step(0.5);
    // Read immediately before the second command, since the distance left shrinks with each step.
    const float left =
        Distance(Dog().Object().Position(), Brain().CurrentStateAs<VorausPoliceDogState>()->TargetPosition());
    Say(Said::Voraus, officer);
    // A repeated Voraus adds 15 m to what is still to run and doesn't start afresh: with 13 m
    // left, the new target lies 28 m ahead.
    EXPECT_NEAR(Distance(Brain().CurrentStateAs<VorausPoliceDogState>()->TargetPosition(), Dog().Object().Position()),
                left + 15, 0.01f);
}

TEST_F(PoliceDogTest, ASearchSniffsEachUnscannedBagAndAlertsAtTheLoadedOneUntilTold) {
    WalkDogOut();
    const Vec3 here = Dog().Object().Position();
    BagInteractable& shutAway = SpawnBag(
        party, BackpackTemplate(), Flat(PlanOf(party.Host().GetWorld()).breakRoom.room.Center()) + Vec3(0, 0.3f, 0));
    // From the dog, the clean bag is about 4.2 m away, the scanned one 5.4 m and the loaded one
    // 9.4 m. A nearest-first search therefore comes to the clean bag before the loaded one.
    BagInteractable& clean = SpawnBag(party, SuitcaseTemplate(), here + Vec3(3, 0.3f, 3));
    BagInteractable& scanned = SpawnBag(party, BackpackTemplate(), here + Vec3(-2, 0.3f, 5));
    BagInteractable& loaded = SpawnBag(party, HandbagTemplate(), here + Vec3(8, 0.3f, 5));
    scanned.GetContraband()->scanned = true;
    StoredBagItem cash;
    cash.prefabAssetId = ContrabandTemplate("Undeclared Cash").assetId;
    cash.contrabandStars = 2;
    // This item is what the dog can find; nothing is added to the other bags.
    loaded.storedItems.Add(cash);
    AlertPoliceDogMode& nose = *Brain().alertMode;
    // Chances of 0 and 1 take luck out of it, so an alert depends on what a bag holds.
    nose.falsePostiveChance = nose.suchFalsePostiveChance = 0;
    nose.detectionChance = nose.suchDetectionChance = 1;
    party.Settle();

    Say(Said::Such, officer);
    ASSERT_TRUE(party.StepUntil([&] { return nose.ServerWasChecked(&clean); }, 15));
    // Holds at the moment when the clean bag has just been checked, so it proves the order of the
    // visits.
    EXPECT_FALSE(nose.ServerWasChecked(&loaded)) << "the nearer bag first";
    ASSERT_TRUE(party.StepUntil([&] { return Brain().CurrentStateAs<AlertPoliceDogState>(); }, 30));
    party.Settle();
    EXPECT_TRUE(smuggler.Copy(nose)->alertGrowlAudioSource->IsPlaying());
    EXPECT_FALSE(nose.ServerWasChecked(&shutAway)) << "no way into the break room";
    EXPECT_FALSE(nose.ServerWasChecked(&scanned));
    EXPECT_EQ(Brain().CurrentStateAs<AlertPoliceDogState>()->TargetItem.Get(), &loaded);
    // Gives the dog time to reach the bag and start its barking and leaping.
    party.Step(3.5);
    EXPECT_LT(DogDistanceTo(loaded.centerOfBagTransform->Position()), 2);
    EXPECT_TRUE(smuggler.Copy(*Brain().barkMode)->isBarking);
    EXPECT_TRUE(smuggler.Copy(*Brain().barkMode)->barkSfx->IsPlaying());
    // A leap can be over on the host while the guest still sees it, or the other way round, so
    // either view will do.
    EXPECT_TRUE(smuggler.Copy(*Brain().jumpMode)->IsJumping() || Brain().jumpMode->IsJumping());
    float nearest = 100, farthest = 0;
    // Samples 50 x 0.2 = 10 s and keeps both extremes, so a single step onto the bag or away from
    // it would show. It also covers enough time to prove that the alert doesn't end by itself.
    for (int check = 0; check < 50; ++check) {
        party.Step(0.2);
        const float apart = DogDistanceTo(loaded.centerOfBagTransform->Position());
        nearest = std::min(nearest, apart);
        farthest = std::max(farthest, apart);
    }
    EXPECT_GT(nearest, 0.8f) << "beside the bag, not on it";
    EXPECT_LT(farthest, 2);
    EXPECT_TRUE(Brain().CurrentStateAs<AlertPoliceDogState>()) << "stays until a command";

    Say(Said::Sitz, officer);
    party.Settle();
    // The host's flag and the sound both have to stop for the guest, not only the dog's state on
    // the host.
    EXPECT_FALSE(smuggler.Copy(*Brain().barkMode)->isBarking);
    EXPECT_FALSE(smuggler.Copy(*Brain().barkMode)->barkSfx->IsPlaying());
}

TEST_F(PoliceDogTest, TheNoseNoticesEveryBagWithinReachHeldOrLyingInTheOrderThatTheyCameIntoPlay) {
    WalkDogOut();
    AlertPoliceDogMode& nose = *Brain().alertMode;
    // A false alert would send the dog off to a bag and change what is within its reach.
    nose.falsePostiveChance = nose.suchFalsePostiveChance = 0;
    const Vec3 here = Dog().Object().Position();
    PlaceAt(party, smuggler, here + Vec3(0, 0, -3));
    // Given before the other bags are spawned, so the held bag comes first in the expected order.
    auto& held = dynamic_cast<BagInteractable&>(GiveItem(party, smuggler, BackpackTemplate()));

    // Set down in one frame, in the opposite order to that in which they came, so that the nose comes to them all in
    // one step.
    struct Laid {
        Vec3 offset;
        const Template& kind;
        bool isWithinReach;
    };
    // Along the floor, the near bags lie up to about 4.0 m from the dog and the far ones at 6 m
    // and more, which leaves a wide margin on both sides of the nose's reach.
    const Laid layout[] = {
        {{3.5f, 0, 2}, SuitcaseTemplate(), true},   {{6, 0, 0}, HandbagTemplate(), false},
        {{-1, 0, 3}, DuffleTemplate(), true},       {{0.5f, 0, 1.2f}, HandbagTemplate(), true},
        {{-3, 0, -2.5f}, BackpackTemplate(), true}, {{2, 0, -7}, SuitcaseTemplate(), false},
    };
    std::vector<BagInteractable*> bags;
    // Spawned 12 m away, out of reach, so the bags come into play in a known order before any of
    // them can be noticed.
    for (const Laid& laid : layout) bags.push_back(&SpawnBag(party, laid.kind, here + Vec3(-12, 0.3f, 0)));
    std::vector<const BagInteractable*> expected{&held};
    for (size_t i = 0; i < bags.size(); ++i)
        if (layout[i].isWithinReach) expected.push_back(bags[i]);
    party.Host().GetWorld();
    // The decrement inside the condition lets an unsigned index count down to 0 without wrapping:
    // six bags are set down from index 5 to 0.
    for (size_t i = bags.size(); i-- > 0;) bags[i]->Object().SetPosition(here + layout[i].offset + Vec3(0, 0.3f, 0));
    party.Settle();

    std::vector<const BagInteractable*> tracked;
    for (const AlertPoliceDogMode::TrackedItem& entry : nose.ServerTrackedItems()) tracked.push_back(entry.item.Get());
    // Comparing the lists whole checks the order as well as the members: the held bag, then the
    // near ones as they were spawned and not as they were set down.
    EXPECT_EQ(tracked, expected);
}

TEST_F(PoliceDogTest, EveryKindOfBagHasItsCentreInsideItsBoxOnAnItemsLayerHeldOrLying) {
    // The nose finds the bags near it by their boxes.
    for (const Template* kind : {&SuitcaseTemplate(), &BackpackTemplate(), &HandbagTemplate(), &DuffleTemplate()}) {
        for (const bool isHeld : {false, true}) {
            SCOPED_TRACE(kind->name + (isHeld ? ", held" : ", lying"));
            BagInteractable& bag = isHeld ? dynamic_cast<BagInteractable&>(GiveItem(party, smuggler, *kind))
                                          : SpawnBag(party, *kind, OutsideKennel(6) + Vec3(0, 0.3f, 0));
            const Collider& box = *bag.Object().Get<Collider>();
            EXPECT_TRUE(box.IsEnabled());
            EXPECT_EQ(box.Layer(), isHeld ? Layers::HeldItem : Layers::FreeItem);
            // A centre outside its box could lie within reach while the box did not, and the nose
            // would miss that bag.
            EXPECT_TRUE(box.WorldBounds().Contains(bag.CentrePosition()));
            // The next bag takes the same hands or the same spot, so this one has to be gone
            // first.
            bag.Object().Destroy();
            party.Settle();
        }
    }
}

TEST_F(PoliceDogTest, ABagScannedOnTheWayIsPassedOverAndTheDogComesBackWhenNoneIsLeft) {
    WalkDogOut();
    // Twelve metres away, so the dog is still walking when the bag's state changes below.
    BagInteractable& bag = SpawnBag(party, SuitcaseTemplate(), Dog().Object().Position() + Vec3(12, 0.3f, 0));
    Say(Said::Such, officer);
    party.Step(0.3);
    EXPECT_EQ(Brain().CurrentStateAs<SuchPoliceDogState>()->CurrentSearchItem(), &bag);
    // Marked after the dog has chosen it, which tests that the target is looked at again on the
    // way and not only when it is picked.
    bag.GetContraband()->scanned = true;
    EXPECT_TRUE(party.StepUntil([&] { return Brain().CurrentStateAs<StehPoliceDogState>(); }, 10));
    EXPECT_LT(DogDistanceTo(officer.Player().Position()), 4.5f);
}

TEST_F(PoliceDogTest, AttackedAtItsHandlersWordTheRevealedSmugglerIsBittenUntilTheyMashFree) {
    WalkDogOut();
    PlaceAt(party, smuggler, Dog().Object().Position() + Vec3(10, 0, 1));
    party.Host().View<PlayerRevealingActions>(smuggler).ServerOnRevealed();
    party.Settle();
    EXPECT_TRUE(smuggler.Local<PlayerRevealingActions>().IsRevealedToCupcake());
    // The warning is for the revealed smuggler alone; the officer must not be told in this way.
    EXPECT_TRUE(Shows(smuggler, "Cupcake has your scent!"));
    EXPECT_FALSE(Shows(officer, "Cupcake has your scent!"));

    SetOn(smuggler);
    // SetOn only makes sure of the target; the dog still has some ten metres to run before it can
    // bite.
    ASSERT_TRUE(party.StepUntil([&] { return IsBitten(smuggler); }, 6));
    EXPECT_EQ(Brain().CurrentStateAs<FassPoliceDogState>()->TargetPlayer(),
              &party.Host().View<PlayerRagdollManager>(smuggler));
    party.Settle();
    // The officer's log has to name the victim, and as its latest entry.
    EXPECT_THAT(EventLog(officer).back(), HasSubstr(smuggler.Local<PlayerName>().playerName.Get()));
    EXPECT_TRUE(smuggler.Local<PlayerRagdollManager>().IsRagdollActive());

    // Up to 25 presses are needed, at no more than four a second.
    for (int press = 0; IsBitten(smuggler) && press < 80; ++press) HoldFor(party, smuggler, Actions::Escape, 0.05);
    // The loop above stops after 80 presses, so a grip that never loosens fails here instead of
    // running for ever.
    EXPECT_FALSE(IsBitten(smuggler));
    party.StepFrames(2);
    EXPECT_TRUE(Brain().CurrentStateAs<StehPoliceDogState>()) << "back to standing, sniffing again";
    EXPECT_TRUE(Brain().alertMode->ServerAreAlertsEnabled);

    SetOn(smuggler);
    ASSERT_TRUE(party.StepUntil([&] { return IsBitten(smuggler); }, 6));
    Say(Said::Aus, officer);
    // Aus has to free the victim within two frames, with no presses from them.
    party.StepFrames(2);
    EXPECT_FALSE(IsBitten(smuggler));
    EXPECT_TRUE(Brain().CurrentStateAs<StehPoliceDogState>());

    // Told to sit mid-bite, it sits and holds on; let go, it lets go and goes on sitting.
    party.Host().View<PlayerRevealingActions>(smuggler).ServerOnRevealed();
    SetOn(smuggler);
    ASSERT_TRUE(party.StepUntil([&] { return IsBitten(smuggler); }, 6));
    Say(Said::Sitz, officer);
    // A whole second passes, so a grip that Sitz loosened with some delay would be noticed too.
    party.Step(1);
    EXPECT_TRUE(IsBitten(smuggler));
    Say(Said::Aus, officer);
    party.StepFrames(2);
    EXPECT_FALSE(IsBitten(smuggler));
    // Unlike after the earlier Aus, the dog doesn't stand up, because the command to sit is still
    // in force.
    EXPECT_TRUE(Brain().CurrentStateAs<SitzPoliceDogState>());
}

TEST_F(PoliceDogTest, AChaseWhoseVictimLeavesTheGameEndsStanding) {
    WalkDogOut();
    PlaceAt(party, smuggler, Dog().Object().Position() + Vec3(14, 0, 3));
    party.Host().View<PlayerRevealingActions>(smuggler).ServerOnRevealed();
    SetOn(smuggler);
    // From some 14 m away the dog can't have arrived yet, so the smuggler leaves in the middle of
    // the chase.
    party.Step(0.3);
    ASSERT_TRUE(Brain().CurrentStateAs<FassPoliceDogState>());
    party.Leave(smuggler);
    // With its target gone the dog has to find its own way out of the attack, as no command is
    // given.
    EXPECT_TRUE(party.StepUntil([&] { return Brain().CurrentStateAs<StehPoliceDogState>(); }, 3));
}

TEST_F(PoliceDogTest, ASmugglerWhoSummonsAnUntamedDogIsBittenInTheGroinForTenSeconds) {
    OpenKennel();
    PlaceAt(party, smuggler, OutsideKennel(5));
    // Nobody has tamed this dog, so the summon has to work without a handler.
    Say(Said::SummonCupcake, smuggler);
    ASSERT_TRUE(party.StepUntil([&] { return IsBitten(smuggler); }, 6));
    // The joint holds the part of the victim that the dog has in its teeth, and it has no
    // connected body when nothing is bitten.
    const Rigidbody* held = Brain().biteJoint->ConnectedBody();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Object().name, "mixamorig:Hips");
    // The checks at 9.5 s and 10.5 s stand on either side of the ten seconds. The smuggler presses
    // nothing, so the bite has to end by itself.
    party.Step(9.5);
    EXPECT_TRUE(IsBitten(smuggler));
    party.Step(1);
    EXPECT_FALSE(IsBitten(smuggler));
}

/// Over a slow link the guest hears that they are up well after the host let them up; what their screen does then
/// must not undo a bite that the dog began in the meantime.
TEST_F(PoliceDogTest, ASummonAsTheLastVictimGetsUpBitesAndHoldsAgain) {
    OpenKennel();
    PlaceAt(party, smuggler, OutsideKennel(5));
    Say(Said::SummonCupcake, smuggler);
    ASSERT_TRUE(party.StepUntil([&] { return IsBitten(smuggler); }, 6));
    const auto& body = party.Host().View<PlayerRagdollManager>(smuggler);
    ASSERT_TRUE(party.StepUntil([&] { return !IsBitten(smuggler); }, 12));
    // Slowed only now, so the first bite runs at the usual delay. From here a message takes half a
    // second each way.
    party.network->delay = 0.5;
    // This is the host's view; the guest learns of it half a second later, and the new summon
    // falls into that gap.
    ASSERT_TRUE(party.StepUntil([&] { return !body.IsRagdollActive(); }, 5));

    Say(Said::SummonCupcake, smuggler);
    ASSERT_TRUE(party.StepUntil([&] { return IsBitten(smuggler); }, 6));
    // Twice the round trip of one second, so whatever the guest sends on getting up from the first
    // bite has reached the host by now.
    party.Step(2);
    EXPECT_TRUE(IsBitten(smuggler));
    EXPECT_TRUE(body.IsRagdollActive());
    EXPECT_TRUE(Brain().CurrentStateAs<FassPoliceDogState>());
    EXPECT_TRUE(smuggler.Local<DogBiteEscape>().isBitten) << "the mash prompt's flag";
}

TEST_F(PoliceDogTest, SpokenCommandsFromClientsReachOnlyTheHandlersDogAndASummonReachesAnyDog) {
    WalkDogOut();
    Peer& rival = party.Join();
    MakeOfficer(party, rival);
    // Puts the rival beside the handler, so distance can't be why the dog ignores them.
    PlaceAt(party, rival, officer.Player().Position() + Vec3(0, 0, 1.5f));
    const auto speak = [&](Peer& speaker, Said command) {
        // Takes the client's real route, unlike Say: the command leaves from the speaker's own
        // copy and the host decides which dog hears it.
        speaker.Local<PlayerVoiceControlManager>().CmdDogVoiceCommand(speaker.Player().Position(), command, {}, 30);
        party.Settle();
    };

    speak(rival, Said::Voraus);
    // The dog stood before the command, so still standing means that the rival's word changed
    // nothing.
    EXPECT_TRUE(Brain().CurrentStateAs<StehPoliceDogState>()) << "not the rival's dog";
    const int counted = party.Host().Find<GameManager>().ServerTotalCupcakeCommands;
    speak(officer, Said::Fuss);
    EXPECT_TRUE(Brain().CurrentStateAs<FussPoliceDogState>());
    EXPECT_EQ(party.Host().Find<GameManager>().ServerTotalCupcakeCommands, counted + 1);
    EXPECT_TRUE(rival.Copy(Dog())->indicator->IsIndicatorVisible());

    PlaceAt(party, smuggler, Dog().Object().Position() + Vec3(5, 0, 0));
    // The dog has a handler by now, and the summon still has to reach it.
    smuggler.Local<PlayerVoiceControlManager>().CmdSummonCupcake(smuggler.Player().Position(), 30);
    ASSERT_TRUE(party.StepUntil([&] { return IsBitten(smuggler); }, 6));
    EXPECT_EQ(Brain().biteJoint->ConnectedBody()->Object().name, "mixamorig:Hips");
}

// Hands the second level to the shared set-up, so the kennel's pose and the helpers built on it
// come from that level's plan.
class IslandDog : public PoliceDogTest {
protected:
    IslandDog() : PoliceDogTest("Level 2") {}
};

TEST_F(IslandDog, TheSecondTerminalsDogComesOutOfItsKennelAndGoesBackInToo) {
    WalkDogOut();
    EXPECT_GT(DogDistanceTo(KennelPose().position), 3);
    Say(Said::Zwinger, officer);
    EXPECT_TRUE(party.StepUntil([&] { return DogDistanceTo(Kennel().dogTransform->Position()) < 0.4f; }, 10));
}

/// Both terminals' kennels, with the host an officer as well as the guest.
class KennelDoor : public PoliceDogTest, public testing::WithParamInterface<const char*> {
protected:
    KennelDoor() : PoliceDogTest(GetParam()) {}
    // The host gets its role first, because the base set-up starts the match.
    void SetUp() override {
        MakeOfficer(party, party.Host());
        PoliceDogTest::SetUp();
    }
};

TEST_P(KennelDoor, TheHostAndAGuestOfficerAreEachOfferedTheShutDoorAndOpenItByLookingAtIt) {
    DogCageInteractable& door = *Kennel().dogCageInteractable;
    for (Peer* opener : {&party.Host(), &officer}) {
        // As a player walks up: a little over a metre from the bars, looking down at the door's plate.
        PlaceAt(party, *opener, OutsideKennel(2.2f));
        LookAt(party, *opener, OutsideKennel(0.9f) + Vec3(0, 0.9f, 0));
        // The door is offered only after the player's interactor has had a frame or two to see
        // what they look at.
        party.StepFrames(2);
        EXPECT_EQ(opener->Local<PlayerInteractor>().GetInteractTutorialText(), "Release The Hound");
        HoldFor(party, *opener, Actions::Interact);
        party.Step(1.2);
        for (Peer& peer : party.Everyone())
            EXPECT_TRUE(peer.Copy(door)->isOpen) << (opener == &officer ? "by the guest" : "by the host");
        // Shut again and left to swing to, so the second opener starts from the same state as the
        // first.
        door.isOpen = false;
        party.Step(1.5);
        PlaceAt(party, *opener, QuietSpot);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLevels, KennelDoor, testing::Values("Level 1", "Level 2"));

/// Bags left about both terminals, landside and airside, for a dog sent to search from its kennel.
class SearchingDog : public PoliceDogTest, public testing::WithParamInterface<const char*> {
protected:
    SearchingDog() : PoliceDogTest(GetParam()) {}
};

TEST_P(SearchingDog, VisitsEveryBagOfTheTerminalAndComesBack) {
    WalkDogOut();
    const TerminalPlan& plan = PlanOf(party.Host().GetWorld());
    std::vector<Vec3> spots{plan.enterTarget.center, plan.shopTargets.front().position,
                            plan.shopTargets.back().position, plan.gate.queue.back()};
    // The lane bags lie 1.2 m beyond the belt's edge and the seating bags 1.5 m to one side, on
    // floor that the dog can reach.
    for (const TerminalPlan::Lane& lane : plan.lanes)
        spots.push_back({lane.belt.Center().x, 0, lane.belt.max.z + 1.2f});
    for (const TerminalPlan::Seating& seats : plan.seating) spots.push_back(seats.middle.position + Vec3(0, 0, -1.5f));
    std::vector<BagInteractable*> bags;
    for (const Vec3& spot : spots) bags.push_back(&SpawnBag(party, SuitcaseTemplate(), Flat(spot) + Vec3(0, 0.3f, 0)));
    AlertPoliceDogMode& nose = *Brain().alertMode;
    nose.falsePostiveChance = nose.suchFalsePostiveChance = 0;
    party.Settle();

    Say(Said::Such, officer);
    // One flag per bag, all false at first, filled in while the search runs.
    std::vector<bool> judged(bags.size());
    const bool finished = party.StepUntil(
        [&] {
            // A check once seen is kept, so it still counts if the nose has dropped the bag by the
            // end. The flags are brought up to date before the state is tested, which takes in the
            // last frame too.
            for (size_t each = 0; each < bags.size(); ++each)
                judged[each] = judged[each] || nose.ServerWasChecked(bags[each]);
            return !Brain().CurrentStateAs<SuchPoliceDogState>();
        },
        120);
    EXPECT_TRUE(finished) << "a search ends";
    for (size_t each = 0; each < bags.size(); ++each)
        EXPECT_TRUE(judged[each]) << "the bag at " << spots[each].x << ", " << spots[each].z;
    EXPECT_TRUE(party.StepUntil([&] { return Brain().CurrentStateAs<StehPoliceDogState>(); }, 30));
    // Standing alone could happen anywhere, so the distance proves that the dog came back to its
    // handler.
    EXPECT_LT(DogDistanceTo(officer.Player().Position()), 4.5f);
}

INSTANTIATE_TEST_SUITE_P(BothLevels, SearchingDog, testing::Values("Level 1", "Level 2"));

// The parameter chooses the cause: true for the taser, false for the blast.
class HurtDog : public PoliceDogTest, public testing::WithParamInterface<bool> {};

TEST_P(HurtDog, YelpsLetsGoAndIsBackUntamedInItsShutKennel) {
    const bool byTaser = GetParam();
    WalkDogOut();
    // Only the blast finds the dog with a victim in its teeth, so that run is the one that shows
    // the grip being lost.
    if (!byTaser) {
        PlaceAt(party, smuggler, Dog().Object().Position() + Vec3(6, 0, 0));
        party.Host().View<PlayerRevealingActions>(smuggler).ServerOnRevealed();
        SetOn(smuggler);
        ASSERT_TRUE(party.StepUntil([&] { return IsBitten(smuggler); }, 6));
        party.Step(0.5);
    }

    if (byTaser) {
        GiveItem(party, officer, TaserTemplate());
        PlaceAt(party, officer, Dog().Object().Position() + Vec3(-3, 0, 0));
        // The aim is worked out after the officer has moved, since it depends on where they stand.
        LookAt(party, officer, Dog().Object().Position() + Vec3(0, 0.5f, 0));
        HoldFor(party, officer, Actions::Attack, 0.7);
    } else {
        party.Host().Find<WorldExplosionManager>().ServerTriggerExplosion(Dog().Object().Position() + Vec3(2, 0, 0), 6,
                                                                          10, 1, 4);
    }
    party.Settle();
    EXPECT_FALSE(IsBitten(smuggler));
    EXPECT_FALSE(Brain().IsTamed());
    EXPECT_TRUE(Brain().CurrentStateAs<SitzPoliceDogState>());
    // Only settling time has passed, far too little to walk home, so the dog has to be put there
    // directly.
    EXPECT_LT(DogDistanceTo(KennelPose().position), 0.3f);
    // WalkDogOut left this door open, so the injury itself has to shut it.
    EXPECT_FALSE(Kennel().dogCageInteractable->isOpen);
    for (Peer& peer : party.Everyone()) {
        EXPECT_FALSE(peer.FindAll<DogHurtAudio>().empty()) << "a yelp";
        EXPECT_LT(Length(Flat(peer.Copy(Dog())->Object().Position() - KennelPose().position)), 0.3f) << "at once";
    }
}

INSTANTIATE_TEST_SUITE_P(ByTaserAndByBlast, HurtDog, testing::Bool());

TEST_F(PoliceDogTest, ADogThatTheGateShutsInTheJetBridgeIsBackInItsKennelStillTamed) {
    WalkDogOut();
    GameManager& match = party.Host().Find<GameManager>();
    match.ServerBeginBoarding();
    // Once the officer's own peer knows that the gate is open, or it sends them straight back out.
    party.Settle();
    const Bounds bridge = PlanOf(party.Host().GetWorld()).gate.bridge;
    PlaceAt(party, officer, {bridge.Center().x, 0, bridge.min.z + 1.5f});
    // Heeling draws the dog into the bridge after the officer, who already stands 1.5 m inside its
    // end.
    Say(Said::Fuss, officer);
    ASSERT_TRUE(party.StepUntil([&] { return bridge.Contains(Dog().Object().Position() + Axis::Up); }, 10));

    match.ServerEndBoarding();
    party.Step(1);
    // A second is too short for the walk back, so the closing gate has to move the dog.
    EXPECT_LT(DogDistanceTo(KennelPose().position), 0.5f);
    EXPECT_TRUE(In<SitzPoliceDogState>(Brain()));
    // Here the handler is kept, whereas a dog that was hurt comes back untamed.
    EXPECT_TRUE(Brain().IsTamed());
}

TEST_F(PoliceDogTest, AShotFromOutOfReachOrWithoutAKnockDownWeaponHurtsNothing) {
    WalkDogOut();
    const Vec3 dog = Dog().Object().Position();
    PlaceAt(party, smuggler, dog + Vec3(30, 0, 0));
    // Sent from the client's copy, so the host has to judge the distance of 30 m itself.
    smuggler.Copy(Dog())->CmdAnimalAbuse();
    PlaceAt(party, officer, dog + Vec3(-2, 0, 0));
    // Two metres is near enough, but this officer was given no taser, so here it is the weapon
    // that is lacking.
    officer.Copy(Dog())->CmdAnimalAbuse();
    party.Settle();
    // An accepted hit would have cost the dog its handler and left a yelp, so both are checked.
    EXPECT_TRUE(Brain().IsTamed());
    EXPECT_TRUE(officer.FindAll<DogHurtAudio>().empty());
}

TEST_F(PoliceDogTest, ADogWithoutAKennelAttacksTheNearestPlayerAndGoesWithTheMatch) {
    PlaceAt(party, smuggler, QuietSpot);
    // The stray appears 4 m from the smuggler and 16 m from the officer, so the nearest player
    // isn't in doubt.
    PlaceAt(party, officer, QuietSpot + Vec3(20, 0, 0));
    party.Host().GetWorld();
    // Spawned directly on the host, without a kennel manager to look after it.
    PoliceDog& stray = *Network::Spawn(PoliceDogTemplate(), {QuietSpot + Vec3(4, 0, 0)}).Get<PoliceDog>();
    party.Step(1.3);
    const auto* attack = stray.ai->CurrentStateAs<FassPoliceDogState>();
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->TargetPlayer(), &party.Host().View<PlayerRagdollManager>(smuggler));
    party.Host().Find<GameManager>().ServerTimeWarpEndGameCopsWin();
    party.Step(9);
    // Covers the stray as well as the kennel's dog, so the reset has to remove dogs that no kennel
    // spawned.
    EXPECT_TRUE(party.Host().FindAll<PoliceDog>().empty());
}

} // namespace
} // namespace Roviraz
