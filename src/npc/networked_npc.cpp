#include "npc/networked_npc.hpp"

#include "engine/core/world.hpp"
#include "npc/random_npc_generator.hpp"

namespace Roviraz {
namespace {

struct SeedSource {
    TovRandom rng;
};

} // namespace

void NetworkedNpc::ServerRegenerate() {
    if (!RequireServer()) return;
    skinSeed = PerWorld<SeedSource>().rng.Next();
}

void NetworkedNpc::DeltaSkinSeed() {
    // An officer's disguise is inactive, but has to be ready for a change of sides.
    if (auto* npcGenerator = Object().GetInChildren<RandomNpcGenerator>(Inactive::Include))
        npcGenerator->SetSeed(skinSeed);
}

} // namespace Roviraz
