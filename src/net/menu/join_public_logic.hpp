#pragma once

#include "engine/core/ref_list.hpp"
#include "engine/core/scene_object.hpp"
#include "platform/lobby/steam_types.hpp"

namespace Roviraz {

class JoinButtonPrefab;

/// The lobby browser: one row for each public lobby, fetched anew whenever its panel opens.
class JoinPublicLogic final : public Component {
public:
    static constexpr double RefreshCooldownSeconds = 5;
    static constexpr int MaxLobbyResults = 50;

    /// Its root carries a `JoinButtonPrefab`.
    const Template* joinButtonPrefab = nullptr;
    Ref<SceneObject> lobbiesContentTransform;

    /// Does nothing while a request is under way, or soon after the last one.
    void Refresh();
    bool IsRefreshing() const { return isRefreshing; }
    const RefList<JoinButtonPrefab>& JoinButtons() const { return joinButtons; }

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { isRefreshing = false; }

    void OnLobbyMatchList(const LobbyMatchList_t& result, bool ioFailure);
    void InstantiateJoinButton(CSteamID lobbyId);
    void DestroyAllJoinButtons();

    RefList<JoinButtonPrefab> joinButtons;
    bool isRefreshing = false;
    double lastRefreshStartTime = -RefreshCooldownSeconds;
};

} // namespace Roviraz
