/*
 * Plays whole matches with a host and simulated guests, from choosing sides in the lobby through
 * boarding, lockdown and the finale to the payout and the way back. Tests act through held keys,
 * placement and a few direct server calls, then step the party so that the effects reach the other
 * machines. Expectations are read from a particular peer's own world, because host and guest can
 * differ until the messages arrive. Helpers such as MakeOfficer and StartMatch set the sides
 * before the match begins.
 */
#include <gmock/gmock.h>

#include "content/levels/terminal_plan.hpp"
#include "content/templates/contraband_items.hpp"
#include "content/templates/match_items.hpp"
#include "contraband/butt_storage.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/widgets/text.hpp"
#include "facilities/break_room_controls_interactable.hpp"
#include "facilities/break_room_door.hpp"
#include "match/lockdown_button_interactable.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "match/win_teleporter.hpp"
#include "match/win_teleporter_handler.hpp"
#include "npc/networked_npc.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player.hpp"
#include "support/play.hpp"
#include "support/temporary_folder.hpp"
#include "ui/tab_menu.hpp"

namespace Roviraz {
namespace {

using testing::Contains;
using testing::HasSubstr;

const TerminalPlan& Plan() {
    return MainTerminalPlan();
}
std::string NameOf(Peer& peer) {
    return peer.Local<PlayerName>().playerName;
}

/// Whether the match clock is on the screen and reads `shown`; the flight boards' wall-clock times would also match
/// a search of every text.
bool ClockReads(Peer& peer, std::string_view shown) {
    const Text* clock = peer.Find<GameManager>().matchTimerText;
    // The order matters: the timer text may be null, and a text that is disabled or sits under an
    // inactive parent is not on the screen even if its string matches.
    return clock && clock->IsEnabled() && clock->Object().IsActiveInHierarchy() && clock->text == shown;
}

/// Walks from in front of the gate's door toward the plane.
void WalkToThePlane(Party& party, Peer& peer) {
    Approach(party, peer, Plan().gate.door.pose.position + Axis::Up * 1.6f, 2);
    peer.Hold(Actions::Move, {0, 1});
    // The walk ends once the player leaves the range of 0 to 60 in z, or after two seconds if the
    // gate holds them back. Either end is acceptable here, so the result is dropped and callers
    // check what followed.
    std::ignore = party.StepUntil([&] { return peer.Player().Position().z < 0 || peer.Player().Position().z > 60; }, 2);
    peer.Release(Actions::Move);
    party.Settle();
}

TEST(Lobby, TheZonesChooseSidesAndOnlyTheHostsPressAtTheKioskStartsTheMatch) {
    Party party({.delay = 0.05});
    Peer &host = party.Host(), &guest = party.Guest();
    party.Step(1.1);
    EXPECT_FALSE(ClockReads(guest, "0:00"));
    PlaceAt(party, guest, Flat(Plan().lobby.copZone.Center()));
    party.Settle();
    for (Peer& peer : party.Everyone())
        EXPECT_THAT(EventLog(peer), Contains(NameOf(guest) + " switched to The TSA Agents."));

    const Vec3 screen = Plan().lobby.kiosk.position + Axis::Up * 1.5f;
    Approach(party, guest, screen);
    HoldFor(party, guest, Actions::Interact);
    EXPECT_TRUE(Shows(guest, "You're Not The Host!"));
    // Sends the request without the kiosk, so the host itself must turn it down and not just the
    // guest's screen.
    guest.Find<GameManager>().CmdRequestStartGame();
    // Clears the place in front of the kiosk for the host's turn.
    PlaceAt(party, guest, Plan().lobby.startPositions[0].position);
    EXPECT_FALSE(host.Find<GameManager>().gameStarted);

    Approach(party, host, screen);
    HoldFor(party, host, Actions::Interact);
    party.Step(0.4);
    EXPECT_LT(DistanceToTag(guest, "CopSpawn"), 1);
    EXPECT_LT(DistanceToTag(host, "BomberSpawn"), 1);
    EXPECT_TRUE(ClockReads(guest, "5:00") && ShowsRunOf(guest, '-', 20));
}

TEST(Lobby, EveryMeterCountsTheSmugglersTheMomentSomebodyComesGoesOrChangesSides) {
    Party party({.guests = 0, .delay = 0.05});
    party.Step(1.1);
    // The length of the meter follows the number of smugglers: 20 stars for one, 35 for two and 50
    // for three. It must read the same on every machine.
    const auto meterReads = [&](int stars) {
        return std::ranges::all_of(party.Everyone(), [&](Peer& peer) { return ShowsRunOf(peer, '-', stars); });
    };
    EXPECT_TRUE(meterReads(20));
    Peer& guest = party.Join();
    party.Settle();
    EXPECT_TRUE(meterReads(35));
    Peer& late = party.Join();
    party.Settle();
    EXPECT_TRUE(meterReads(50));
    // Changing sides takes one smuggler away without anybody leaving, so 50 falls to 35.
    MakeOfficer(party, guest);
    EXPECT_TRUE(meterReads(35));
    party.Leave(late);
    party.Step(0.3);
    EXPECT_TRUE(meterReads(20));
}

TEST(Match, EachSideStartsSpreadOverItsSpawnSoNobodyStandsInATeammatesFace) {
    Party party({.guests = 4});
    // Three of the five players become officers, which leaves the host and the last guest as
    // smugglers, so both spawns hold more than one player.
    MakeOfficer(party, party.Guest(0));
    MakeOfficer(party, party.Guest(1));
    MakeOfficer(party, party.Guest(2));
    StartMatch(party);
    for (Peer& peer : party.Everyone()) {
        const bool isOfficer = peer.Local<PlayerModeManager>().isAgent;
        EXPECT_LT(DistanceToTag(peer, isOfficer ? "CopSpawn" : "BomberSpawn"), SpawnReach);
        for (Peer& other : party.Everyone())
            if (&other != &peer) {
                EXPECT_GT(Length(Flat(other.Player().Position() - peer.Player().Position())), 1.5f);
            }
    }
}

TEST(Match, TheStartClosesAScoreboardLeftOpenInTheLobby) {
    Party party;
    Peer& guest = party.Guest();
    guest.Tap(Actions::Scoreboard);
    party.Step(0.2);
    ASSERT_TRUE(guest.Find<TabMenu>().IsOpen());
    StartMatch(party);
    EXPECT_FALSE(guest.Find<TabMenu>().IsOpen());
    // The same key must open the board again, which shows that the start closed it without leaving
    // it stuck.
    guest.Tap(Actions::Scoreboard);
    party.Step(0.2);
    EXPECT_TRUE(guest.Find<TabMenu>().IsOpen());
}

TEST(Match, PlayersBackInTheLobbyStandSideBySideAndNeverInLine) {
    Party party({.guests = 5});
    MakeOfficer(party, party.Guest(0));
    // Set before the start so that the match runs out in seconds instead of its usual five
    // minutes.
    party.Host().Find<GameManager>().matchLengthSeconds = 10;
    StartMatch(party);
    ASSERT_TRUE(party.StepUntil([&] { return !party.Host().Find<GameManager>().gameStarted; }, 30));
    party.Step(8);
    for (Peer& peer : party.Everyone()) {
        ASSERT_TRUE(IsInLobby(peer));
        for (Peer& other : party.Everyone()) {
            if (&other == &peer) continue;
            const Vec3 apart = Flat(other.Player().Position() - peer.Player().Position());
            EXPECT_GT(Length(apart), 1.5f);
            // Distance alone would let two players stand one behind the other, so every pair must
            // also differ along x, the direction in which the row spreads.
            EXPECT_GT(std::abs(apart.x), 0.5f) << "one stands behind another";
        }
    }
}

TEST(Match, WithNoScoreTheGateOpensOnceTheOfficersWinAndAllCanPlayAgain) {
    Party party({.frameSeconds = 0.05f});
    Peer &smuggler = party.Host(), &officer = party.Guest();
    MakeOfficer(party, officer);
    StartMatch(party);
    const auto& match = officer.Find<GameManager>();

    // The window opens with 120 of the 300 seconds left, that is 180 seconds in, so a limit of 200
    // leaves some slack.
    ASSERT_TRUE(party.StepUntil([&] { return match.isBoardingWindow.Get(); }, 200));
    EXPECT_NEAR(match.syncedTimerRemaining, 120, 0.5);
    EXPECT_FALSE(match.disableDuringBoardingObject->IsActive());
    // The officer waits inside the scoring box so that the closing of the window, 20 seconds later
    // at 100 left, has somebody to send back to the spawn.
    PlaceAt(party, officer, Flat(Plan().gate.scoringBox.Center()));
    ASSERT_TRUE(party.StepUntil([&] { return !match.isBoardingWindow; }, 25));
    EXPECT_NEAR(match.syncedTimerRemaining, 100, 0.5);
    party.Step(1);
    EXPECT_FALSE(Shows(officer, "Boarding in")) << "the next window would open after the match";
    EXPECT_LT(DistanceToTag(officer, "CopSpawn"), 1);

    ASSERT_TRUE(party.StepUntil([&] { return match.syncedTimerRemaining == 0; }, 110));
    party.Step(1);
    EXPECT_THAT(EventLog(smuggler), Contains("The TSA Agents Win!!!"));
    EXPECT_EQ(officer.Local<PlayerName>().Money(), 150);
    EXPECT_EQ(smuggler.Local<PlayerName>().Money(), 25);
    party.Step(6);
    EXPECT_TRUE(IsInLobby(officer) && IsInLobby(smuggler) && !match.gameStarted);

    StartMatch(party);
    EXPECT_LT(DistanceToTag(smuggler, "BomberSpawn"), 1);
    // The second match must start from a full clock of 300 seconds and not from the zero that the
    // first one ended on.
    EXPECT_GT(match.syncedTimerRemaining, 298);
}

TEST(Match, AWinningBoardingPlaysTheFinaleAndItsPayoutSurvivesARestart) {
    // Declared before the party, so the folder outlives the worlds that keep their preferences in
    // it.
    const TemporaryFolder device;
    const auto openDevice = [&](World& world, int index) {
        // Every guest opens the same folder while the host, index 0, does not. A guest who joins
        // later therefore finds what an earlier one saved.
        if (index > 0) world.Service<Preferences>().Open(device.path);
    };
    Party party({.delay = 0.1, .prepare = openDevice});
    Peer &officer = party.Host(), &smuggler = party.Guest();
    MakeOfficer(party, officer);
    StartMatch(party);
    // Twenty stars fill the meter of a lone smuggler, so this one item is enough to win.
    GiveItem(party, smuggler, RubberDuckTemplate()).itemContrabandStars = 20;
    // Claims to be in the trigger before boarding has begun, then really walks there. Neither may
    // score, so the contraband stays at 0 until the window opens.
    smuggler.Find<WinTeleporter>().CmdHeyServerImInTheTrigger(&smuggler.Local<TovPlayer>());
    WalkToThePlane(party, smuggler);
    EXPECT_EQ(officer.Find<GameManager>().currentContraband, 0);

    officer.Find<GameManager>().ServerBeginBoarding();
    WalkToThePlane(party, smuggler);
    // The blasts fall at random along the cabin, and one soon comes near enough.
    EXPECT_TRUE(party.StepUntil([&] { return officer.Local<PlayerRagdollManager>().IsRagdollActive(); }, 4));
    EXPECT_THAT(EventLog(officer), Contains(HasSubstr("a rubber duck")));
    EXPECT_LT(Distance(smuggler.Player().Position(), Plan().cabin.winnersPoint.position), 1);
    EXPECT_TRUE(officer.Local<PlayerRagdollManager>().IsRagdollActive());
    party.Step(1.5);
    for (Peer& peer : party.Everyone()) {
        const auto& finale = peer.Find<WinTeleporterHandler>();
        EXPECT_TRUE(finale.musicSource->IsPlaying() && finale.musicSource->clip == finale.victoryMusic);
        EXPECT_FLOAT_EQ(finale.musicSource->volume, 0.8f) << "faded in";
    }
    for (Peer& peer : party.Everyone()) EXPECT_FALSE(Shows(peer, "Boarding")) << "the window closed with the match";
    // A false result is wanted: the condition is watched for the whole 3.5 seconds and must never
    // come true.
    EXPECT_FALSE(party.StepUntil([&] { return smuggler.Local<PlayerRagdollManager>().IsRagdollActive(); }, 3.5))
        << "the winners watch from out of reach";
    party.Step(3);
    EXPECT_TRUE(IsInLobby(officer) && IsInLobby(smuggler));

    // Leaving and joining stands for a restart. The new peer starts with a fresh world, and its
    // 200 and its one win have to come back from the shared folder.
    party.Leave(smuggler);
    Peer& back = party.Join();
    party.Settle();
    EXPECT_EQ(back.Local<PlayerName>().Money(), 200);
    EXPECT_EQ(back.Local<PlayerName>().LifetimeWins(), 1);
}

TEST(Match, ALoserWhoIsBlownUpInTheLastMomentStillGetsBackToTheLobby) {
    // Runs with a short and a long delay, since the order in which the blast and the return reach
    // the guest may depend on it.
    for (const double delay : {0.02, 0.15}) {
        Party party({.delay = delay});
        MakeOfficer(party, party.Host());
        StartMatch(party);
        // Jumps to the end with the officers as winners, which makes the guest, the only smuggler,
        // the loser.
        party.Host().Find<GameManager>().ServerTimeWarpEndGameCopsWin();
        party.Step(10);
        EXPECT_TRUE(IsInLobby(party.Guest()));
        EXPECT_FALSE(party.Guest().Local<PlayerRagdollManager>().IsRagdollActive());
    }
}

TEST(Match, AGuestWhoseWaitEndsFirstDoesNotCutTheHostsFinaleShort) {
    Party party({.delay = 0.05});
    Peer &host = party.Host(), &guest = party.Guest();
    MakeOfficer(party, host);
    StartMatch(party);
    auto& match = host.Find<GameManager>();
    match.ServerTimeWarpEndGameCopsWin();
    // A host under load loses game time in every frame longer than the longest that its clock counts.
    const auto slowHost = [&](float scale) {
        // Time is set for whichever world is current, so the host's world must be in scope or
        // another clock would be slowed.
        const World::Scope scope(host.GetWorld());
        Time::SetScale(scale);
    };
    // At 0.3, eight seconds of stepping give the host only about 2.4 seconds of game time, so the
    // guest is back in the lobby while the host's finale still runs.
    slowHost(0.3f);
    ASSERT_TRUE(party.StepUntil([&] { return IsInLobby(guest); }, 8));
    party.Settle();
    EXPECT_TRUE(match.gameStarted) << "the guest's request waits for the end of the host's own finale";
    EXPECT_FALSE(IsInLobby(host));
    // With the clock at full speed again the host ends its own finale, and only then may the match
    // stop.
    slowHost(1);
    EXPECT_TRUE(party.StepUntil([&] { return !match.gameStarted; }, 5));
    EXPECT_TRUE(IsInLobby(host));
}

TEST(Match, AWinnerWhoStoodAmongTheFinalesBlastsIsNotFlooredWhereTheHostLastSawThem) {
    struct Case {
        bool guestWins;
        /// Each way, in seconds.
        double delay;
        /// The blasts of what is left of the finale once the winner has come.
        int fewestBooms;
    };
    // The officers win in each case, so the officer is the winner under test. The required number
    // of blasts falls from 30 to 10 as the delay grows, because a winner who arrives later leaves
    // less of the finale to count.
    for (const Case& with : {Case{false, 0.1, 30}, Case{true, 0.1, 25}, Case{true, 0.8, 10}}) {
        Party party({.delay = with.delay});
        Peer& officer = with.guestWins ? party.Guest() : party.Host();
        MakeOfficer(party, officer);
        StartMatch(party);
        const TerminalPlan::Cabin& cabin = PlanOf(officer.GetWorld()).cabin;
        // Puts the future winner where the losers are sent, so that the host's last known position
        // for them lies among the blasts.
        PlaceAt(party, officer, Flat(cabin.losersPoint.position));
        party.Settle();
        party.Host().Find<GameManager>().ServerTimeWarpEndGameCopsWin();
        const std::string who = fmt::format("{} over {} s", with.guestWins ? "a guest" : "the host", with.delay);
        // Besides watching for a fall, this steps through the 5.5 seconds whose blasts are counted
        // below, so it has to come first.
        EXPECT_FALSE(party.StepUntil([&] { return officer.Local<PlayerRagdollManager>().IsRagdollActive(); }, 5.5))
            << who;
        // Only the host's log is searched, so a blast that several machines log is not counted
        // more than once.
        const auto booms = std::ranges::count_if(
            party.Host().log, [](const Peer::LogLine& line) { return line.text.find("BOOM at") != std::string::npos; });
        EXPECT_GT(booms, with.fewestBooms) << who << ": the finale still runs its length";
    }
}

TEST(Match, WhatABodyHidesDoesNotOutlastTheMatch) {
    Party party;
    Peer& smuggler = party.Guest();
    MakeOfficer(party, party.Host());
    StartMatch(party);
    // The item is added to the host's copy of the smuggler's body. The guest reads 5 stars from
    // its own copy only after the change has been sent.
    auto& body = party.Host().View<ButtStorage>(smuggler);
    body.storedItems.Add({{ContrabandTemplate("Crown Jewels").assetId, 5}});
    party.Settle();
    EXPECT_EQ(smuggler.Local<ButtStorage>().GetStoredStars(), 5);

    party.Host().Find<GameManager>().ServerTimeWarpEndGameCopsWin();
    party.Step(8);
    ASSERT_TRUE(IsInLobby(smuggler));
    // Looks at the smuggler's body from every machine, since a copy that kept its stars would
    // carry them into the next match.
    for (Peer& peer : party.Everyone()) EXPECT_EQ(peer.View<ButtStorage>(smuggler).GetStoredStars(), 0);
}

TEST(Match, ThePayoutFollowsSidesAndShares) {
    struct Case {
        GameManager::EndReason reason;
        int officers;
        // One entry per player, officers first: deeds are arrests for an officer and stars for a
        // smuggler, and pay is the money expected.
        std::array<int, 4> deeds, pay;
    };
    for (const Case& game : {Case{GameManager::EndReason::ContrabandFull, 2, {1, 1, 10, 10}, {47, 47, 165, 165}},
                             Case{GameManager::EndReason::TimeUp, 3, {1, 0, 0, 5}, {170, 120, 120, 70}}}) {
        Party party({.guests = 3});
        const auto players = party.Host().FindAll<PlayerName>();
        for (int i = 0; i < 4; ++i) {
            // The side is set before the credit, so players with an index below the number of
            // officers are paid for arrests and the rest for stars.
            players[i]->Object().Get<PlayerModeManager>()->ServerSetIsAgent(i < game.officers);
            i < game.officers ? players[i]->ServerCreditWithArrests(game.deeds[i])
                              : players[i]->ServerCreditWithStars(game.deeds[i]);
        }
        PlayerName::ServerDispenseMoney(game.reason, game.officers, 4 - game.officers);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(players[i]->Money(), game.pay[i]);
    }
}

TEST(Match, AClientGetsNoMoreThanTheHostCredited) {
    // The editor setting is on in every world, so the guest's developer command is not refused
    // merely because that setting is off.
    Party party({.prepare = [](World& world, int) { world.Service<Settings>().editor = true; }});
    auto& own = party.Guest().Local<PlayerName>();
    own.CmdSetMoney(999);
    own.CmdSetLifetimeWins(999);
    own.CmdAddStarsSmuggled(5);
    own.CmdDevCreditAllPlayers(100);
    own.CmdSetPlayerName("<b>" + std::string(100, 'x'), 0);
    party.Settle();
    EXPECT_EQ(own.Money() + own.LifetimeWins() + own.starsSmuggled, 0);
    // The name sent has 103 characters, the tag of 3 and 100 letters, and is cut to 32.
    EXPECT_EQ(own.playerName->size(), 32u);

    // Two credits of two billion make four billion, more than an int can hold. The money must stop
    // at the largest int instead of wrapping round to a negative number.
    for (int credit = 0; credit < 2; ++credit) party.Host().Local<PlayerName>().CmdDevCreditAllPlayers(2'000'000'000);
    MakeOfficer(party, party.Guest());
    EXPECT_EQ(own.Money(), std::numeric_limits<int>::max());
    EXPECT_THAT(EventLog(party.Host()), Contains(testing::StartsWith("<b>xxx")));
}

TEST(Lockdown, StopsBothClocksAndAJoinerSeesTheSameMatch) {
    Party party;
    Peer& officer = party.Guest();
    MakeOfficer(party, officer);
    StartMatch(party);
    auto& match = party.Host().Find<GameManager>();
    match.ServerAddToContrabandBar(6);
    const Vec3 button = Plan().post.lockdownButton.position + Axis::Up * 0.2f;
    // The host is still a smuggler, so holding the button must start nothing.
    Approach(party, party.Host(), button, -1.5f);
    HoldFor(party, party.Host(), Actions::Interact);
    party.Host().GetWorld();
    EXPECT_FALSE(LockdownButtonInteractable::IsAnyLockdownActive());
    // Moves the host out of the way before the officer takes the same place.
    PlaceAt(party, party.Host(), QuietSpot);

    Approach(party, officer, button, -1.5f);
    HoldFor(party, officer, Actions::Interact);
    // Both clocks are read once the lockdown is on. They are compared exactly ten seconds later,
    // because a stopped clock must not drift at all.
    const float clock = match.syncedTimerRemaining, countdown = match.syncedBoardingCountdownRemaining;
    Peer& joiner = party.Join();
    party.Step(10);
    for (Peer& peer : party.Everyone()) {
        const auto& seen = peer.Find<GameManager>();
        EXPECT_EQ(seen.syncedTimerRemaining, clock);
        EXPECT_EQ(seen.syncedBoardingCountdownRemaining, countdown);
        EXPECT_EQ(seen.currentContraband, 6);
        EXPECT_TRUE(peer.View<PlayerModeManager>(officer).agentVisuals->IsActive());
        EXPECT_TRUE(peer.Find<LockdownButtonInteractable>().lockdownSirenSfx->IsPlaying());
        // A height of 0 for the moving part means that the door is down on this machine, the
        // latecomer's included.
        EXPECT_EQ(peer.Find<LockdownButtonInteractable>().door->movingPart->LocalPosition().y, 0);
    }
    // One against one: a latecomer joins the officers.
    EXPECT_LT(DistanceToTag(joiner, "CopSpawn"), SpawnReach);

    // The lockdown ends by itself during these seconds, and the match clock has to run on from
    // where it stopped.
    party.Step(11);
    EXPECT_THAT(EventLog(joiner), Contains("LOCKDOWN TERMINATED. ALL IS SAFE."));
    EXPECT_LT(match.syncedTimerRemaining, clock);
}

TEST(Match, AJoinerInTheBoardingWindowSeesTheGateOpenAndEverybodyAsTheOthersDo) {
    Party party({.guests = 2, .delay = 0.05});
    Peer &officer = party.Guest(0), &leaver = party.Guest(1);
    MakeOfficer(party, officer);
    StartMatch(party);
    auto& match = party.Host().Find<GameManager>();
    match.ServerAddToContrabandBar(4);
    match.ServerBeginBoarding();
    party.Settle();
    // One player leaves before another joins, so the joiner must be told of the players who are
    // there now and of the state they are in.
    party.Leave(leaver);
    Peer& joiner = party.Join();
    party.Settle();
    for (Peer& peer : party.Everyone()) {
        const auto& seen = peer.Find<GameManager>();
        EXPECT_TRUE(seen.isBoardingWindow.Get());
        EXPECT_FALSE(seen.disableDuringBoardingObject->IsActive());
        EXPECT_TRUE(seen.enableDuringBoardingObject->IsActive());
        EXPECT_NEAR(seen.syncedTimerRemaining, match.syncedTimerRemaining, 1);
        const std::string meter = "****" + std::string(match.WinContraband() - 4, '-');
        // The second search fixes the length. With 20 to win the meter has 16 dashes, and one with
        // 17 would contain the same text, so the longer string must be absent.
        EXPECT_TRUE(Shows(peer, meter) && !Shows(peer, meter + "-"));
        for (Peer& whose : party.Everyone()) {
            // The host's copy is the reference against which every machine's view of every player
            // is compared.
            EXPECT_EQ(peer.View<PlayerModeManager>(whose).isAgent, party.Host().View<PlayerModeManager>(whose).isAgent);
            EXPECT_EQ(peer.View<NetworkedNpc>(whose).skinSeed, party.Host().View<NetworkedNpc>(whose).skinSeed);
        }
    }
    ASSERT_TRUE(party.StepUntil([&] { return !match.isBoardingWindow; }, 25));
    party.Settle();
    EXPECT_TRUE(joiner.Find<GameManager>().disableDuringBoardingObject->IsActive());
}

TEST(Fixtures, TheBreakRoomOpensOnlyForOfficersAndTheMirrorServesOnlySmugglers) {
    Party party;
    Peer &smuggler = party.Host(), &officer = party.Guest();
    MakeOfficer(party, officer);
    // Stands in front of the fixture, looks at it and holds the key, then leaves for a quiet place
    // so that the next player finds the spot free.
    const auto use = [&](Peer& peer, const Pose& fixture) {
        PlaceAt(party, peer, Flat(fixture.position + fixture.rotation * Axis::Forward * 1.5f));
        LookAt(party, peer, Flat(fixture.position) + Axis::Up * 1.4f);
        HoldFor(party, peer, Actions::Interact);
        PlaceAt(party, peer, QuietSpot);
    };
    const BreakRoomDoor& door = *officer.Find<BreakRoomControlsInteractable>().door;
    // The smuggler must go first: the door is still shut when their attempt is checked, whereas
    // after the officer it would be open whoever had pressed.
    for (Peer* peer : {&smuggler, &officer}) {
        const uint64_t look = peer->Local<NetworkedNpc>().skinSeed;
        use(*peer, Plan().lobby.mirror);
        EXPECT_EQ(peer->Local<NetworkedNpc>().skinSeed != look, peer == &smuggler);
        use(*peer, Plan().breakRoom.outsideControl);
        EXPECT_EQ(door.IsOpen(), peer == &officer);
    }
    // Nobody touches the controls in these three seconds, so the door has to close by itself.
    party.Step(3);
    EXPECT_FALSE(door.IsOpen());
}

TEST(Match, SomeoneWhoJoinsDuringTheFinaleEndsUpInTheLobby) {
    // Joins at three different points of the finale, so the joiner may arrive early in it or close
    // to the return to the lobby.
    for (const double joinsAfter : {1.0, 3.6, 4.6}) {
        Party party({.guests = 0, .delay = 0.05});
        StartMatch(party);
        party.Host().Find<GameManager>().ServerEndGameNoWinners();
        party.Step(joinsAfter);
        Peer& joiner = party.Join();
        party.Step(7);
        EXPECT_TRUE(IsInLobby(joiner)) << joinsAfter;
    }
}

TEST(Match, OfficersAreTurnedBackAtTheStashAndAFallOutOfTheWorldEndsAtTheSpawn) {
    Party party;
    MakeOfficer(party, party.Guest());
    StartMatch(party);
    // The first place is forbidden to officers, and the second lies 30 below the origin, where
    // there is nothing to stand on. Both must lead back to the spawn within half a second.
    for (const Vec3& place : {Flat(Plan().stash.room.Center()), Vec3(0, -30, 0)}) {
        PlaceAt(party, party.Guest(), place);
        party.Step(0.5);
        EXPECT_LT(DistanceToTag(party.Guest(), "CopSpawn"), 1);
    }
}

} // namespace
} // namespace Roviraz
