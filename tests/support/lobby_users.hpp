#pragma once

#include <list>

#include "platform/lobby/steam_client.hpp"
#include "platform/lobby/steam_matchmaking.hpp"
#include "platform/lobby/steam_networking_sockets.hpp"
#include "support/simulated_network.hpp"

namespace Roviraz {

/// Empty worlds that are signed in to the lobby service on one simulated network, and stepped together.
class LobbyUsers {
public:
    const std::shared_ptr<SimulatedNetwork> network = std::make_shared<SimulatedNetwork>();
    /// Of all of them, a line at a time.
    std::string log;

    World& AddUser();
    void Step(double seconds);

    /// These make the user's world the current one.
    static SteamClient& Steam(World& user);
    static CSteamID IdOf(World& user) { return Steam(user).GetSteamID(); }
    static ISteamMatchmaking& Lobbies(World& user) { return Steam(user).Matchmaking(); }

    template <class Result>
    Result Await(CallResult<Result>& call) {
        std::optional<Result> outcome;
        call.Subscribe([&](const Result& result, bool) { outcome = result; });
        for (int tenths = 0; !outcome && tenths < 300; ++tenths) Step(0.1);
        return outcome.value();
    }

private:
    std::list<World> users;
};

} // namespace Roviraz
