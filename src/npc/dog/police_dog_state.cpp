/*
 * Steering and routine plumbing that the dog's states share; the agent is copied from the brain at
 * construction, so the brain must have its own `agent` set before it builds its states.
 */
#include "npc/dog/police_dog_state.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "npc/dog/police_dog_ai.hpp"

namespace Roviraz {

PoliceDogState::PoliceDogState(PoliceDogAi& owner) : ai(owner), transform(owner.Object()), agent(owner.agent) {}

Task PoliceDogState::StartRoutine(Routine routine) const {
    return ai.Start(std::move(routine));
}

bool PoliceDogState::SetDestination(Vec3 destination, float positionLeniency, bool requireFullPaths) const {
    if (!agent) return false;
    // The dog stays on its own floor, whatever the height of what it goes for.
    const Vec3 level{destination.x, transform.Position().y, destination.z};
    const std::optional<Vec3> onMesh = Navigation::Current().SamplePosition(level, positionLeniency);
    if (!onMesh) return false;
    const NavPath path = agent->CalculatePath(*onMesh);
    // Leaves before `SetPath`, so the agent keeps the path that it had.
    if (path.status == PathStatus::Invalid) return false;
    agent->SetPath(path);
    return !requireFullPaths || path.status == PathStatus::Complete;
}

// Keeps the destination's own height and hands over the path whatever its status.
void PoliceDogState::SetDestinationDirectly(Vec3 destination) const {
    if (agent) agent->SetPath(agent->CalculatePath(destination));
}

} // namespace Roviraz
