#pragma once

namespace Roviraz {

class World;
struct Pose;
struct TerminalPlan;

/// The contraband and all that finds it: the stash, the lanes, the officers' tools, the robot and the cameras.
void AddScreening(World& world, const TerminalPlan& plan);

// The pieces of `AddScreening`.
/// A lane's belt is named "Belt " and the lane's name.
void AddScreeningLanes(World& world, const TerminalPlan& plan);
void AddRobot(World& world, const Pose& pose);
void AddCctv(World& world, const TerminalPlan& plan);

} // namespace Roviraz
