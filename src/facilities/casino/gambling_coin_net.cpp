/*
 * Turns the face of a finished toss into a multiplier for the whole pot and moves the streak level
 * that picks the next one. The level is synced, and its hook changes the coin's material on the
 * peers. On the server, each accepted stake sends the level back to 0 through the counter's event.
 */
#include "facilities/casino/gambling_coin_net.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "facilities/casino/table_money_counter.hpp"

namespace Roviraz {

void GamblingCoinNet::OnStartServer() {
    if (tableMoneyCounter)
        tableMoneyCounter->ServerOnMoneyAddedEvent.Subscribe(this, &GamblingCoinNet::ServerResetLevel);
}

void GamblingCoinNet::OnStopServer() {
    if (tableMoneyCounter) tableMoneyCounter->ServerOnMoneyAddedEvent.Unsubscribe(this);
}

void GamblingCoinNet::ServerResetLevel() {
    if (RequireServer()) level = 0;
}

void GamblingCoinNet::ServerOnCoinFlipped(GamblingCoinFxNet::CoinOrientation orientation) {
    if (!RequireServer()) return;
    float multiplier = 0;
    switch (orientation) {
    case GamblingCoinFxNet::CoinOrientation::Heads:
        // Read before the level climbs: with multipliers 2 and 3, the first heads pays 2 and the
        // second 3. A level without an entry pays 1, which leaves stakes unchanged.
        multiplier = level >= 0 && level < int(levelMultipliers.size()) ? levelMultipliers[size_t(level.Get())] : 1;
        if (level < TopLevel()) level += 1;
        break;
    case GamblingCoinFxNet::CoinOrientation::Tails: level = 0; break;
    case GamblingCoinFxNet::CoinOrientation::Side:
        multiplier = sideMultiplier;
        level = TopLevel();
        break;
    }
    if (tableMoneyCounter) tableMoneyCounter->ServerApplyMultiplier(multiplier);
}

void GamblingCoinNet::DeltaLevel() {
    if (level < 0 || level >= int(levelMaterials.size())) return;
    if (Material* look = MaterialSlot(meshRenderer, 0)) *look = levelMaterials[size_t(level.Get())];
}

} // namespace Roviraz
