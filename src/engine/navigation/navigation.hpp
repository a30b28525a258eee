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
    void UpdateObstacles();

    World& world;
    std::unique_ptr<NavMesh> mesh;
    /// By a hash of what they were baked from, so that a reloaded scene finds its own.
    std::map<size_t, std::shared_ptr<const NavBake>> bakes;
    RefList<NavMeshAgent> agents;
    /// The agents in the list's order for the step, and those of them whose objects it moves.
    std::vector<NavMeshAgent*> walking, moving;
    RefList<NavMeshObstacle> obstacles;
};

} // namespace Roviraz
