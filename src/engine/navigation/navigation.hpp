#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/ref_list.hpp"
#include "engine/navigation/nav_path.hpp"

namespace Roviraz {

class NavMesh;
class NavMeshAgent;
class NavMeshObstacle;
class World;
struct NavBake;

/// The service that answers questions about the scene's navigation mesh, and moves the agents after each frame's
/// updates. Without a `NavMeshSurface` there is no mesh, and every question fails.
class Navigation {
public:
    explicit Navigation(World& world);
    ~Navigation();

    static Navigation& Current();

    /// The nearest point of the mesh, if there is one within that distance.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
    /// Both ends must be within a metre of the mesh.
    NavPath FindPath(Vec3 from, Vec3 to);

private:
    friend NavMeshAgent;
    friend NavMeshObstacle;

    NavMesh* Mesh();
    std::shared_ptr<const NavBake> Bake();
    void Step();
    void Steer(float seconds);
    void MoveObjects(float seconds);
    /// Follows every obstacle where the mesh is new, and otherwise only those that are yet to be followed.
    void UpdateObstacles(bool isNewMesh);

    World& world;
    std::unique_ptr<NavMesh> mesh;
    /// By a hash of what they were baked from, so that a reloaded scene finds its own.
    std::map<size_t, std::shared_ptr<const NavBake>> bakes;
    RefList<NavMeshAgent> agents;
    /// The agents in the list's order for the step, and those of them whose objects it moves. The first is taken
    /// from the list again only once an agent has joined or left it, so that the step does not read every agent's
    /// lifeline to find the same ones; each agent joins or leaves as it is switched on or off, which it always is
    /// before it is freed.
    std::vector<NavMeshAgent*> walking, moving;
    bool agentsChanged = false;
    RefList<NavMeshObstacle> obstacles;
    /// Those of `obstacles` whose objects have moved since the mesh last had them, or that it never had, so that the
    /// step need not read every obstacle to find the few that move; each is followed in the order of `obstacles`,
    /// which is that of `NavMeshObstacle::order`. Obstacles leave it as they are switched off.
    std::vector<NavMeshObstacle*> unfollowed, following;
    uint64_t obstaclesJoined = 0;
};

} // namespace Roviraz
