#pragma once

#include "content/levels/terminal_plan.hpp"
#include "content/meshes/model.hpp"

namespace Roviraz {

class AudioSource;
class SceneObject;
class World;
struct TerminalPlan;

/// The match and all that it is played with: its manager and log, the lobby, spawns and cell, the gate, the finale and
/// the doors.
void AddMatch(World& world, const TerminalPlan& plan);

// The pieces of `AddMatch`.
void AddLobby(World& world, const TerminalPlan& plan);
void AddBoardingGate(World& world, const TerminalPlan& plan);
void AddFinale(World& world, const TerminalPlan& plan);
void AddSecurityFixtures(World& world, const TerminalPlan& plan);
/// The microphone on the officers' podium that the whole terminal hears.
void AddIntercom(World& world, const TerminalPlan::OfficersPost& post);
/// The police dog's home, with its door facing the way that the pose does.
void AddDogKennel(World& world, const Pose& pose);

/// A root that shows the mesh and is as solid as its bounds.
SceneObject& AddFixture(World& world, std::string name, const Pose& pose, const MeshPtr& mesh);
/// A root that notices people inside the box.
SceneObject& AddPeopleTrigger(World& world, std::string name, const Bounds& box);
/// A source that is heard alike everywhere.
AudioSource& AddTannoy(SceneObject& parent, float volume, const char* group);

} // namespace Roviraz
