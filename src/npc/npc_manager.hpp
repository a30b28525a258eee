#pragma once

#include "engine/core/singleton.hpp"
#include "helpers/tov_range.hpp"
#include "replication/net_component.hpp"

namespace Roviraz {

class NpcAiController;

/// Fills the terminal with travellers while a match runs, keeps count of those behind screening, and clears them all
/// away at the lobby reset. It works on the host only.
class NpcManager final : public NetComponent, public Singleton<NpcManager> {
public:
    /// The entrances, and the places of those who are already inside when a match starts.
    std::vector<Pose> periodicSpawnLocations;
    std::vector<Pose> gameStartSpawnLocations;
    const Template* npcPrefab = nullptr;
    std::vector<const Template*> bagPrefabs;

    int initialNpcCount = 5;
    /// In seconds.
    float spawnInterval = 1;
    float bagChance = 0.5f;
    int maxConcurrentNpcs = 100;
    /// With this many behind screening the lanes hold. It is drawn afresh after each cooldown.
    int currentMaxNpcsInSecureZone = 10;
    TovRangeInt maxNpcsInSecureZoneRange{10, 20};
    TovRangeFloat maxNpcsInSecureZoneRerollCooldown{30, 60};
    /// No limit behind screening, and more running.
    bool isHardModeEnabled = false;

    /// Null on a client.
    static NpcManager* ServerInstance() { return Instance(); }
    /// Both are false without a manager.
    static bool IsHardMode();
    static bool TooManyNpcsInSecureZone();

    const RefList<NpcAiController>& ServerNpcs() const { return serverNpcs; }
    /// Null when the terminal is full.
    NpcAiController* ServerSpawnNpc(const Pose& spawnLocation, bool skipEnterPhase);

private:
    void OnStartServer() override;
    void OnStopServer() override;

    void OnGameStarted();
    void OnGameEnded();
    void StopTimers();
    void ServerPeriodicSpawnNpc();
    void GiveBag(NpcAiController& npc);
    Pose GetRandomSpawnLocation();
    void CalculateNpcsInsideSecureZone();
    Routine CoRerollMaxInSecureZone();

    RefList<NpcAiController> serverNpcs;
    /// What is left of the shuffled deck; it carries over from match to match.
    std::vector<Pose> nextSpawnLocations;
    int npcsInsideSecureZone = 0;
};

} // namespace Roviraz
