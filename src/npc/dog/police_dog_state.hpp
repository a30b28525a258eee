#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace Roviraz {

class NavMeshAgent;
class PoliceDogAi;
class SceneObject;

/// One thing that the police dog can be doing, on the host. The dog's brain keeps one of each for the dog's lifetime,
/// so a state remembers its fields from one visit to the next.
class PoliceDogState {
public:
    explicit PoliceDogState(PoliceDogAi& owner);
    virtual ~PoliceDogState() = default;

    virtual void OnEnter(PoliceDogState* oldState) = 0;
    virtual void OnExit(PoliceDogState* newState) = 0;
    virtual void OnUpdate(float deltaTime) = 0;

protected:
    /// States are no components, so their routines run on the brain.
    Task StartRoutine(Routine routine) const;
    static void StopRoutine(Task& routine) { routine.Stop(); }

    /// Gives the agent a path to the mesh's nearest point to `destination` at the dog's own height. False when there is
    /// no such point or path within `positionLeniency` metres, or when a full path is wanted and only part was found;
    /// the agent walks a partial path all the same.
    bool SetDestination(Vec3 destination, float positionLeniency, bool requireFullPaths) const;
    /// Without the sampling; a point more than a metre from the mesh is not reached.
    void SetDestinationDirectly(Vec3 destination) const;

    PoliceDogAi& ai;
    SceneObject& transform;
    NavMeshAgent* agent;
};

} // namespace Roviraz
