#pragma once

#include "engine/render/static_geometry.hpp"

namespace Roviraz {

/// A map of an interior's floor, x across and z down. Red is how much the static things around shut out the daylight,
/// and green how much they block the sun.
Image BakeFloorShade(std::span<const StaticGeometry::Piece> pieces, const Bounds& interior, Vec3 sunDirection);

} // namespace Roviraz
