#pragma once

#include "engine/core/singleton.hpp"
#include "platform/lobby/steam_types.hpp"

namespace Roviraz {

/// A guest's side of lobbies: it enters one, by code, invitation or "+connect_lobby", and then joins its owner's
/// session. It must outlast the reload with which that session starts.
class SteamJoinFriendsThroughOverlay final : public Component, public Singleton<SteamJoinFriendsThroughOverlay> {
public:
    /// Seconds back in the main menu before the lobby is left.
    static constexpr float LeaveLobbyMainMenuDelay = 1;

    /// The join code of the lobby that this peer is in, or 0.
    uint64_t LobbyId() const { return lobby; }
    void JoinLobby(uint64_t lobbyId);
    void LeaveLobby();

    /// The number after the first "+connect_lobby" that has one; 0 when there is none.
    static uint64_t LobbyAskedFor(std::span<const std::string> arguments);

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { LeaveLobby(); }

    void OnGameLobbyJoinRequested(const GameLobbyJoinRequested_t& request);
    void OnLobbyEnter(const LobbyEnter_t& result, bool ioFailure);
    static void JoinGame(uint64_t steamId);

    CSteamID lobby = 0;
    float mainMenuTimer = 0;
};

} // namespace Roviraz
