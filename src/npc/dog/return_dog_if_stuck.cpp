/*
 * On the server, outside the boarding window, each physics step compares the dogs' positions with
 * the zone's world bounds and has a dog's cage take it back; a dog without a cage is left alone.
 */
#include "npc/dog/return_dog_if_stuck.hpp"

#include "engine/physics/collider.hpp"
#include "match/game_manager.hpp"
#include "npc/dog/dog_cage_manager.hpp"
#include "npc/dog/police_dog.hpp"
#include "replication/network.hpp"

namespace Roviraz {

void ReturnDogIfStuck::OnPhysicsStep() {
    if (!Network::IsServerActive() || GameManager::IsBoardingWindow() || !teleportZone) return;
    for (PoliceDog* dog : PoliceDog::Instances())
        if (dog && dog->ServerDogCage && teleportZone->WorldBounds().Contains(dog->Object().Position()))
            dog->ServerDogCage->ServerTakeBack();
}

} // namespace Roviraz
