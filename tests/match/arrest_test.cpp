/*
 * Plays arrests between two guests and the host: holding Interact on a knocked-down smuggler,
 * carrying the body to the booking desk, and requests that must be refused. The fixture makes the
 * officer before it starts the match, and KnockSmugglerDown then brings the officer within reach
 * of the body. Outcomes are read as distance to the prison point, the officer's arrest count and
 * whether the host still has the smuggler down.
 */
#include <gmock/gmock.h>

#include "content/levels/terminal_plan.hpp"
#include "content/templates/match_items.hpp"
#include "engine/render/outline.hpp"
#include "match/arrest_interactable.hpp"
#include "match/jail_interactable_fix.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "npc/networked_npc.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "support/play.hpp"

namespace Roviraz {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Two guests over a 200 ms link, the smuggler down in front of the officer for another two seconds.
class Arrest : public testing::Test {
protected:
    Party party{{.guests = 2, .delay = 0.1}};
    Peer& officer = party.Guest(0);
    Peer& smuggler = party.Guest(1);

    void SetUp() override {
        MakeOfficer(party, officer);
        StartMatch(party);
        PlaceAt(party, smuggler, QuietSpot);
    }
    void KnockSmugglerDown() {
        party.Host().View<PlayerRagdollManager>(smuggler).ServerBeginRagdoll({}, 4.5f);
        // The body gets two seconds to fall and settle before the officer approaches, because
        // ChestOf must find it where it lies.
        party.Step(2);
        Approach(party, officer, ChestOf(officer, smuggler), 1.3f);
    }
    // Asks the host's view, as the knock-down is started there.
    bool IsDown() { return party.Host().View<PlayerRagdollManager>(smuggler).IsRagdollActive(); }
};

TEST_F(Arrest, AThreeSecondHoldJailsAndReleasesWithANewLook) {
    GiveItem(party, officer, InterrogatorTemplate());
    const uint64_t look = smuggler.Local<NetworkedNpc>().skinSeed;
    // The outline is that of the host, the smuggler still at large, as the officer sees it. It
    // must light up only while the other one is in jail.
    EXPECT_FALSE(officer.View<PlayerModeManager>(party.Host()).smugglerOutline->IsEnabled());
    // The stash faces west, and the smuggler north.
    smuggler.Local<TovPlayerController>().Face(0);
    party.Step(0.5);
    KnockSmugglerDown();
    // Three seconds of holding, plus 0.2 s for the round trip and some margin. The knock-down
    // alone would end before that, so the hold has to keep the body down.
    HoldFor(party, officer, Actions::Interact, 3.4);
    party.Step(0.3);
    EXPECT_LT(DistanceToTag(smuggler, "PrisonPoint"), 1);
    EXPECT_THAT(EventLog(party.Host()), Contains(HasSubstr(" and is jailed.")));
    EXPECT_EQ(officer.Local<PlayerName>().smugglersArrested, 1);
    EXPECT_FALSE(officer.Local<PlayerInteractor>().IsHoldingItem());
    EXPECT_TRUE(officer.View<PlayerModeManager>(party.Host()).smugglerOutline->IsEnabled());

    party.Step(5.5);
    EXPECT_LT(DistanceToTag(smuggler, "BomberSpawn"), SpawnReach);
    // Checked on the smuggler's own peer and then in the officer's view, where a wider error is
    // allowed for the copy sent over the network.
    EXPECT_LT(TurnFromTag(smuggler, smuggler, "BomberSpawn"), 1);
    EXPECT_LT(TurnFromTag(officer, smuggler, "BomberSpawn"), 5);
    EXPECT_NE(smuggler.Local<NetworkedNpc>().skinSeed, look);
    EXPECT_FALSE(officer.View<PlayerModeManager>(party.Host()).smugglerOutline->IsEnabled());
}

TEST_F(Arrest, AGuestWhoseFramesAreSlowArrestsInThreeSecondsOfHoldingAndKeepsTheBodyDownMeanwhile) {
    // Longer than the engine lets one frame count, as a guest drawing at high detail on a slow machine has.
    constexpr float Frame = 0.8f;
    // Down for less than the round trip and the hold, which the reports must keep it down through.
    party.Host().View<PlayerRagdollManager>(smuggler).ServerBeginRagdoll({}, 5.5f);
    party.Step(2);
    Approach(party, officer, ChestOf(officer, smuggler), 1.3f);
    const auto& arrest = officer.View<ArrestInteractable>(smuggler);

    officer.Press(Actions::Interact);
    // The request's round trip takes the first frame or two; two more frames have been held after three.
    for (int frame = 0; frame < 3; ++frame) party.StepSlowFrame(officer, Frame);
    // With a hold time of 3 s this expects 1.6 / 3, about 0.53.
    EXPECT_NEAR(arrest.LocalArrestProgress(), 2 * Frame / arrest.arrestHoldTime, 0.15f) << "by the time held";
    party.StepSlowFrame(officer, Frame);
    EXPECT_TRUE(IsDown()) << "between one slow frame's report and the next";
    // Six frames in all; less two for the round trip, that is 4 * 0.8 = 3.2 s of holding, enough
    // for the three needed.
    for (int frame = 0; frame < 2; ++frame) party.StepSlowFrame(officer, Frame);
    officer.Release(Actions::Interact);
    party.Step(0.2);
    EXPECT_LT(DistanceToTag(smuggler, "PrisonPoint"), 1);
    EXPECT_EQ(officer.Local<PlayerName>().smugglersArrested, 1);
}

TEST_F(Arrest, LettingGoEarlyFreesTheSmugglerAndAMereTapStartsNothing) {
    KnockSmugglerDown();
    // Only a tap, which must leave no progress behind.
    HoldFor(party, officer, Actions::Interact);
    party.Step(0.2);
    EXPECT_EQ(officer.View<ArrestInteractable>(smuggler).LocalArrestProgress(), 0);

    LookAt(party, officer, ChestOf(officer, smuggler));
    officer.Press(Actions::Interact);
    // Short of the three seconds, but long enough for the 4.5 s knock-down to have run out, so
    // only the hold keeps the smuggler down.
    party.Step(2.6);
    EXPECT_TRUE(IsDown());
    officer.Release(Actions::Interact);
    party.Step(1);
    EXPECT_FALSE(IsDown());
    // Still near the place of the fall, so the smuggler got up there and was not jailed.
    EXPECT_LT(Distance(smuggler.Player().Position(), QuietSpot), 3);
}

TEST_F(Arrest, ABodyCarriedToTheBookingDeskIsJailedAtOnce) {
    const Vec3 desk = MainTerminalPlan().cell.jailFixture.position;
    PlaceAt(party, smuggler, desk + Vec3(2.5f, 0, 5));
    KnockSmugglerDown();
    // Block picks up the body, which the officer then carries along.
    HoldFor(party, officer, Actions::Block);
    LookAt(party, officer, desk + Axis::Up * 1.9f);
    officer.Hold(Actions::Move, {0, 1});
    // Walks until the desk is what Interact would act on, for 3 s at most; without it the next
    // press would prove nothing.
    ASSERT_TRUE(party.StepUntil(
        [&] { return dynamic_cast<JailInteractableFix*>(officer.Local<PlayerInteractor>().Hovered()); }, 3));
    officer.Release(Actions::Move);
    // A short press is enough here, in contrast to the three-second hold on the spot.
    HoldFor(party, officer, Actions::Interact);
    party.Step(1);
    EXPECT_LT(DistanceToTag(smuggler, "PrisonPoint"), 1);
    EXPECT_FALSE(IsDown());
    EXPECT_EQ(officer.Local<PlayerName>().smugglersArrested, 1);
}

TEST_F(Arrest, IsRefusedFromAfarAndFromASmuggler) {
    // Ten seconds, so the smuggler cannot get up unaided before the check.
    party.Host().View<PlayerRagdollManager>(smuggler).ServerBeginRagdoll({}, 10);
    // The host is also a smuggler and stands only 2 m away, so the refusal has to come from the
    // role and not from the distance.
    PlaceAt(party, party.Host(), QuietSpot + Axis::Back * 2.f);
    // Sent directly, without aiming or holding a key, so the receiving side alone has to turn both
    // down.
    for (Peer* sender : {&officer, &party.Host()}) sender->View<ArrestInteractable>(smuggler).CmdArrest({}, false);
    party.Settle();
    EXPECT_TRUE(IsDown());
}

} // namespace
} // namespace Roviraz
