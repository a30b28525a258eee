#pragma once

namespace Roviraz {

class World;
struct TerminalPlan;

/// Things that stand about to be shoved, and are put back for each match.
void AddProps(World& world, const TerminalPlan& plan);

} // namespace Roviraz
