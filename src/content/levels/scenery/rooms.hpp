#pragma once

#include "content/levels/scenery/walls.hpp"

namespace Roviraz {

void PutStash(Site& site, const TerminalPlan::Stash& stash, const Theme& theme);
void PutBreakRoom(Site& site, const TerminalPlan::BreakRoom& room, const Theme& theme);
void PutCell(Site& site, const TerminalPlan::Cell& cell);
/// A lounge on the floor that is kept for the gaming tables.
void PutCasino(Site& site, const TerminalPlan::Attractions& attractions);
/// The doors of a pair of washrooms, for a wall.
Piece WashroomDoors();

} // namespace Roviraz
