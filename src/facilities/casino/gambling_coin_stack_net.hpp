#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class AudioSource;
class GamblingCoinFxNet;
class GamblingCoinNet;
class TableMoneyCounter;
class Template;

/// The coin table's pot as a pile of big coins, a hundred each, and cents. Clicking it gives a player back their
/// stake, and the streak starts again.
class GamblingCoinStackNet final : public Interactable {
public:
    /// Big coins drawn at most; the count itself is not cut.
    static constexpr int MostCoinsShown = 60;

    Ref<AudioSource> stackSfx;
    const Template* coinTemplate = nullptr;
    /// Metres: the ring's radius and the step between rings.
    float coinStackRadius = 0.1f;
    float coinLayerHeight = 0.02237524f;
    int coinsPerLayer = 6;
    const Template* centTemplate = nullptr;
    float centStackRadius = 0.05f;
    float centLayerHeight = 0.01118762f;
    int centsPerLayer = 6;
    Ref<TableMoneyCounter> tableMoneyCounter;

    Synced<int> coinCount{this, 0, &GamblingCoinStackNet::DeltaCoinCount};
    Synced<int> centCount{this, 0, &GamblingCoinStackNet::DeltaCentCount};

    bool AnyMoneyStacked() const { return !coins.empty() || !cents.empty(); }
    int64_t TotalMoney() const { return int64_t{centCount} + 100 * int64_t{coinCount}; }

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    void ServerSetMoneyAmount(int amount);
    void ServerSetMoney(int coinsNow, int centsNow);

private:
    void OnStart() override;
    void OnStartServer() override;
    void OnStopServer() override;
    void DeltaCoinCount(int before, int now);
    void DeltaCentCount(int before, int now);
    /// Builds or takes away pieces until `count` show, up to `most`.
    void ShowPieces(const Template* piece, int count, int most, float radius, float layerHeight, int perLayer,
                    std::vector<Ref<SceneObject>>& pieces);
    void PlaceTemplateWithIndex(const Template& piece, int perLayer, float radius, float layerHeight,
                                std::vector<Ref<SceneObject>>& pieces, int index);

    std::vector<Ref<SceneObject>> coins, cents;
    Ref<GamblingCoinFxNet> gamblingCoinFx;
    Ref<GamblingCoinNet> gamblingCoin;
};

} // namespace Roviraz
