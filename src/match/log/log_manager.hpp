#pragma once

#include <deque>

#include "engine/core/singleton.hpp"
#include "helpers/tov_random.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class ILogEntry;
class LogEntry;
class PlayerName;

/// The event log. The host broadcasts facts and a seed; every peer words the same line from them.
class LogManager final : public NetComponent, public Singleton<LogManager> {
    using String = std::string;
    using Words = const std::string&;

public:
    static constexpr std::string_view StarRichText = "<sprite name=\"star\">";

    Ref<SceneObject> logsTransform;
    /// Its root carries a `LogEntry`.
    const Template* entryPrefab = nullptr;
    size_t maxLines = 10;
    Color smugglerNameColor{1, 0.6f, 0.2f};
    Color smuggledItemColor = Colors::Red;
    Color agentNameColor = Colors::Blue;
    Color cupcakeNameColor{1, 0, 1};
    Color civillianNameColor = Colors::Green;

    Broadcast<String> RpcAppendSimple{this, "RpcAppendSimple", &LogManager::AppendSimple};
    /// (playerName, isAgent, message)
    Broadcast<String, bool, String> RpcAppendPlayerMessage{this, "RpcAppendPlayerMessage",
                                                           &LogManager::AppendPlayerMessage};
    /// (playerName, isAgent, message, playerNameTwo, isAgentTwo)
    Broadcast<String, bool, String, String, bool> RpcAppendPlayerMessagePlayer{this, "RpcAppendPlayerMessagePlayer",
                                                                               &LogManager::AppendPlayerMessagePlayer};
    Broadcast<String, bool> RpcAppendPlayerJoined{this, "RpcAppendPlayerJoined", &LogManager::AppendPlayerJoined};
    Broadcast<String, bool> RpcAppendPlayerLeft{this, "RpcAppendPlayerLeft", &LogManager::AppendPlayerLeft};
    Broadcast<String, bool> RpcAppendSwitchTeams{this, "RpcAppendSwitchTeams", &LogManager::AppendSwitchTeams};
    Broadcast<String, bool> RpcAppendLockdownBegin{this, "RpcAppendLockdownBegin", &LogManager::AppendLockdownBegin};
    Broadcast<String, uint64_t> RpcAppendEscape{this, "RpcAppendEscape", &LogManager::AppendEscape};
    /// (playerName, itemAssetId, stars, seed)
    Broadcast<String, uint32_t, int, uint64_t> RpcAppendItemEscape{this, "RpcAppendItemEscape",
                                                                   &LogManager::AppendItemEscape};
    Broadcast<String, uint32_t, int, uint64_t> RpcAppendBoofEscape{this, "RpcAppendBoofEscape",
                                                                   &LogManager::AppendBoofEscape};
    /// (playerName, bagAssetId, itemAssetIds, stars, seed)
    Broadcast<String, uint32_t, std::vector<uint32_t>, int, uint64_t> RpcAppendBagEscape{this, "RpcAppendBagEscape",
                                                                                         &LogManager::AppendBagEscape};
    /// (playerName, isAgent, message, verb, seed)
    Broadcast<String, bool, String, String, uint64_t> RpcAppendCivilianAttacked{this, "RpcAppendCivilianAttacked",
                                                                                &LogManager::AppendCivilianAttacked};
    /// (victim or none for a traveller, groin, seed)
    Broadcast<NetRef<PlayerName>, bool, uint64_t> RpcAppendCupcake{this, "RpcAppendCupcake",
                                                                   &LogManager::AppendCupcake};
    Broadcast<> RpcAppendAgentsWin{this, "RpcAppendAgentsWin", &LogManager::AppendAgentsWin};
    Broadcast<> RpcAppendSmugglersWin{this, "RpcAppendSmugglersWin", &LogManager::AppendSmugglersWin};
    Broadcast<> RpcDeveloperSpectating{this, "RpcDeveloperSpectating", &LogManager::AppendDeveloperSpectating};
    Broadcast<> RpcDeveloperStopSpectating{this, "RpcDeveloperStopSpectating",
                                           &LogManager::AppendDeveloperStopSpectating};

    /// Posts the name of that player object, in its role's colour, and the message. It needs no log to exist.
    static void ServerPostPlayerMessage(const SceneObject& player, const std::string& message);

    /// A fresh seed for a line that the host is about to post.
    uint64_t RandomSeed() { return rng.ULong(); }
    std::string GetPlayerRichText(const std::string& playerName, bool isAgent) const;
    void AppendEntry(ILogEntry&& entry);
    /// Posts one made-up line, for trying the log out.
    void SpawnRandomDebugLog();

private:
    void OnStartClient() override { ClaimInstance(); }
    void OnStopClient() override { ReleaseInstance(); }

    Color RoleColor(bool isAgent) const { return isAgent ? agentNameColor : smugglerNameColor; }
    /// The world behind the main menu has a player too, whose doings are nobody's business.
    void AppendUnlessInMenu(ILogEntry&& entry);

    void AppendSimple(Words message);
    void AppendPlayerMessage(Words playerName, bool isAgent, Words message);
    void AppendPlayerMessagePlayer(Words playerName, bool isAgent, Words message, Words playerNameTwo, bool isAgentTwo);
    void AppendPlayerJoined(Words playerName, bool isAgent);
    void AppendPlayerLeft(Words playerName, bool isAgent);
    void AppendSwitchTeams(Words playerName, bool isAgent);
    void AppendLockdownBegin(Words playerName, bool isAgent);
    void AppendEscape(Words playerName, uint64_t seed);
    void AppendItemEscape(Words playerName, uint32_t itemAssetId, int stars, uint64_t seed);
    void AppendBoofEscape(Words playerName, uint32_t itemAssetId, int stars, uint64_t seed);
    void AppendBagEscape(Words playerName, uint32_t bagAssetId, const std::vector<uint32_t>& itemAssetIds, int stars,
                         uint64_t seed);
    void AppendCivilianAttacked(Words playerName, bool isAgent, Words message, Words verb, uint64_t seed);
    void AppendCupcake(NetRef<PlayerName> playerNameScript, bool groin, uint64_t seed);
    void AppendAgentsWin();
    void AppendSmugglersWin();
    void AppendDeveloperSpectating();
    void AppendDeveloperStopSpectating();

    std::deque<Ref<LogEntry>> entries;
    TovRandom rng;
};

} // namespace Roviraz
