#pragma once

namespace Roviraz {

class World;
struct TerminalPlan;

/// Somewhere to spend money: the vending machines, the shops' tills, the outfit shop, the casino corner's three tables,
/// and the departures boards.
void AddAttractions(World& world, const TerminalPlan& plan);

// The pieces of `AddAttractions`.
void AddVendingMachines(World& world, const TerminalPlan& plan);
void AddCasino(World& world, const TerminalPlan& plan);
void AddDepartureBoards(World& world, const TerminalPlan& plan);

} // namespace Roviraz
