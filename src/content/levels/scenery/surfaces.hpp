#pragma once

#include "engine/render/material.hpp"

/// The painted textures of the terminals. Those that repeat are pale, to be tinted.
namespace Roviraz::Surfaces {

/// Two tiles by two.
const TexturePtr& FloorTiles();
const TexturePtr& Carpet();
const TexturePtr& Planks();
const TexturePtr& HazardStripes();

inline constexpr int PosterCount = 6;
/// All the posters side by side, each two wide and three high.
const TexturePtr& Posters();
Rect PosterUv(int index);

/// A screen of flights, twice as wide as it is high.
const TexturePtr& FlightList();
/// Land and sea, for a globe.
const TexturePtr& WorldMap();

} // namespace Roviraz::Surfaces
