/*
 * Brings a guest from a lobby code to the host's session. The codes come from the launch
 * arguments, an overlay invitation or a direct call, and all pass through JoinLobby, which leaves
 * the old lobby before it asks for the new one. OnLobbyEnter then records the lobby and queues a
 * client connection to its owner.
 */
#include "net/lobbies/steam_join_friends_through_overlay.hpp"

#include <strings.h>

#include "helpers/parse_number.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "net/networking_initializer.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/lobby/steam_matchmaking.hpp"
#include "platform/settings.hpp"

namespace Roviraz {

uint64_t SteamJoinFriendsThroughOverlay::LobbyAskedFor(std::span<const std::string> arguments) {
    // Slides along the arguments in overlapping pairs. For "+connect_lobby x +connect_lobby 42"
    // the first pair has no number, so the search goes on and returns 42. A flag in last place has
    // no partner and is ignored.
    for (; arguments.size() >= 2; arguments = arguments.subspan(1))
        if (strcasecmp(arguments[0].c_str(), "+connect_lobby") == 0)
            if (const auto lobbyId = ParseNumber<uint64_t>(arguments[1])) return *lobbyId;
    return 0;
}

void SteamJoinFriendsThroughOverlay::OnStart() {
    SteamClient& steam = SteamClient::Current();
    if (!steam.IsInitialized()) return;
    steam.gameLobbyJoinRequested.Subscribe(this, &SteamJoinFriendsThroughOverlay::OnGameLobbyJoinRequested);
    if (const uint64_t lobbyId = LobbyAskedFor(PerWorld<Settings>().arguments)) JoinLobby(lobbyId);
}

void SteamJoinFriendsThroughOverlay::OnUpdate() {
    // Starts again from 0 whenever the main menu is gone, so only an unbroken stay counts towards
    // the delay.
    mainMenuTimer = MainMenuSingleton::Instance() ? mainMenuTimer + Time::UnscaledDelta() : 0;
    if (mainMenuTimer < LeaveLobbyMainMenuDelay) return;
    mainMenuTimer = 0;
    LeaveLobby();
}

void SteamJoinFriendsThroughOverlay::JoinLobby(uint64_t lobbyId) {
    SteamClient& steam = SteamClient::Current();
    if (!steam.IsInitialized()) return;
    LeaveLobby();
    steam.Matchmaking().JoinLobby(lobbyId).Subscribe(this, &SteamJoinFriendsThroughOverlay::OnLobbyEnter);
}

void SteamJoinFriendsThroughOverlay::LeaveLobby() {
    // The exchange clears the member as the id is handed over, so a repeated call does nothing.
    if (lobby != 0) SteamClient::Current().Matchmaking().LeaveLobby(std::exchange(lobby, 0));
}

void SteamJoinFriendsThroughOverlay::OnGameLobbyJoinRequested(const GameLobbyJoinRequested_t& request) {
    Log::Info("[{} - GameLobbyJoinRequested] - {} -- {}", request.CallbackId, request.lobby, request.invitingFriend);
    JoinLobby(request.lobby);
}

void SteamJoinFriendsThroughOverlay::OnLobbyEnter(const LobbyEnter_t& result, bool ioFailure) {
    Log::Info("[{} - LobbyEnter] - {} -- {} -- {} -- {}", result.CallbackId, result.lobby, result.chatPermissions,
              result.locked ? "True" : "False", static_cast<int>(result.response));
    // `lobby` is still 0 on this path, because JoinLobby left the previous one before asking.
    if (ioFailure || result.response != LobbyEnterResponse::Success)
        return Log::Warning("Could not join lobby {}: {}.", result.lobby,
                            result.response == LobbyEnterResponse::Refused ? "its host refused"
                                                                           : "no host answers to that code");
    lobby = result.lobby;
    JoinGame(SteamClient::Current().Matchmaking().GetLobbyOwner(lobby));
}

void SteamJoinFriendsThroughOverlay::JoinGame(uint64_t steamId) {
    // The owner's Steam id, written as decimal text, serves as the address to connect to.
    if (auto* initializer = NetworkingInitializer::Instance()) initializer->EnqueueClient(std::to_string(steamId), 0);
}

} // namespace Roviraz
