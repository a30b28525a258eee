/*
 * Keeps several signed-in worlds on one simulated network, and advances its clock and all of them
 * together in fixed frames.
 */
#include "support/lobby_users.hpp"

#include "platform/settings.hpp"

namespace Roviraz {

World& LobbyUsers::AddUser() {
    World& user = users.emplace_back();
    user.logSink = [this](LogLevel, std::string_view line) { log.append(line) += '\n'; };
    user.Service<Settings>().lobbyAddresses = {"127.255.255.255"};
    user.Service<SteamClient>().Init(network);
    return user;
}

void LobbyUsers::Step(double seconds) {
    constexpr float Frame = 0.02f;
    for (int frames = RoundToInt(seconds / Frame); frames > 0; --frames) {
        network->now += Frame;
        // The clock has moved on first, so every user sees the same time within a frame.
        for (World& user : users) user.Step(Frame);
    }
}

SteamClient& LobbyUsers::Steam(World& user) {
    user.MakeCurrent();
    return SteamClient::Current();
}

} // namespace Roviraz
