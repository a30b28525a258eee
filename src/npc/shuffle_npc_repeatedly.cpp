/*
 * Reseeds the generator on the same object, if there is one, from its own random sequence at every
 * period.
 */
#include "npc/shuffle_npc_repeatedly.hpp"

#include "engine/core/scene_object.hpp"
#include "npc/random_npc_generator.hpp"

namespace Roviraz {

void ShuffleNpcRepeatedly::OnEnable() {
    Every(0, period, [this] { Shuffle(); });
}

void ShuffleNpcRepeatedly::Shuffle() {
    if (auto* generator = Object().Get<RandomNpcGenerator>()) generator->SetSeed(randomTovRandom.Next());
}

} // namespace Roviraz
