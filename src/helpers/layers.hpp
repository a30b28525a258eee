#pragma once

#include <bit>

#include "engine/physics/layer_mask.hpp"

namespace Roviraz {

class World;

/// What each layer of scene objects is for.
namespace Layers {

/// Floors, walls, furniture and fixtures: everything that is not given a layer.
inline constexpr int Scenery = 0;
/// Stops people and things, but no ray or camera: an invisible fence.
inline constexpr int Fence = 2;
/// Interface and effects, which nothing touches.
inline constexpr int Effects = 5;
inline constexpr int LocalPlayer = 6;
inline constexpr int RemotePlayer = 7;
inline constexpr int Bone = 8;
inline constexpr int FreeItem = 9;
inline constexpr int Traveller = 10;
/// Loose things that can be shoved but not carried.
inline constexpr int Prop = 11;
inline constexpr int HeldItem = 12;
/// Triggers that should notice only people, standing or down.
inline constexpr int PeopleSensor = 13;
/// Triggers that should notice only free items.
inline constexpr int ItemSensor = 14;
/// Can be hovered and shot, but is not in anybody's way.
inline constexpr int Hotspot = 15;
/// Fragments and projectiles, which bounce off the scenery alone.
inline constexpr int Debris = 16;

inline constexpr LayerMask Players = LayerMask::Of(LocalPlayer, RemotePlayer);
inline constexpr LayerMask People = Players | LayerMask::Of(Traveller, Bone);
/// What travellers find their way around.
inline constexpr LayerMask Walls = LayerMask::Of(Scenery, Fence);
inline constexpr LayerMask Ground = Walls | LayerMask::Of(RemotePlayer, Traveller, Prop, FreeItem);
/// What a camera may not pass through.
inline constexpr LayerMask BlocksView = LayerMask::Of(Scenery);
/// What the local player can point at or shoot, which leaves out its own standing body.
inline constexpr LayerMask Aimable = ~LayerMask::Of(Fence, Effects, LocalPlayer, PeopleSensor, ItemSensor, Debris);

/// Fills in the world's table of which layers touch which.
void Install(World& world);

} // namespace Layers

namespace Tovrin::Tov {
/// The highest layer of a mask, which for a mask of one layer is that layer; 0 for an empty mask.
constexpr int GetLayerIndex(LayerMask layerMask) {
    return 31 - std::countl_zero(layerMask.value | 1U);
}
} // namespace Tovrin::Tov

namespace Tov = Tovrin::Tov;

} // namespace Roviraz
