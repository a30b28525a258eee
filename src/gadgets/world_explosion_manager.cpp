/*
 * A blast is handled in two stages on the host. Doors, dogs, segways and people react at once; the
 * push on loose bodies follows one physics step later, in a routine. Both stages collect their
 * colliders in the same `buffer`, which works because each fills it and reads it to the end
 * without waiting in between.
 */
#include "gadgets/world_explosion_manager.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "facilities/break_room_door.hpp"
#include "facilities/segway_interactable.hpp"
#include "helpers/layers.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/player_ragdoll_manager.hpp"

namespace Roviraz {

void WorldExplosionManager::ServerTriggerExplosion(Vec3 position, float radius, float force, float upwardsModifier,
                                                   float playerRagdollRadius) {
    if (!RequireServer()) return;
    // Doors and dogs are measured against their own radii, so the blast's `radius` plays no part
    // for them.
    for (BreakRoomDoor* door : BreakRoomDoor::DoorInstances())
        if (Distance(position, door->blastOpenTransform->Position()) <= door->explosionNearbyBlastOpenRadius)
            door->ServerBlastOpenDoor();
    for (PoliceDog* dog : PoliceDog::Instances())
        if (dog && Distance(position, dog->GetTargetTransform().Position()) <= dog->explosionsKillRadius)
            dog->ServerAnimalAbuse();
    SegwayInteractable::ServerOnExplosion(position, radius, force, upwardsModifier);
    KnockPeopleDown(position, radius, playerRagdollRadius);
    Start(CoExplode(position, radius, force, upwardsModifier));
}

float WorldExplosionManager::GetRagdollSeconds(float distance, float playerRagdollRadius) const {
    // With the defaults of 7 and 1 seconds, a player 5 m away in a 10 m radius stays down for 4
    // seconds.
    return playerRagdollSeconds.Lerp(InverseLerp(0, playerRagdollRadius, distance));
}

void WorldExplosionManager::KnockPeopleDown(Vec3 position, float radius, float playerRagdollRadius) {
    Physics::Current().OverlapSphere(position, radius, buffer, Layers::People);
    for (const Collider* collider : buffer) {
        // The hit collider may sit deep in a person's hierarchy, while the ragdoll managers are
        // looked for on the root.
        const SceneObject& root = collider->Object().Root();
        if (auto* traveller = root.Get<NpcRagdollManager>()) traveller->ServerBeginRagdollIfNot();
        auto* player = root.Get<PlayerRagdollManager>();
        // Measured to the player's target point and not to the collider, so a player whose
        // collider touches the sphere can still stay standing. Infinity stands for no player, and
        // fails the comparison below for finite radii.
        const float distance = player ? Distance(position, player->GetTargetTransform().Position()) : Infinity;
        // The smaller radius decides: with 10 and 6, a player at 8 m is not knocked down.
        if (distance <= std::min(radius, playerRagdollRadius))
            player->ServerBeginRagdoll({}, GetRagdollSeconds(distance, playerRagdollRadius));
    }
}

Routine WorldExplosionManager::CoExplode(Vec3 position, float radius, float force, float upwardsModifier) {
    // By then those who were knocked down have bodies to throw.
    co_await NextPhysicsStep();
    // Searched afresh, since the bodies to throw may not have existed at the first search. Walls
    // are left out of it.
    Physics::Current().OverlapSphere(position, radius, buffer, ~Layers::Walls);
    for (const Collider* collider : buffer) {
        // Colliders without a body cannot be pushed and are skipped.
        Rigidbody* body = collider->AttachedBody();
        // A wrecked segway's pieces are each peer's own, and its broadcast throws them once on every peer alike.
        if (!body || body->Object().Get<SegwayEffects>()) continue;
        body->AddExplosionForce(force, position, radius, upwardsModifier);
    }
}

} // namespace Roviraz
