#pragma once

#include "engine/core/singleton.hpp"
#include "helpers/tov_instant.hpp"
#include "platform/lobby/steam_types.hpp"

namespace Roviraz {

/// The host's side of lobbies: it holds one for as long as this peer hosts for others, and reports it to the
/// statistics server, if the settings name one.
class SteamCreateLobbyForServer final : public Component, public Singleton<SteamCreateLobbyForServer> {
public:
    static constexpr double CreateLobbyRetryDelay = 10;
    static constexpr int MaxMembers = 250;

    /// The kind of the next lobby: 1 is private, 2 friends only, anything else public.
    static int& hostLobbyMode();
    /// The host's developer-spectating setting, which also switches the statistics on.
    static bool CanSpectate();

    /// The join code, or 0.
    uint64_t LobbyId() const { return lobby; }
    void CreateLobbyUsingMode();
    void LeaveLobby();
    /// Whether this peer is a listening host that owns its lobby.
    bool IsAnalyticsHost() const;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { LeaveLobby(); }

    void KeepLobbyWhileHosting();
    void OnLobbyCreated(const LobbyCreated_t& result, bool ioFailure);
    void OnLobbyChatUpdate(const LobbyChatUpdate_t& update);
    Routine CoPeriodic(uint64_t id);

    CSteamID lobby = 0;
    TovInstant lastCreateLobbyRequestInstant;
    double sessionLengthSeconds = 0;
    /// The lobby that `periodicCoroutine` reports, or 0.
    uint64_t debugLobbyId = 0;
    Task periodicCoroutine;
};

} // namespace Roviraz
