/*
 * Plays tackles between an officer, a smuggler and travellers over a delayed connection. The
 * fixture puts the two players in the lane, Dive makes the catch, and IsHeld asks the host's copy
 * of the victim, since the host decides who is held. Other checks read a peer's own copy, which
 * lags behind the host, so several tests step or settle before asking. The parametrised tests run
 * twice, with the officer as host and as guest.
 */
#include <gmock/gmock.h>

#include "content/templates/traveller.hpp"
#include "engine/animation/animation_rig.hpp"
#include "match/player_name.hpp"
#include "npc/dog/dog_bite_escape.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/player_tackle.hpp"
#include "support/lane.hpp"
#include "ui/agent_ui_singleton.hpp"

namespace Roviraz {
namespace {

using Body = PlayerRagdollManager;
using testing::Contains;
using testing::HasSubstr;

enum class Officer { Hosts, Joins };

/// An officer, and a smuggler four metres ahead of them, 200 ms apart.
class Tackling : public testing::TestWithParam<Officer> {
protected:
    Tackling() {
        MakeOfficer(party, officer);
        EnterLane(party, officer);
        EnterLane(party, smuggler, LaneDirection * 4.f);
    }

    // This turns true or false at the host before the other peers hear of it.
    bool IsHeld() { return party.Host().View<DogBiteEscape>(smuggler).isBitten; }
    // Measures over the ground between the viewer's own copies of both players, so the answer can
    // differ from peer to peer.
    float DistanceToBody(Peer& viewer) {
        const Vec3 hips = viewer.View<Body>(smuggler).GetCurrentHipsTransform()->Position();
        return Length(Flat(hips - viewer.View<Body>(officer).Object().Position()));
    }
    // The verb brings its own spaces on both sides, as in " tackled ".
    std::string Line(const std::string& verb) {
        return officer.Local<PlayerName>().playerName.Get() + verb + smuggler.Local<PlayerName>().playerName.Get() +
               ".";
    }
    void Dive() { HoldFor(party, officer, Actions::Tackle, 1); }

    // Members are initialised in this order, so the party has to come before the two references
    // into it.
    Party party{{.guests = 2, .delay = 0.1}};
    // The smuggler is the first guest either way. When the officer hosts, the second guest only
    // looks on; when the officer is that guest, the host does.
    Peer& officer = GetParam() == Officer::Hosts ? party.Host() : party.Guest(1);
    Peer& smuggler = party.Guest();
};

TEST_P(Tackling, TheOfficerCarriesTheBodyDropsItAndPicksItUpAgain) {
    Dive();
    ASSERT_TRUE(IsHeld());
    EXPECT_EQ(EventLog(smuggler).back(), Line(" tackled "));
    EXPECT_TRUE(smuggler.Local<Body>().isStrugglingBlocked);
    party.Step(0.5);
    for (Peer& peer : party.Everyone()) EXPECT_EQ(peer.View<PlayerTackle>(officer).tackleRig->Weight(), 1);

    officer.Hold(Actions::Move, {0, 1});
    party.Step(3);
    EXPECT_NEAR(officer.Local<TovPlayerController>().CurrentHorizontalSpeed(), 5.25f, 0.05f);
    EXPECT_NEAR(DistanceToBody(officer), 1, 0.4f) << "it does not trail on the carrier's own screen";
    officer.Release(Actions::Move);
    party.Step(2);
    // The tolerance is tighter than on the move, but now it holds on each peer's screen.
    for (Peer& peer : party.Everyone()) EXPECT_NEAR(DistanceToBody(peer), 1, 0.2f);

    // Block works both ways: it drops a body that is held, and further down it picks up one that
    // lies under the sights.
    HoldFor(party, officer, Actions::Block);
    EXPECT_FALSE(IsHeld());
    party.Step(0.5);
    for (Peer& peer : party.Everyone()) EXPECT_EQ(peer.View<PlayerTackle>(officer).tackleRig->Weight(), 0);
    // Keeps the smuggler down for at least 3 s, so that there is still a body to grab after the
    // 1.2 s wait.
    party.Host().View<Body>(smuggler).ServerExtendRecoveryTimerByAtLeast(3, false);
    party.Step(1.2);
    LookAt(party, officer, ChestOf(officer, smuggler));
    HoldFor(party, officer, Actions::Block);
    EXPECT_TRUE(IsHeld());
    EXPECT_EQ(EventLog(smuggler).back(), Line(" grabbed "));

    party.Host().View<Body>(officer).ServerBeginRagdoll({}, 1);
    party.Step(2.6);
    EXPECT_FALSE(IsHeld()) << "an officer who goes down lets go";
    EXPECT_FALSE(smuggler.Local<Body>().IsRagdollActive());
}

TEST_P(Tackling, TheVictimMashesFreeNoFasterThanFourPressesASecond) {
    Dive();
    const int needed = smuggler.Local<DogBiteEscape>().pressesRequired;
    EXPECT_TRUE(Shows(smuggler, "break free"));
    double seconds = 0;
    // Taps come ten times a second but count at most four times. If 15 presses are needed, the 14
    // gaps between them take at least 3.5 s. With taps on a 0.1 s grid a press counts at every
    // third one, hence at most 15 * 0.3 + 0.3 = 4.8 s. The 12 s limit ends the loop if the victim
    // never gets free.
    for (; IsHeld() && seconds < 12; seconds += 0.1) {
        smuggler.Tap(Actions::Escape);
        party.Step(0.1);
    }
    EXPECT_GE(needed, 15);
    EXPECT_GE(seconds, (needed - 1) * 0.25);
    EXPECT_LE(seconds, needed * 0.3 + 0.3);
    // The hold ends at the host first; the officer's synced state needs time to follow.
    party.Settle();
    EXPECT_FALSE(officer.Local<PlayerTackle>().IsHoldingSomeoneSynced());
}

TEST_P(Tackling, TheVictimGivesUpOutOfTheHold) {
    Dive();
    HoldFor(party, smuggler, Actions::GiveUp, 1.5);
    party.Step(1);
    EXPECT_FALSE(IsHeld());
    EXPECT_TRUE(IsInLobby(smuggler));
    EXPECT_FALSE(smuggler.Local<Body>().IsRagdollActive());
}

TEST_P(Tackling, ASprintingOfficerCatchesASprintingSmugglerAndMustThenRest) {
    for (Peer* peer : {&officer, &smuggler}) {
        peer->Hold(Actions::Move, {0, 1});
        peer->Press(Actions::Sprint);
    }
    // Both run at a sprint, so the dive has to make up the gap between them while the smuggler is
    // moving away.
    party.Step(1.5);
    HoldFor(party, officer, Actions::Tackle, 0.85);
    EXPECT_TRUE(IsHeld());
    EXPECT_FALSE(officer.Local<PlayerTackle>().CanTackle());
    party.Step(1);
    EXPECT_TRUE(officer.Local<PlayerTackle>().CanTackle());
}

TEST_P(Tackling, InteractHeldFromTheCatchArrestsOnceTheBodyIsDownUnderTheSights) {
    StartMatch(party);
    // Places are taken again after the match has started, so the test does not rely on where the
    // start leaves the players.
    EnterLane(party, officer);
    EnterLane(party, smuggler, LaneDirection * 4.f);
    officer.Press(Actions::Tackle);
    // Waits on the host's state rather than for a fixed time, which leaves a joined officer still
    // unaware of the catch when Interact goes down.
    ASSERT_TRUE(party.StepUntil([&] { return IsHeld(); }, 1));
    officer.Release(Actions::Tackle);
    if (GetParam() == Officer::Joins) {
        ASSERT_FALSE(officer.View<Body>(smuggler).IsRagdollActive()) << "the catch is still on its way to them";
    }
    officer.Press(Actions::Interact);
    party.Step(0.5);
    LookAt(party, officer, ChestOf(officer, smuggler));
    // Interact stays down from the catch, 3.7 s in all, and is never pressed afresh once the body
    // is in view.
    party.Step(3.2);
    officer.Release(Actions::Interact);
    party.Settle();
    EXPECT_THAT(EventLog(party.Host()), Contains(HasSubstr(" and is jailed.")));
}

INSTANTIATE_TEST_SUITE_P(With, Tackling, testing::Values(Officer::Hosts, Officer::Joins));

TEST(Tackle, EachTravellerCostsALifeAndTheLastOneJail) {
    Party party({.delay = 0.05});
    Peer& officer = party.Guest();
    MakeOfficer(party, officer);
    StartMatch(party);
    const auto thumbsShown = [](Peer& peer) {
        return std::ranges::count_if(peer.Find<AgentUISingleton>().thumbsDownImages,
                                     [](const SceneObject* thumb) { return thumb->IsActive(); });
    };
    // Three rounds: with lives at 3 and 2 the traveller is held and 1 and then 2 thumbs show; with
    // lives at 1 the officer holds nobody, is jailed and sees 3.
    for (int lives = 3; lives > 0; --lives) {
        EnterLane(party, officer);
        party.Step(1);
        // Network::Spawn is given no world, so keep it right behind this use of the host's.
        party.Host().GetWorld();
        const Ref victim =
            Network::Spawn(TravellerTemplate(), {LaneStart + LaneDirection * 2.5f}).Get<NpcRagdollManager>();
        party.Settle();
        LookAt(party, officer, victim->chestTransform->Position());
        HoldFor(party, officer, Actions::Tackle, 1);

        EXPECT_TRUE(victim->IsRagdolled());
        EXPECT_EQ(officer.Local<PlayerTackle>().IsHoldingSomeoneSynced(), lives > 1);
        EXPECT_EQ(EventLog(officer).back().ends_with(" and is facing disciplinary action in jail."), lives == 1);
        party.Settle();
        // The thumbs are the officer's own, all of them for a moment at the last.
        EXPECT_EQ(thumbsShown(officer), lives > 1 ? 4 - lives : 3);
        EXPECT_EQ(thumbsShown(party.Host()), 0);
        if (lives > 1) {
            // Hips more than 1 m up on the officer's screen mean the traveller is carried, not
            // lying on the floor.
            EXPECT_GT(officer.Copy(*victim)->hipsTransform->Position().y, 1);
        }
    }
    EXPECT_LT(DistanceToTag(officer, "PrisonPoint"), 2);
    party.Step(3);
    EXPECT_EQ(thumbsShown(officer), 0);
}

TEST(Tackle, TheHostRefusesFalseClaimsAndFreesTheVictimOfAnOfficerWhoLeaves) {
    Party party({.guests = 2});
    Peer& host = party.Host();
    Peer& officer = party.Guest();
    Peer& smuggler = party.Guest(1);
    MakeOfficer(party, officer);
    EnterLane(party, host);
    EnterLane(party, smuggler, LaneDirection * 2.f);
    EnterLane(party, officer, LaneDirection * 40.f);
    // The sender issues the command through its own copy of the player `as`, always naming the
    // host as victim. The result is whether the host went down, so each refused claim leaves the
    // host standing for the next one.
    const auto claim = [&](Peer& sender, Peer& as, bool isGrab) {
        sender.View<PlayerTackle>(as).CmdTacklePlayer(&sender.View<Body>(host), {}, isGrab);
        party.Settle();
        return host.Local<Body>().IsRagdollActive();
    };
    EXPECT_FALSE(claim(smuggler, smuggler, false)) << "a smuggler";
    EXPECT_FALSE(claim(officer, officer, false)) << "too far";
    // Now 2 m from the host, the officer is in range, so the next two refusals cannot be put down
    // to distance.
    EnterLane(party, officer, LaneDirection * -2.f);
    EXPECT_FALSE(claim(smuggler, officer, false)) << "somebody else's player";
    EXPECT_FALSE(claim(officer, officer, true)) << "a grab of somebody standing";
    // A claim without a victim must not disturb the valid one sent right after it.
    officer.Local<PlayerTackle>().CmdTacklePlayer(nullptr, {}, false);
    // The only claim to succeed comes last, because it puts the host down. It shows that the
    // officer's place and role were good enough, and it sets up the hold that leaving must end.
    EXPECT_TRUE(claim(officer, officer, false));

    party.Leave(officer);
    party.Step(3);
    EXPECT_FALSE(host.Local<DogBiteEscape>().isBitten);
    EXPECT_FALSE(host.Local<Body>().IsRagdollActive());
}

} // namespace
} // namespace Roviraz
