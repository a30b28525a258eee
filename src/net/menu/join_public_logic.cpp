/*
 * Fills the lobby browser. Refresh clears the rows and sends one filtered request,
 * OnLobbyMatchList receives the answer, and InstantiateJoinButton builds a row for each usable id.
 * `isRefreshing` spans the time between request and answer, so requests do not overlap.
 */
#include "net/menu/join_public_logic.hpp"

#include "engine/widgets/text/rich_text.hpp"
#include "net/menu/join_button_prefab.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/lobby/steam_matchmaking.hpp"
#include "platform/settings.hpp"

namespace Roviraz {
namespace {

constexpr size_t LongestLobbyName = 42;

} // namespace

void JoinPublicLogic::Refresh() {
    if (!SteamClient::Current().IsInitialized()) return DestroyAllJoinButtons();
    // The cooldown runs from the start of the last request, not from its answer.
    if (isRefreshing || Time::UnscaledNow() - lastRefreshStartTime < RefreshCooldownSeconds) return;
    DestroyAllJoinButtons();
    ISteamMatchmaking& matchmaking = SteamClient::Current().Matchmaking();
    // Steam applies the filters to the next list request, so they have to be added before it.
    matchmaking.AddRequestLobbyListResultCountFilter(MaxLobbyResults);
    matchmaking.AddRequestLobbyListDistanceFilter(k_ELobbyDistanceFilterWorldwide);
    matchmaking.RequestLobbyList().Subscribe(this, &JoinPublicLogic::OnLobbyMatchList);
    isRefreshing = true;
    lastRefreshStartTime = Time::UnscaledNow();
    Log::Info("Refreshing lobby list...");
}

void JoinPublicLogic::OnLobbyMatchList(const LobbyMatchList_t& result, bool ioFailure) {
    // Cleared before the failure test, since a failed request would otherwise block every later
    // refresh.
    isRefreshing = false;
    if (ioFailure) return;
    DestroyAllJoinButtons();
    // An index that yields the id 0 gets no row, so there may be fewer rows than the logged count.
    for (int index = 0; index < result.lobbiesMatching; ++index)
        if (const CSteamID lobbyId = SteamClient::Current().Matchmaking().GetLobbyByIndex(index))
            InstantiateJoinButton(lobbyId);
    Log::Info("Found {0} lobbies", result.lobbiesMatching);
}

void JoinPublicLogic::InstantiateJoinButton(CSteamID lobbyId) {
    const ISteamMatchmaking& matchmaking = SteamClient::Current().Matchmaking();
    const std::string name = matchmaking.GetLobbyData(lobbyId, "name");
    const std::string hostVersion = matchmaking.GetLobbyData(lobbyId, "version");
    // A host whose version is missing or blank is not marked as a mismatch, and its row stays
    // clickable.
    const bool statesVersion = hostVersion.find_first_not_of(" \t\r\n") != std::string::npos;

    auto& row = *GetWorld().Instantiate(*joinButtonPrefab, {}, lobbiesContentTransform).Get<JoinButtonPrefab>();
    row.SetLobbyName(name.empty() ? std::to_string(lobbyId) : LiteralText(name, LongestLobbyName));
    row.SetPlayerCount(matchmaking.GetNumLobbyMembers(lobbyId));
    row.lobbyId = lobbyId;
    joinButtons.Add(&row);
    row.Object().SetActive(true);
    // Comes after the name is set, because it wraps the row's current name.
    if (statesVersion && hostVersion != PerWorld<Settings>().version) row.SetVersionMismatch(hostVersion);
}

void JoinPublicLogic::DestroyAllJoinButtons() {
    for (JoinButtonPrefab* row : joinButtons) row->Object().Destroy();
    // The pointers must not outlast the rows destroyed above.
    joinButtons.Clear();
}

} // namespace Roviraz
