/*
 * Keeps a lobby open while this peer hosts and runs a coroutine that reports it. Each update first
 * creates or leaves the lobby as needed, then compares the lobby fit for reporting with the one
 * being reported, and replaces the coroutine only when they differ. Creation is asynchronous:
 * `lobby` stays 0 until OnLobbyCreated fills it, and the retry delay spaces out the requests
 * meanwhile.
 */
#include "net/lobbies/steam_create_lobby_for_server.hpp"

#include "match/game_manager.hpp"
#include "net/lobbies/lobby_statistics.hpp"
#include "net/lobbies/ulong_aes.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/lobby/steam_matchmaking.hpp"
#include "platform/settings.hpp"
#include "platform/web_request.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {
namespace {

constexpr double ReportEverySeconds = 30;
// Also the pace at which CoPeriodic looks at the setting again once a removal has succeeded.
constexpr double RemovalRetrySeconds = 1;

struct HostLobbyMode {
    int value = 0;
};

ELobbyType LobbyTypeOf(int mode) {
    return mode == 1 ? k_ELobbyTypePrivate : mode == 2 ? k_ELobbyTypeFriendsOnly : k_ELobbyTypePublic;
}

ISteamMatchmaking& Matchmaking() {
    return SteamClient::Current().Matchmaking();
}

/// Sets `succeeded` if the request does, and otherwise leaves it as it was.
Routine CoRequest(std::string url, bool* succeeded) {
    const WebRequest request(std::move(url), PerWorld<Settings>().certificateFile);
    while (!request.IsDone()) co_await NextFrame();
    // The pointer leads to a local of CoPeriodic, which stays alive because that coroutine is
    // suspended while it awaits this one.
    if (request.Succeeded()) *succeeded = true;
}

} // namespace

int& SteamCreateLobbyForServer::hostLobbyMode() {
    return PerWorld<HostLobbyMode>().value;
}

bool SteamCreateLobbyForServer::CanSpectate() {
    const SettingsUi* settings = SettingsUi::Instance();
    return settings && settings->DevSpectate() == "On";
}

void SteamCreateLobbyForServer::OnStart() {
    if (SteamClient::Current().IsInitialized())
        Matchmaking().lobbyChatUpdate.Subscribe(this, &SteamCreateLobbyForServer::OnLobbyChatUpdate);
}

void SteamCreateLobbyForServer::OnUpdate() {
    if (!SteamClient::Current().IsInitialized()) return;
    KeepLobbyWhileHosting();

    const uint64_t reported = IsAnalyticsHost() ? lobby : 0;
    // The exchange stores the new id and yields the old one. Going from 0 to 7 starts a report for
    // 7, the next frame finds 7 again and returns, and going back to 0 only stops the coroutine.
    if (std::exchange(debugLobbyId, reported) == reported) return;
    periodicCoroutine.Stop();
    if (reported != 0) periodicCoroutine = Start(CoPeriodic(reported));
}

void SteamCreateLobbyForServer::KeepLobbyWhileHosting() {
    const GameManager* match = GameManager::Instance();
    if (!Network::IsServerActive() || !Network::IsListening() || !match || !match->IsServer()) {
        // The delay is for requests that fail; the next session need not wait for its lobby.
        if (lobby != 0) lastCreateLobbyRequestInstant = {};
        // Has to follow the test above, because it sets `lobby` to 0.
        LeaveLobby();
        sessionLengthSeconds = 0;
        return;
    }
    if (lobby == 0 && lastCreateLobbyRequestInstant.IsOutsideCooldown(CreateLobbyRetryDelay)) CreateLobbyUsingMode();
    // Unscaled, so a changed time scale does not distort the reported session length.
    sessionLengthSeconds += Time::UnscaledDelta();
}

void SteamCreateLobbyForServer::CreateLobbyUsingMode() {
    LeaveLobby();
    Matchmaking()
        .CreateLobby(LobbyTypeOf(hostLobbyMode()), MaxMembers)
        .Subscribe(this, &SteamCreateLobbyForServer::OnLobbyCreated);
    lastCreateLobbyRequestInstant = TovInstant::Realtime();
}

void SteamCreateLobbyForServer::LeaveLobby() {
    if (lobby != 0) Matchmaking().LeaveLobby(std::exchange(lobby, 0));
}

void SteamCreateLobbyForServer::OnLobbyCreated(const LobbyCreated_t& result, bool) {
    Log::Info("[{} - LobbyCreated] - {} -- {}", result.CallbackId, NameOf(result.result), result.lobby);
    lobby = result.lobby;
    // JoinPublicLogic reads these two keys to label a row and to compare versions.
    Matchmaking().SetLobbyData(lobby, "name", SteamClient::Current().GetPersonaName() + "'s Roviraz");
    Matchmaking().SetLobbyData(lobby, "version", PerWorld<Settings>().version);
}

void SteamCreateLobbyForServer::OnLobbyChatUpdate(const LobbyChatUpdate_t& update) {
    Log::Info("[{} - LobbyChatUpdate] - {} -- {} -- {} -- {}", update.CallbackId, update.lobby, update.userChanged,
              update.makingChange, static_cast<int>(update.change));
}

bool SteamCreateLobbyForServer::IsAnalyticsHost() const {
    // The length is 0 until the first hosting update has added to it. The owner is asked for last,
    // when `lobby` is known to be set.
    return sessionLengthSeconds != 0 && lobby != 0 && Network::IsServerActive() && Network::IsListening() &&
           Matchmaking().GetLobbyOwner(lobby) == SteamClient::Current().GetSteamID();
}

Routine SteamCreateLobbyForServer::CoPeriodic(uint64_t id) {
    if (PerWorld<Settings>().statisticsHost.empty()) co_return;
    while (!SettingsUi::Instance()) co_await NextFrame();
    const std::optional<std::string> encrypted = UlongAes::EncryptUlongToBase64String(id);
    if (!encrypted) co_return;

    // `added` stays true after the first success, while `sentRemove` is cleared by each new
    // report, so switching the setting off later sends a removal again.
    bool added = false, sentRemove = false;
    while (true) {
        if (CanSpectate()) {
            co_await CoRequest(LobbyStatistics::AddUrl(*encrypted, sessionLengthSeconds, hostLobbyMode()), &added);
            sentRemove = false;
            co_await Seconds(ReportEverySeconds);
        } else if (added) {
            // A failed removal is repeated after about a second; once one succeeds, this branch
            // only waits.
            if (!sentRemove) co_await CoRequest(LobbyStatistics::RemoveUrl(*encrypted), &sentRemove);
            co_await Seconds(RemovalRetrySeconds);
        }
        // With the setting off and nothing added yet, neither branch waits, and without this line
        // the loop would never yield.
        co_await NextFrame();
    }
}

} // namespace Roviraz
