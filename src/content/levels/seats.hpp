#pragma once

namespace Roviraz {

class World;
struct TerminalPlan;

/// Makes every seat of the terminal's seating one that a smuggler can sit on, and puts the outfit booth in the lobby.
void AddSeats(World& world, const TerminalPlan& plan);

} // namespace Roviraz
