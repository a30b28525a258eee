#pragma once

#include <span>
#include <vector>

#include "engine/core/component.hpp"
#include "helpers/tov_range.hpp"
#include "voice/commands/vosk_command_type.hpp"

namespace Roviraz {

class NavMeshAgent;
class NpcAi;
class NpcAiController;
class NpcInteractor;

/// A state that may come next, and how likely it is against the others of its list.
struct WeightedNpcAi {
    float weight = 1;
    Ref<NpcAi> state;
};

/// One thing that a traveller can be doing. Each state has an object of its own, of which one is active at a time, and
/// only on the host. A tick must end as soon as it has made a transition.
class NpcAi : public Component {
public:
    /// Seconds between ticks; it is also what a state's timers advance by.
    static constexpr float TickDeltaTime = 0.4f;

    /// The last point that `SetDestination` found on the mesh.
    Vec3 Destination() const { return destination; }
    bool AgentReady() const;
    /// Null for an empty list.
    static const WeightedNpcAi* ChooseRandomState(std::span<const WeightedNpcAi> states);

    /// Runs on activation, and again on deactivation.
    virtual void ResetState() = 0;
    virtual void OnVoiceCommand(VoskCommandType) {}

protected:
    virtual void Tick() = 0;

    /// These three are there while the state is active.
    NavMeshAgent& Agent() const { return *agent; }
    NpcAiController& AiController() const { return *aiController; }
    NpcInteractor& Hand() const;

    Vec3 Position() const;
    float DistanceToDestination() const { return Distance(Position(), destination); }
    /// Sets off for the nearest point of the mesh within the leniency, even when the path stops short of it.
    bool SetDestination(Vec3 target, float positionLeniency = 0.5f, bool requireFullPaths = false);
    void HoldStill() { SetDestination(Position()); }

    /// Both do nothing when there is nowhere to go.
    void TransitionTo(NpcAi* next);
    void ChooseNextState(std::span<const WeightedNpcAi> nextStates);

private:
    void OnEnable() final;
    void OnDisable() final;

    Ref<NavMeshAgent> agent;
    Ref<NpcAiController> aiController;
    Vec3 destination;
};

} // namespace Roviraz
