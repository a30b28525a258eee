/*
 * The common ground of a traveller's states. Activating a state's object finds the agent and the
 * controller above it, resets the state and starts its ticks; deactivating it undoes this. A state
 * steers with `SetDestination` and leaves through the controller.
 */
#include "npc/npc_ai.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "npc/npc_ai_controller.hpp"

namespace Roviraz {

bool NpcAi::AgentReady() const {
    return agent && agent->IsOnNavMesh();
}

const WeightedNpcAi* NpcAi::ChooseRandomState(std::span<const WeightedNpcAi> states) {
    if (states.empty()) return nullptr;
    float total = 0;
    for (const WeightedNpcAi& entry : states) total += entry.weight;
    // With weights 1 and 3 a draw of 2.5 passes over the first entry (sum 1) and takes the second
    // (sum 4), which so wins three times in four.
    const float drawn = Random::Range(0, total);
    float sum = 0;
    for (const WeightedNpcAi& entry : states)
        if ((sum += entry.weight) > drawn) return &entry;
    // Reached when no sum exceeds the draw, as when all weights are zero.
    return &states.back();
}

NpcInteractor& NpcAi::Hand() const {
    return *aiController->npcInteractor;
}

Vec3 NpcAi::Position() const {
    return Object().Position();
}

bool NpcAi::SetDestination(Vec3 target, float positionLeniency, bool requireFullPaths) {
    if (!AgentReady()) return false;
    const std::optional<Vec3> onMesh = Navigation::Current().SamplePosition(target, positionLeniency);
    if (!onMesh) return false;
    // Stored before the path is known, so it changes even when the result is false for want of a
    // path.
    destination = *onMesh;
    const NavPath path = agent->CalculatePath(destination);
    agent->SetPath(path);
    return requireFullPaths ? path.status == PathStatus::Complete : path.status != PathStatus::Invalid;
}

void NpcAi::TransitionTo(NpcAi* next) {
    if (next) aiController->ServerTransition(*this, *next);
}

void NpcAi::ChooseNextState(std::span<const WeightedNpcAi> nextStates) {
    if (const WeightedNpcAi* chosen = ChooseRandomState(nextStates)) TransitionTo(chosen->state);
}

void NpcAi::OnEnable() {
    agent = Object().GetInParent<NavMeshAgent>();
    aiController = Object().GetInParent<NpcAiController>();
    // Comes after the lookups, and in `OnDisable` before they are cleared, so that a state's reset
    // can use the agent and the controller.
    ResetState();
    // The random phase spreads a hundred travellers' ticks over the period.
    Every(Random::Range(0, TickDeltaTime), TickDeltaTime, [this] {
        if (AgentReady()) Tick();
    });
}

void NpcAi::OnDisable() {
    CancelDelayedCalls();
    ResetState();
    agent = nullptr;
    aiController = nullptr;
}

} // namespace Roviraz
