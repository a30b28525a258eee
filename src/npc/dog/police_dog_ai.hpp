#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "npc/dog/police_dog_state.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AlertPoliceDogMode;
class BarkPoliceDogMode;
class BitePoliceDogMode;
class GrabJoint;
class JumpPoliceDogMode;
class NavMeshAgent;
class PlayerRagdollManager;
class PoliceDog;
class PoliceDogAnim;
class PoliceDogInteractable;

/// The police dog's brain, on the host only: it switches between the dog's states when a command or an event asks,
/// steers the agent, turns the dog and picks its animation. Clients see the dog's pose, its animation id and its modes.
class PoliceDogAi final : public NetComponent {
public:
    /// Seconds between two renewals of a moving state's destination.
    static constexpr float SetDestinationInterval = 0.1f;

    /// Seconds that an untamed dog keeps a victim once it has left the attack state.
    float untamedBiteDurationAfterAttack = 5;
    Ref<JumpPoliceDogMode> jumpMode;
    Ref<BarkPoliceDogMode> barkMode;
    Ref<BitePoliceDogMode> biteMode;
    Ref<AlertPoliceDogMode> alertMode;
    /// Carries the model, and rises during a jump.
    Ref<SceneObject> yOffsetTransform;
    /// Switched on by the host alone.
    Ref<NavMeshAgent> agent;
    Ref<PoliceDogAnim> anim;
    Ref<GrabJoint> biteJoint;
    /// Metres a second on top of the base speed.
    float additionalAgentSpeedBoost = 1;
    /// Degrees a second.
    float rotationSpeed = 720;
    /// Metres a second.
    float minVelocityToRotate = 0.1f;
    /// Metres from the heel point within which a heeling dog faces the same way as its handler.
    float rotationFussTargetThreshold = 2;
    /// Degrees a second of the shaking while it holds a victim.
    float maxDegreesPerSecondDuringAttack = 360;
    float attackRotationNoiseFrequency = 0.5f;

    PoliceDogState* CurrentState() const { return currentState; }
    template <class T>
    T* CurrentStateAs() const {
        return dynamic_cast<T*>(currentState);
    }
    bool IsTamed() const;
    /// The handler's body, or null while untamed.
    PlayerRagdollManager* HandlerRagdoll() const;
    PoliceDog* Dog() const { return policeDog; }

    /// Enters a state of type T, after `init` has set it up. Sniffing is on afterwards only when asked for and the dog
    /// is tamed.
    template <class T>
    void ServerTransition(std::function<void(T&)> init = {}, bool shouldEnableAlertMode = false) {
        ServerTransitionTo(
            typeid(T),
            [&init](PoliceDogState& state) {
                if (init) init(static_cast<T&>(state));
            },
            shouldEnableAlertMode);
    }
    void AddServerState(std::unique_ptr<PoliceDogState> state);

private:
    void OnCreate() override;
    void OnStartServer() override;
    void OnUpdate() override;

    void ServerTransitionTo(const std::type_info& type, const std::function<void(PoliceDogState&)>& init,
                            bool shouldEnableAlertMode);
    void LimitUntamedBite();
    void UpdateSpeed();
    Quat WantedFacing(float planarSpeed) const;
    void Turn(const Quat& wanted);
    void AnimateBySpeed(float planarSpeed);

    std::vector<std::pair<std::type_index, std::unique_ptr<PoliceDogState>>> serverStates;
    PoliceDogState* currentState = nullptr;
    float targetSpeed = 0;
    Ref<PoliceDog> policeDog;
    Ref<PoliceDogInteractable> interactable;
    float untamedBiteAfterAttackTimer = 0;
};

} // namespace Roviraz
