#pragma once

#include <random>

#include "support/party.hpp"

namespace Roviraz {

/// Plays one peer by seeded random input: it runs about, and now and then turns up beside something and tries keys on
/// it.
class Bot {
public:
    Bot(Peer& played, uint64_t seed) : peer(played), random(seed) {}

    Peer& GetPeer() const { return peer; }
    /// Before each frame.
    void Think();
    /// Lets go of every key.
    void Rest();

private:
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    void Roam();
    void Visit();
    void PressSomething();

    Peer& peer;
    std::mt19937_64 random;
    Ref<SceneObject> target;
    double nextPlan = 0;
    double nextPress = 0;
    float turnRate = 0;
};

/// Every synchronised variable of a peer as its bytes, by "netId object/component#index".
using SyncedState = std::map<std::string, std::vector<uint8_t>>;

SyncedState SynchronisedState(Peer& peer);
/// The names of the variables that differ, or that only one side has.
std::vector<std::string> Differences(const SyncedState& a, const SyncedState& b);

} // namespace Roviraz
