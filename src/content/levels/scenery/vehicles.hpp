#pragma once

#include "content/levels/scenery/piece.hpp"

namespace Roviraz {

/// The radius of an airliner's body, and the height of its axis above its wheels.
inline constexpr float FuselageRadius = 4.3f;
inline constexpr float FuselageHeight = 6.6f;

/// Its nose points along +z, and its origin is on its axis, between the wings.
Piece Airliner(const Color& livery, const Color& trim, bool wheelsDown = true, float wingLength = 20);

/// These stand on their wheels and drive toward +z.
Piece Car(const Color& paint, bool isTaxi);
Piece Bus(const Color& paint);
Piece BaggageTrain();

} // namespace Roviraz
