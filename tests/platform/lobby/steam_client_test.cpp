/*
 * Plays several users against each other on a simulated network to check how lobbies are listed,
 * entered, left and lost, then tests account keys and the introduction between two accounts by
 * themselves. The fixture awaits each lobby request, so a test reads as a row of finished steps,
 * and tests raise the shared network's loss to disturb or cut the traffic.
 */
#include "platform/lobby/steam_client.hpp"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/lobby/introduction.hpp"
#include "support/lobby_users.hpp"
#include "support/temporary_folder.hpp"

namespace Roviraz {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct LobbyService : testing::Test, LobbyUsers {
    CSteamID Create(World& owner, ELobbyType type, int maxMembers = 250) {
        return Await(Lobbies(owner).CreateLobby(type, maxMembers)).lobby;
    }

    // The awaited answer holds just a count, which sizes the vector; its slots are then filled by
    // index, so two matches are fetched as 0 and 1.
    std::vector<CSteamID> List(World& user) {
        std::vector<CSteamID> lobbies(Await(Lobbies(user).RequestLobbyList()).lobbiesMatching);
        for (int index = 0; CSteamID & lobby : lobbies) lobby = Lobbies(user).GetLobbyByIndex(index++);
        return lobbies;
    }

    LobbyEnterResponse Enter(World& user, CSteamID lobby) { return Await(Lobbies(user).JoinLobby(lobby)).response; }

    World& host = AddUser();
    World& guest = AddUser();
};

TEST_F(LobbyService, OnlyPublicLobbiesAreListedButEveryCodeWorks) {
    network->loss = 0.1;
    const CSteamID open = Create(host, k_ELobbyTypePublic), other = Create(AddUser(), k_ELobbyTypePublic);
    const CSteamID hidden = Create(AddUser(), k_ELobbyTypePrivate);
    const CSteamID friends = Create(AddUser(), k_ELobbyTypeFriendsOnly);
    Lobbies(host).SetLobbyData(open, "name", "Ann's");

    EXPECT_THAT(List(guest), UnorderedElementsAre(open, other));
    EXPECT_EQ(Lobbies(guest).GetLobbyData(open, "name"), "Ann's");
    for (CSteamID code : {hidden, friends, open}) EXPECT_EQ(Enter(guest, code), LobbyEnterResponse::Success);
    EXPECT_EQ(Lobbies(guest).GetLobbyOwner(open), IdOf(host));
    EXPECT_EQ(Enter(guest, 123456), LobbyEnterResponse::NotFound);
}

TEST_F(LobbyService, TheOwnerSeesMembersComeAndGoAndAFullLobbyTakesNoMore) {
    const CSteamID lobby = Create(host, k_ELobbyTypePublic, 2);
    std::vector<LobbyMemberChange> changes;
    // Subscribed after the lobby is made and before anyone joins, so the list starts with the
    // guest's entry.
    Lobbies(host).lobbyChatUpdate.Subscribe([&](const LobbyChatUpdate_t& update) { changes.push_back(update.change); });
    World& latecomer = AddUser();

    EXPECT_EQ(Enter(guest, lobby), LobbyEnterResponse::Success);
    EXPECT_EQ(Lobbies(host).GetNumLobbyMembers(lobby), 2);
    // With 2 of 2 places taken the lobby drops out of the list, yet entering it by id is answered
    // with Refused, not NotFound.
    EXPECT_THAT(List(latecomer), ElementsAre());
    EXPECT_EQ(Enter(latecomer, lobby), LobbyEnterResponse::Refused);

    Lobbies(guest).LeaveLobby(lobby);
    EXPECT_EQ(Enter(latecomer, lobby), LobbyEnterResponse::Success);
    // With everything lost the latecomer cannot announce that it goes, so the owner learns of it
    // by silence: Disconnected, not Left. The step must outlast the owner's patience.
    network->loss = 1;
    Step(11);
    EXPECT_THAT(changes, ElementsAre(LobbyMemberChange::Entered, LobbyMemberChange::Left, LobbyMemberChange::Entered,
                                     LobbyMemberChange::Disconnected));
    Lobbies(host).LeaveLobby(lobby);
    EXPECT_EQ(network->OpenPorts(), 0u);
}

TEST(LobbyAccount, EachRunningCopyHasItsOwnAndGetsItBackNextTime) {
    World world;
    world.logSink = [](LogLevel, std::string_view) {};
    TemporaryFolder folder;
    // Both claims are held at once, which forces the second onto another account.
    auto first = Lobby::Account::Claim(folder.path), second = Lobby::Account::Claim(folder.path);
    const uint64_t firstId = first->Id();
    EXPECT_NE(second->Id(), firstId);
    // Frees the first account while the second stays taken, so the next claim must get the first
    // id again.
    first.reset();
    EXPECT_EQ(Lobby::Account::Claim(folder.path)->Id(), firstId);
    // Keeps just the bits for other users: 0600 & 0007 gives 0, while 0644 & 0007 would give 4.
    EXPECT_EQ(std::filesystem::status(folder / "accounts/1.key").permissions() & std::filesystem::perms::others_all,
              std::filesystem::perms::none);

    std::ofstream(folder / "accounts/1.key") << "half a key";
    EXPECT_NE(Lobby::Account::Claim(folder.path)->Id(), firstId);
    EXPECT_EQ(ReadFile(folder / "accounts/1.key.damaged-1"), "half a key");
    // A regular file stands where the data folder should be, so there is no account to give.
    EXPECT_FALSE(Lobby::Account::Claim(folder / "accounts/1.key"));
}

TEST(LobbyIntroduction, NobodyPassesForAnAccountWhoseKeyTheyLack) {
    using Lobby::Introduction;
    const Lobby::Account host({1}), developer({2}), impostor({3});
    const Lobby::Target target{Lobby::Target::Kind::Account, host.Id()};

    Introduction caller(developer), answerer(host);
    const Wire::Bytes greeting = caller.Greet(target, host.Id());
    const Wire::Bytes proof = caller.Hear(answerer.Hear(greeting).value()).value();
    ASSERT_TRUE(answerer.Hear(proof));
    EXPECT_EQ(answerer.OtherAccount(), developer.Id());

    // A new introduction hears the recorded greeting, but the proof answered another exchange and
    // must not count in this one.
    Introduction replayedTo(host);
    replayedTo.Hear(greeting);
    EXPECT_FALSE(replayedTo.Hear(proof));
    EXPECT_FALSE(replayedTo.IsProven());

    // The caller asks for the host's id and gets an answer made with the impostor's key.
    Introduction misled(developer);
    EXPECT_FALSE(misled.Hear(Introduction(impostor).Hear(misled.Greet(target, host.Id())).value()));
}

} // namespace
} // namespace Roviraz
