#include "helpers/layers.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz::Layers {

void Install(World& world) {
    CollisionTable& table = world.Service<Physics>().collisions;
    const LayerMask loose = LayerMask::Of(FreeItem, Prop);
    const LayerMask standing = Players | LayerMask::Of(Traveller);

    for (const int layer : {Effects, HeldItem, Hotspot}) table.Set(layer, {});
    // Someone who walks has no weight to give way with, and would press a fallen body through the floor.
    table.Set(Bone, Walls | loose | LayerMask::Of(Bone));
    table.Set(Debris, Walls);
    table.Set(PeopleSensor, standing | LayerMask::Of(Bone));
    table.Set(ItemSensor, LayerMask::Of(FreeItem));
}

} // namespace Roviraz::Layers
