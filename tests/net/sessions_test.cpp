/*
 * Runs several copies of the game on one simulated network and takes them through hosting,
 * browsing, joining, leaving, losing a connection and replaying. The tests press the menu's
 * buttons and type codes as a player would, then step all machines until a condition holds or time
 * runs out. Most checks rest on whether a machine is in the menu or playing, on its player count
 * and on its log. Static calls refer to the current world, which GetWorld selects.
 */
#include <gmock/gmock.h>

#include "engine/input/input.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/text.hpp"
#include "match/game_manager.hpp"
#include "match/player_name.hpp"
#include "net/developer/networked_dev_map_switch.hpp"
#include "net/developer/networking_dev_menu.hpp"
#include "net/lobbies/steam_join_friends_through_overlay.hpp"
#include "net/menu/join_button_prefab.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "net/version_authenticator.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/lobby/steam_networking_sockets.hpp"
#include "player/spectator.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/network_client.hpp"
#include "replication/network_manager.hpp"
#include "support/interface.hpp"
#include "support/machines.hpp"
#include "support/temporary_folder.hpp"

namespace Roviraz {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Joins the test fixture with the set of machines, so each test starts with a network and machines
// of its own and can call their helpers directly.
struct Sessions : testing::Test, Machines {
    Machine& LaunchHost(Settings settings = {}, std::string_view mode = "Public") {
        Machine& host = Launch(std::move(settings));
        Host(host, mode);
        return host;
    }

    /// The rows of the browser, as "name: players", with a "!" before those that cannot be clicked.
    std::vector<std::string> Browse(Machine& machine) {
        // The log is emptied first, so that the wait below ends on this search and not on a line
        // from an earlier one.
        machine.log.clear();
        Press(machine, "Find a game");
        EXPECT_TRUE(StepUntil([&] { return machine.Logged("lobbies"); }));
        std::vector<std::string> rows;
        for (const JoinButtonPrefab* row : machine.GetWorld().FindAll<JoinButtonPrefab>()) {
            const bool joinable = row->Object().Get<Button>()->interactable;
            // The join control has to show exactly when the row can be clicked.
            EXPECT_EQ(row->joinControl->IsActive(), joinable) << row->LobbyName();
            rows.push_back(fmt::format("{}{}: {}", joinable ? "" : "!", row->LobbyName(), row->PlayerCount()));
        }
        return rows;
    }

    bool GetsIn(Machine& guest) {
        return StepUntil([&] { return guest.IsPlaying(); });
    }
    bool GetsBackToTheMenu(Machine& machine) {
        // The wait for leaving the menu must come first. A machine that is still in the menu would
        // otherwise pass at once, before anything had happened to it.
        return StepUntil([&] { return !machine.IsInMenu(); }) && StepUntil([&] { return machine.IsInMenu(); });
    }
    bool Join(Machine& guest, Machine& host) {
        TypeCode(guest, std::to_string(host.JoinCode()));
        return GetsIn(guest);
    }
};

TEST_F(Sessions, TheMenuStandsOverAMatchThatNobodyCanJoinAndThatStartsOverWhenItEnds) {
    Machine& machine = Launch();
    Step(1);
    EXPECT_FALSE(machine.GetWorld().Find<TovPlayerController>()->blocker.CanTakeInput());
    // The match behind the menu runs without a listening port, so there is nothing to connect to.
    EXPECT_EQ(network->OpenPorts(), 0u);
    // Ending that match takes the machine out of the menu state and back into it, which is the
    // round trip the next line waits for.
    machine.GetWorld().Find<GameManager>()->ServerEndGameNoWinners();
    EXPECT_TRUE(GetsBackToTheMenu(machine));
}

TEST_F(Sessions, APublicLobbyIsOneClickAwayAndAPrivateOneNeedsItsCode) {
    Machine& ann = LaunchHost({.personaName = "Ann"});
    Machine& hidden = LaunchHost({.personaName = "Bob"}, "Private");
    Machine& guest = Launch();
    // The match is exact, so Bob's private lobby must be missing from the list.
    EXPECT_THAT(Browse(guest), ElementsAre("Ann's Roviraz: 1"));
    Press(guest, "Ann's Roviraz");
    ASSERT_TRUE(GetsIn(guest));
    EXPECT_EQ(ann.PlayerCount(), 2);
    EXPECT_TRUE(guest.GetWorld().Find<TovPlayerController>()->blocker.CanTakeInput());

    Disconnect(guest);
    const std::string code = std::to_string(hidden.JoinCode());
    // The code is put on the clipboard inside other words and split by a hyphen after its sixth
    // digit. Pressing Join has to pick the digits out of that text.
    guest.GetWorld().Service<Input>().SetClipboard("Join me: " + code.substr(0, 6) + "-" + code.substr(6));
    Press(guest, "Join");
    ASSERT_TRUE(GetsIn(guest));
    // Ann is back to one player, so leaving her lobby was noticed there before the guest turned up
    // at Bob's.
    EXPECT_EQ(ann.PlayerCount(), 1);
    EXPECT_EQ(hidden.PlayerCount(), 2);
}

TEST_F(Sessions, ACodeThatLeadsNowhereIsLoggedAndEndsNoSession) {
    Machine& machine = Launch();
    // Letters, space and hyphen are dropped, which leaves 123456, as the log line shows.
    TypeCode(machine, "abc 123-456");
    EXPECT_TRUE(StepUntil([&] { return machine.Logged("Could not join lobby 123456") && machine.IsInMenu(); }));

    Host(machine);
    machine.log.clear();
    // Raises the event for an accepted Steam invitation directly, while this machine is hosting.
    machine.GetWorld().Service<SteamClient>().gameLobbyJoinRequested({.lobby = 42});
    Step(5);
    EXPECT_TRUE(machine.Logged("Could not join lobby 42"));
    // A join code that is still set means the failed invitation did not cost the host its own
    // lobby.
    EXPECT_NE(machine.JoinCode(), 0u);
}

TEST_F(Sessions, TheCommandLineJoinsTheFirstLobbyThatItNames) {
    const auto askedFor = [](std::vector<std::string> words) {
        return SteamJoinFriendsThroughOverlay::LobbyAskedFor(words);
    };
    // The upper-case option counts, and its 0 is taken as the answer; were it passed over, the
    // result would be 123.
    EXPECT_EQ(askedFor({"+CONNECT_LOBBY", "0", "+connect_lobby", "123"}), 0u);
    // A value that is no number does not count, so the search goes on to the next option and finds
    // 123.
    EXPECT_EQ(askedFor({"+connect_lobby", "x", "+connect_lobby", "123"}), 123u);
    // An option with nothing after it must not read past the end of the words.
    EXPECT_EQ(askedFor({"+connect_lobby"}), 0u);
    Machine& host = LaunchHost({}, "Friends only");
    EXPECT_TRUE(GetsIn(Launch({.arguments = {"+connect_lobby", std::to_string(host.JoinCode())}})));
}

TEST_F(Sessions, WithoutTheLobbyServiceTheCodeIsAPortAndOneInUseEndsInTheMenu) {
    Machine& host = LaunchHost({.noSteam = true, .port = 8000});
    Machine& guest = Launch({.noSteam = true});
    TypeCode(guest, "8000");
    ASSERT_TRUE(GetsIn(guest));
    EXPECT_EQ(host.PlayerCount(), 2);

    Disconnect(guest);
    // The first host still holds port 8000, so the attempt to listen on it fails and the guest
    // falls back to the menu.
    Press(guest, "Host a game");
    Press(guest, "Public");
    EXPECT_TRUE(GetsBackToTheMenu(guest));
    EXPECT_TRUE(guest.Logged("Cannot listen on UDP port 8000: Address already in use"));
}

TEST_F(Sessions, AnotherVersionIsMarkedInTheBrowserAndTurnedAwayByTheHost) {
    // The name carries markup, so the browser has to escape it: the opening bracket arrives as
    // <lt>, and the row's own colour tag stays intact.
    Machine& host = LaunchHost({.version = "1.0", .personaName = "<b>Ann"});
    LaunchHost({.version = "v2", .personaName = "Bob"});
    Machine& browser = Launch({.version = "1.1"});
    // The two rows may come in either order. Seen from version 1.1, the lobby of 1.0 is called
    // wrong and the one of v2 future, and neither can be clicked.
    EXPECT_THAT(Browse(browser), UnorderedElementsAre("!<color=\"red\"><lt>b>Ann's Roviraz (Wrong version)</color>: 1",
                                                      "!<color=\"red\">Bob's Roviraz (Future version)</color>: 1"));
    Quit(browser);

    Machine& guest = Launch({.version = "1.1"});
    TypeCode(guest, std::to_string(host.JoinCode()));
    EXPECT_TRUE(StepUntil([&] { return FindText(guest.GetWorld(), "Version Mismatch!\nHost: 1.0\nYou: 1.1"); }));
    // Waits for either outcome, so that a guest wrongly let in ends the wait too, and the count
    // below then tells which one it was.
    EXPECT_TRUE(StepUntil([&] { return guest.IsInMenu() || host.PlayerCount() > 1; }));
    EXPECT_EQ(host.PlayerCount(), 1);
}

TEST_F(Sessions, ARefusedClientThatStaysIsDroppedAndAnAcceptedOneIsNotAskedAgain) {
    using Request = VersionAuthenticator::VersionAuthRequestMessage;
    // The trailing space makes the third machine's version differ from the host's, so its first
    // request is refused.
    Machine &host = LaunchHost(), &guest = Launch(), &stubborn = Launch({.version = "1.0 "});
    ASSERT_TRUE(Join(guest, host));
    // The guest is already accepted, so this second request with another version must change
    // nothing; the test ends by checking that it still plays.
    guest.GetWorld().Service<NetworkClient>().Send(Compose(Request{"other"}));

    auto& client = stubborn.GetWorld().Service<NetworkClient>();
    // Replaces the client's handling of the answer. Instead of leaving when refused, it sends a
    // fresh request with the matching version, and the host must still drop it.
    client.onConnected.Subscribe([&] {
        client.SetHandler<VersionAuthenticator::VersionAuthResponseMessage>(
            [&](const auto&) { client.Send(Compose(Request{"1.0"})); });
    });
    TypeCode(stubborn, std::to_string(host.JoinCode()));
    EXPECT_TRUE(StepUntil([&] { return stubborn.Logged("Disconnected by server"); }));
    EXPECT_TRUE(guest.IsPlaying());
    EXPECT_EQ(host.PlayerCount(), 2);
}

TEST_F(Sessions, AHostPlaysOnWithoutAKilledGuestAndGuestsOutliveTheirHost) {
    // Each packet is delayed by about 80 ms, give or take the jitter, and one in five is lost, so
    // joins and timeouts must also hold on a bad line.
    network->delaySeconds = 0.08;
    network->jitterSeconds = 0.04;
    network->loss = 0.2;
    Machine &host = LaunchHost(), &guest = Launch(), &victim = Launch();
    ASSERT_TRUE(Join(guest, host) && Join(victim, host));
    // A frozen machine falls silent without saying goodbye, so the others can only notice by
    // waiting in vain for it.
    victim.isFrozen = true;
    // The guest's count falls from three to two, which shows that the host dropped the victim and
    // passed the news on.
    EXPECT_TRUE(StepUntil([&] { return guest.PlayerCount() == 2; }));
    host.isFrozen = true;
    EXPECT_TRUE(GetsBackToTheMenu(guest));
    // The count of one belongs to the guest's own match behind the menu.
    EXPECT_EQ(guest.PlayerCount(), 1);
}

TEST_F(Sessions, AGuestDroppedBeforeTheMatchHasStartedIsBackInTheMenuJustOverASecondLater) {
    Machine &host = LaunchHost(), &guest = Launch();
    ASSERT_TRUE(Join(guest, host));
    Step(6);
    // The comma makes the guest's world current before the static Instance is read; without it the
    // menu of another machine could be found.
    const auto menuIsOpen = [&] { return guest.GetWorld(), MainMenuSingleton::Instance() != nullptr; };
    int loads = 0;
    guest.GetWorld().sceneLoaded.Subscribe([&] { ++loads; });
    Quit(host);
    // Together the two waits put the menu's return between 0.95 and 1.2 seconds after the host has
    // quit.
    EXPECT_FALSE(StepUntil(menuIsOpen, 0.95));
    EXPECT_TRUE(StepUntil(menuIsOpen, 0.25));
    // With no match to clear away, the level is not loaded again before the menu's own match starts in it.
    EXPECT_TRUE(StepUntil([&] { return guest.IsInMenu(); }, 0.5));
    EXPECT_EQ(loads, 0);
}

TEST_F(Sessions, HostingLeavingAndJoiningOverAndOverLeavesNothingBehind) {
    Machine *host = &Launch(), *guest = &Launch();
    std::vector<size_t> roots;
    // The roles swap after each round, so both machines host three times and join three times.
    for (int round = 0; round < 6; ++round, std::swap(host, guest)) {
        Host(*host);
        ASSERT_TRUE(Join(*guest, *host));
        EXPECT_EQ(host->GetWorld().FindAll<NetworkManager>().size(), 1u);
        roots.push_back(host->GetWorld().FindAll<NetObject>().size());
        Disconnect(*host);
        // The ports must be closed and the guest back in its menu before the handles are counted,
        // since a connection still closing would hold some.
        ASSERT_TRUE(StepUntil([&] { return guest->IsInMenu() && network->OpenPorts() == 0; }));
        for (Machine* machine : {host, guest})
            EXPECT_EQ(machine->GetWorld().Service<SteamClient>().Sockets().HandleCount(), 0u);
    }
    // A little slack is allowed, as the number of objects varies within a match. Three left behind
    // per round would add 15 over the five rounds from first to last and fail.
    EXPECT_LE(roots.back(), roots.front() + 10);
}

TEST_F(Sessions, ARecordedSessionPlaysBackWithoutAHost) {
    TemporaryFolder folder;
    Machine& host = LaunchHost({.personaName = "Ann"});
    Machine& recorder = Launch({.replayFile = folder / "session", .record = true});
    ASSERT_TRUE(Join(recorder, host));
    Step(3);
    Quit(recorder);
    Quit(host);

    Machine& viewer = Launch({.replayFile = folder / "session", .replay = true});
    ASSERT_TRUE(GetsIn(viewer)) << viewer.log;
    // Both players are those of the recording, Ann and the recorder, as both machines have quit.
    EXPECT_EQ(viewer.PlayerCount(), 2);
    EXPECT_EQ(viewer.GetWorld().Find<PlayerName>()->playerName.Get(), "Ann");
    // When the recording runs out, the viewer is treated like a guest whose session has ended.
    EXPECT_TRUE(GetsBackToTheMenu(viewer));
}

TEST_F(Sessions, OnlyAListedAccountSpectatesOrSwitchesMapsWhateverTheEditorSays) {
    // The flags are set against the list on purpose: the listed developer lacks the editor flag,
    // and the pretender has it without being listed.
    Machine &host = LaunchHost({.editor = true}), &developer = Launch(), &pretender = Launch({.editor = true});
    const CSteamID listed = developer.GetWorld().Service<SteamClient>().GetSteamID();
    host.GetWorld().Service<Settings>().developers = {listed};
    for (Machine* guest : {&developer, &pretender}) {
        guest->GetWorld();
        // Returns a reference that belongs to the current world, so the GetWorld call just above
        // decides whose wish is set.
        NetworkingDevMenu::IsSpectatorMode() = true;
        ASSERT_TRUE(Join(*guest, host));
    }
    // The developer joined first and so has connection 1. It becomes a spectator and is not
    // counted, which leaves the host and the pretender as the two players.
    EXPECT_EQ(host.GetWorld().Find<Spectator>()->Object().name, "Spectator [connId=1]");
    EXPECT_EQ(host.PlayerCount(), 2);

    // The pretender asks first, while the scene is still Level 1, so a request wrongly granted
    // would show. The scene is read in the pretender's world both times, so the developer's switch
    // must also reach the other guest.
    for (const auto& [guest, scene] : {std::pair(&pretender, "Level 1"), std::pair(&developer, "Level 2")}) {
        guest->GetWorld().Find<NetworkedDevMapSwitch>()->CmdSwitchMaps();
        Step(1);
        EXPECT_EQ(pretender.GetWorld().SceneName(), scene);
    }
}

} // namespace
} // namespace Roviraz
