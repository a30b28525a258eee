#pragma once

namespace Roviraz {

class World;

/// Each raises a terminal's building, furniture and surroundings, and sets its daylight.
void RaiseMainTerminal(World& world);
void RaiseIslandTerminal(World& world);

} // namespace Roviraz
