#pragma once

#include "helpers/tov_random.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AudioSource;
class SoloCup;
class TableMoneyCounter;

/// The shell game. Exactly 5, 10, 25 or 100 on the empty pot starts a game of level 1 to 4: the host shows the prize
/// under one cup, every peer plays the same seeded shuffle, and then a right pick doubles the pot and pays it out while
/// a wrong one loses it.
class CupManager final : public NetComponent {
public:
    /// The stakes that start a game, by level from 1.
    static constexpr std::array<int, 4> LevelStakes{5, 10, 25, 100};

    Ref<TableMoneyCounter> tableMoneyCounter;
    /// Their order is what the shuffle's draws name.
    std::vector<Ref<SoloCup>> soloCups;
    Ref<AudioSource> headsSfx, tailsSfx;

    Synced<bool> isGameRunning{this};
    /// The shuffle is over, and a pick is taken.
    Synced<bool> canGuess{this};

    Broadcast<int, uint64_t> RpcStartShuffle{this, "RpcStartShuffle", &CupManager::StartShuffle};
    Broadcast<> RpcPlayWinSfx{this, "RpcPlayWinSfx", &CupManager::PlayWinSfx};
    Broadcast<> RpcPlayLoseSfx{this, "RpcPlayLoseSfx", &CupManager::PlayLoseSfx};
    /// Every cup to where it stood at first, so that all peers shuffle from the same places.
    Broadcast<> RpcPutCupsBack{this, "RpcPutCupsBack", &CupManager::PutCupsBack};

    void ServerStartGame(int level);
    void ServerHandleGuess(SoloCup& cup);

    /// Two different cups, from the shuffle's generator.
    std::pair<int, int> GetRandomCupPair(TovRandom& rng) const;
    Vec3 GetRandomPointInRadius(TovRandom& rng, float radius) const;
    /// The shuffle of a level on this peer alone; it moves the cups as every peer does with the same seed.
    Routine CoShuffle(int level, uint64_t seed);

private:
    struct CrazySwapData {
        bool performActualSwap = false;
        Vec3 p1A, p2A, p1B, p2B;
    };

    void OnCreate() override;
    void OnStartServer() override;
    void OnStopServer() override;

    void ServerOnPotChanged(int before, int now);
    void ServerStopGame();
    Routine ServerCoGame(int level);
    Routine ServerCoResolveGuess(Ref<SoloCup> cup);
    void StartShuffle(int level, uint64_t seed);
    void PutCupsBack();
    void PlayWinSfx();
    void PlayLoseSfx();

    CrazySwapData BuildCrazySwapData(TovRandom& rng) const;
    Routine SwapCups(int a, int b, float duration, float maxHeight, float curveAmount);
    Routine CrazySwapCups(int a, int b, float duration, CrazySwapData data);
    SceneObject* CupObject(int index) const;

    std::vector<Vec3> initialPositions;
    Vec3 tableCenter{};
    Ref<SoloCup> serverChosenCup;
    int currentRevealIndex = 0;
    bool isResolvingGuess = false;
    Task serverGame, shuffle;
    TovRandom gameSeedRng;
};

} // namespace Roviraz
