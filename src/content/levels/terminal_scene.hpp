#pragma once

namespace Roviraz {

class World;

/// The builders of the scenes "Level 1" and "Level 2".
void BuildMainTerminal(World& world);
void BuildIslandTerminal(World& world);

} // namespace Roviraz
