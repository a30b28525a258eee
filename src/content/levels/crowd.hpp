#pragma once

namespace Roviraz {

class World;
struct TerminalPlan;

/// The travellers' side of a terminal: the navigation mesh, their targets and queues, and the manager that spawns them.
/// It needs the belts to be there, and has to hear of a match's start after the item reset, which would take their
/// bags.
void AddCrowd(World& world, const TerminalPlan& plan);

} // namespace Roviraz
