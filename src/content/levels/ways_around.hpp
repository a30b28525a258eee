#pragma once

namespace Roviraz {

class World;
struct TerminalPlan;

/// What takes people up to the deck and round the checkpoint: its ladders and escalators.
void AddWaysAround(World& world, const TerminalPlan& plan);

} // namespace Roviraz
