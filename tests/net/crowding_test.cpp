// Strangers who open links to a host and never go further, over real sockets on this machine's loopback network.

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/widgets/text.hpp"
#include "replication/network_server.hpp"
#include "replication/transports/kcp_transport.hpp"
#include "support/interface.hpp"
#include "support/machines.hpp"
#include "support/squatters.hpp"

namespace Roviraz {
namespace {

constexpr int SquattedLinks = 250;

struct Crowding : testing::Test, Machines {
    Crowding() { sockets = Wire::UdpNetwork(); }

    /// Steps until `done`, while the squatters keep up their links and open `perFrame` new ones.
    bool HoldOut(const std::function<bool()>& done, std::uint16_t port, int perFrame, double mostSeconds = 20) {
        return StepUntil(
            [&] {
                squatters.Tend();
                squatters.Knock(port, perFrame);
                return done();
            },
            mostSeconds);
    }

    std::uint16_t HostPort(Machine& host) { return *host.GetWorld().Find<KcpTransport>()->Port(); }

    /// A lobby port for this process alone, below those that the system hands to sockets that ask for none (32768 and
    /// up): one of those, held by another test's socket, would leave the lobby service on the next port, where the
    /// strangers never knock. The end-to-end test's lie below 26000.
    static std::uint16_t LobbyPort(int offset) {
        return static_cast<std::uint16_t>(26000 + getpid() % 1600 * 4 + offset);
    }

    Squatters squatters{8};
};

TEST_F(Crowding, AFriendJoinsByPortPastStrangersWhoOpenLinksAndNeverAuthenticate) {
    Machine& host = Launch({.noSteam = true, .port = 0});
    Host(host);
    const std::uint16_t port = HostPort(host);
    squatters.Knock(port, SquattedLinks);
    ASSERT_TRUE(HoldOut([&] { return squatters.OpenedCount() >= 32; }, port, 0));

    Machine& friendly = Launch({.noSteam = true});
    TypeCode(friendly, std::to_string(port));
    // A hundred new links a second, on top of all those already open; the friend is in well before any of them has
    // been kept waiting long enough to be shown out.
    EXPECT_TRUE(HoldOut([&] { return friendly.IsPlaying(); }, port, 5, 2));
    EXPECT_EQ(host.PlayerCount(), 2);
    EXPECT_GT(squatters.OpenedCount(), 100u);

    // Those that never authenticate are shown out in a few seconds, the friend is not.
    EXPECT_FALSE(HoldOut([] { return false; }, port, 0, 6));
    EXPECT_EQ(squatters.OpenCount(), 0u);
    EXPECT_TRUE(friendly.IsPlaying());
    EXPECT_EQ(host.GetWorld().Service<NetworkServer>().Connections().size(), 2u);
}

TEST_F(Crowding, AFriendJoinsByCodePastStrangersWhoCrowdTheLobbyService) {
    const auto lobbyPort = LobbyPort(0);
    Machine& host = Launch({.lobbyPort = lobbyPort});
    Host(host);
    squatters.Knock(lobbyPort, SquattedLinks);
    ASSERT_TRUE(HoldOut([&] { return squatters.OpenedCount() >= 64; }, lobbyPort, 0));

    Machine& friendly = Launch({.lobbyPort = lobbyPort});
    TypeCode(friendly, std::to_string(host.JoinCode()));
    EXPECT_TRUE(HoldOut([&] { return friendly.IsPlaying(); }, lobbyPort, 5, 3));
    EXPECT_EQ(host.PlayerCount(), 2);
}

TEST_F(Crowding, AJoinerTurnedAwayByAFullHostReadsWhy) {
    Machine& host = Launch({.noSteam = true, .port = 0});
    Host(host);
    host.GetWorld().Service<NetworkServer>().maxConnections = 1;
    Machine& turnedAway = Launch({.noSteam = true});
    TypeCode(turnedAway, std::to_string(HostPort(host)));
    EXPECT_TRUE(StepUntil([&] { return FindText(turnedAway.GetWorld(), "Could not join:\nThe host is full"); }));
    EXPECT_TRUE(StepUntil([&] { return turnedAway.IsInMenu(); }));
    EXPECT_TRUE(FindText(turnedAway.GetWorld(), "Could not join:\nThe host is full"));
    EXPECT_EQ(host.PlayerCount(), 1);
}

// Both are let in by the version check in the same frame, and the first of them fills the host: by port and by code.
TEST_F(Crowding, AJoinerTurnedAwayAsAnotherFillsTheHostReadsWhy) {
    const auto lobbyPort = LobbyPort(2);
    for (const bool byCode : {false, true}) {
        SCOPED_TRACE(byCode ? "by code" : "by port");
        const Settings settings{.noSteam = !byCode, .port = 0, .lobbyPort = lobbyPort};
        Machine& host = Launch(settings);
        Host(host);
        host.GetWorld().Service<NetworkServer>().maxConnections = 2;
        const std::string code = byCode ? std::to_string(host.JoinCode()) : std::to_string(HostPort(host));
        Machine& first = Launch(settings);
        Machine& second = Launch(settings);
        for (Machine* joiner : {&first, &second}) {
            Press(*joiner, "Join code");
            joiner->GetWorld().Service<Input>().FeedText(code);
        }
        Step(0.1);
        for (Machine* joiner : {&first, &second}) Click(joiner->GetWorld(), "Join");
        const auto turnedAway = [&] {
            return FindText(first.GetWorld(), "Could not join:\nThe host is full") ||
                   FindText(second.GetWorld(), "Could not join:\nThe host is full");
        };
        EXPECT_TRUE(StepUntil([&] { return turnedAway() && (first.IsPlaying() || second.IsPlaying()); }));
        EXPECT_TRUE(StepUntil([&] { return first.IsInMenu() || second.IsInMenu(); }));
        EXPECT_TRUE(turnedAway());
        EXPECT_EQ(host.PlayerCount(), 2);
        for (Machine* machine : {&first, &second, &host}) Quit(*machine);
    }
}

TEST_F(Crowding, AHostsFarewellReachesTheGuestsLogAsPrintableText) {
    Machine& host = Launch({.noSteam = true, .port = 0});
    Host(host);
    Machine& guest = Launch({.noSteam = true});
    TypeCode(guest, std::to_string(HostPort(host)));
    ASSERT_TRUE(StepUntil([&] { return guest.IsPlaying(); }));

    const int guestId = host.GetWorld().Service<NetworkServer>().Connections().back()->connectionId;
    host.GetWorld().Find<KcpTransport>()->ServerRefuse(guestId, "Bye\x1b[2J\n[Error] forged");
    ASSERT_TRUE(StepUntil([&] { return guest.IsInMenu(); }));
    EXPECT_TRUE(guest.Logged("The host closed the connection: Bye?[2J?[Error] forged\n"));
    EXPECT_FALSE(guest.Logged("\x1b"));
}

} // namespace
} // namespace Roviraz
