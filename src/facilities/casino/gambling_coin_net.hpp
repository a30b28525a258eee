#pragma once

#include "engine/render/material.hpp"
#include "facilities/casino/gambling_coin_fx_net.hpp"

namespace Roviraz {

class MeshRenderer;

/// The coin table's streak: each heads raises the level, and with it the multiplier and the coin's look.
class GamblingCoinNet final : public NetComponent {
public:
    /// The heads multiplier of each level.
    std::vector<float> levelMultipliers;
    float sideMultiplier = 2;
    /// The coin's look at each level; there are as many levels as looks.
    std::vector<Material> levelMaterials;
    Ref<MeshRenderer> meshRenderer;
    Ref<TableMoneyCounter> tableMoneyCounter;

    Synced<int> level{this, 0, &GamblingCoinNet::DeltaLevel};

    /// On the server: pays or takes the pot by the face, and moves the level.
    void ServerOnCoinFlipped(GamblingCoinFxNet::CoinOrientation orientation);
    void ServerResetLevel();

private:
    void OnStartServer() override;
    void OnStopServer() override;
    void OnStartClient() override { DeltaLevel(); }
    void DeltaLevel();
    int TopLevel() const { return std::max(int(levelMaterials.size()) - 1, 0); }
};

} // namespace Roviraz
