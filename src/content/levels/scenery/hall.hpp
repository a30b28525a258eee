#pragma once

#include "content/levels/scenery/walls.hpp"

namespace Roviraz {

/// The floor, the glass walls, the entrances and the roof.
void PutHall(Site& site, const TerminalPlan& plan, const Theme& theme);
/// The deck over the checkpoint's flank. Its railing is open at the plan's stairhead, and on its north side for a jump.
void PutMezzanine(Site& site, const TerminalPlan& plan, const Theme& theme);
/// Polished tiles under a room.
void PutFloor(Site& site, const Bounds& room, const Color& tint);

/// The height of the roof's underside.
float RoofHeight(const TerminalPlan& plan, const Theme& theme, float x);

} // namespace Roviraz
