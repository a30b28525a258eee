#pragma once

#include <memory>

#include "engine/core/world.hpp"
#include "platform/lobby/steam_types.hpp"

namespace Roviraz {

namespace Wire {
class Network;
}
class ISteamMatchmaking;
class ISteamNetworkingSockets;

/// The lobby service: accounts, lobbies and connections between accounts, with no server but the hosts themselves.
/// It stays off until `Init`; callbacks come at the start of a frame.
class SteamClient final : public Referable {
public:
    /// An invitation was accepted outside the game.
    Event<const GameLobbyJoinRequested_t&> gameLobbyJoinRequested;

    explicit SteamClient(World& world);
    ~SteamClient();

    /// The current world's.
    static SteamClient& Current() { return PerWorld<SteamClient>(); }

    /// Starts as the world's `Settings` say. False when they switch the service off, or no account can be had.
    bool Init(std::shared_ptr<Wire::Network> network);
    bool IsInitialized() const { return running != nullptr; }

    /// This user's account; 0 while the service is off.
    CSteamID GetSteamID() const;
    const std::string& GetPersonaName() const;

    /// There is no overlay, so asking for one of its dialogs only says so.
    bool IsOverlayEnabled() const { return false; }
    void ActivateGameOverlay(std::string_view dialog) const;

    /// The rest needs the service to be on.
    ISteamMatchmaking& Matchmaking();
    ISteamNetworkingSockets& Sockets();
    /// Works out where hosts are looked for, ahead of the first search. Gives what went wrong, or an empty text.
    std::string InitRelayNetworkAccess();

private:
    struct Running;

    void RunCallbacks();
    void AdoptValuesOf(uint64_t formerId, uint64_t id);

    World& world;
    std::unique_ptr<Running> running;
};

} // namespace Roviraz
