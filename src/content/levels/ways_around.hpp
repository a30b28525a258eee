#pragma once

namespace Roviraz {

class World;
struct Pose;
struct TerminalPlan;

/// What takes people up to the deck and round the checkpoint, its ladders and escalators, and the bins beside them.
void AddWaysAround(World& world, const TerminalPlan& plan);

/// The glass lift from the floor to the deck, part of `AddWaysAround`.
void AddLift(World& world, const TerminalPlan& plan);
/// The segway, likewise.
void AddSegway(World& world, const Pose& place);

} // namespace Roviraz
