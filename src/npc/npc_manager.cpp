/*
 * Populates the terminal on the server between the game's start and end events. A start sets up
 * the repeating timers and the reroll routine, then places the first travellers at once; later
 * ones come through ServerPeriodicSpawnNpc. Both ways lead to ServerSpawnNpc, which enforces the
 * cap and records the traveller in serverNpcs, the list that counting and the final clearing work
 * from.
 */
#include "npc/npc_manager.hpp"

#include "match/game_manager.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_interactor.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

bool NpcManager::IsHardMode() {
    return Instance() && Instance()->isHardModeEnabled;
}

// Compares against a count that is refreshed once a second, so the answer can lag behind
// travellers who have just crossed.
bool NpcManager::TooManyNpcsInSecureZone() {
    const NpcManager* manager = Instance();
    return manager && !manager->isHardModeEnabled &&
           manager->npcsInsideSecureZone >= manager->currentMaxNpcsInSecureZone;
}

NpcAiController* NpcManager::ServerSpawnNpc(const Pose& spawnLocation, bool skipEnterPhase) {
    if (!RequireServer() || serverNpcs.Count() >= maxConcurrentNpcs) return nullptr;
    auto* npc = GetWorld().Instantiate(*npcPrefab, spawnLocation).Get<NpcAiController>();
    if (skipEnterPhase) npc->SkipEnterState();
    Network::Spawn(npc->Object());
    serverNpcs.Add(npc);
    if (Random::Value() < bagChance && !bagPrefabs.empty()) GiveBag(*npc);
    return npc;
}

void NpcManager::OnStartServer() {
    GameManager::OnGameStart().Subscribe(this, &NpcManager::OnGameStarted);
    GameManager::OnGameEnd().Subscribe(this, &NpcManager::OnGameEnded);
    ClaimInstance();
}

void NpcManager::OnStopServer() {
    GameManager::OnGameStart().Unsubscribe(this);
    GameManager::OnGameEnd().Unsubscribe(this);
    StopTimers();
    ReleaseInstance();
}

void NpcManager::OnGameStarted() {
    // Without this, a second start with no end between them would leave two sets of timers
    // running.
    StopTimers();
    Every(spawnInterval, spawnInterval, [this] { ServerPeriodicSpawnNpc(); });
    Every(1, 1, [this] { CalculateNpcsInsideSecureZone(); });
    Start(CoRerollMaxInSecureZone());
    // The smaller number wins: 5 wanted with 3 places gives 3. With no places the loop does not
    // run, so GetRandomSpawnLocation never draws from an empty list.
    for (int i = 0; i < std::min(initialNpcCount, int(gameStartSpawnLocations.size())); ++i)
        ServerSpawnNpc(GetRandomSpawnLocation(), true);
}

void NpcManager::OnGameEnded() {
    StopTimers();
    for (NpcAiController* npc : serverNpcs) {
        // The held item is a network object of its own, so destroying the traveller is not relied
        // on to remove it.
        npc->npcInteractor->ServerDestroyHeldItem();
        Network::Destroy(npc->Object());
    }
    serverNpcs.Clear();
}

void NpcManager::StopTimers() {
    StopAllRoutines();
    CancelDelayedCalls();
}

void NpcManager::ServerPeriodicSpawnNpc() {
    if (!periodicSpawnLocations.empty()) ServerSpawnNpc(Random::Pick(periodicSpawnLocations), false);
}

void NpcManager::GiveBag(NpcAiController& npc) {
    NpcInteractor& hand = *npc.npcInteractor;
    auto& bag = *GetWorld().Instantiate(*Random::Pick(bagPrefabs)).Get<HeldItemInteractable>();
    // Posed before it is spawned, so that it first appears in the hand and not at the prefab's own
    // place.
    bag.Object().SetPose(hand.GetTargetPositionAndRotation(bag));
    Network::Spawn(bag.Object());
    bag.ServerInteract(hand);
}

// Deals from the back of a shuffled copy and refills only when that is used up. With 8 places and
// 5 per match, the second match takes the 3 left over and then 2 from a new shuffle.
Pose NpcManager::GetRandomSpawnLocation() {
    if (nextSpawnLocations.empty()) {
        nextSpawnLocations = gameStartSpawnLocations;
        ListExtensions::Shuffle(nextSpawnLocations);
    }
    const Pose location = nextSpawnLocations.back();
    nextSpawnLocations.pop_back();
    return location;
}

void NpcManager::CalculateNpcsInsideSecureZone() {
    npcsInsideSecureZone = serverNpcs.CountIf(std::mem_fn(&NpcAiController::IsInsideSecureZone));
}

Routine NpcManager::CoRerollMaxInSecureZone() {
    while (true) {
        // Waits before the first draw, so the current limit holds for one cooldown into the match.
        // StopTimers is what ends this endless loop.
        co_await Seconds(maxNpcsInSecureZoneRerollCooldown.Random());
        currentMaxNpcsInSecureZone = maxNpcsInSecureZoneRange.Random();
    }
}

} // namespace Roviraz
