/*
 * Runs the dog as a state machine on the host. A transition sets up one of the states built on
 * creation, makes it current and calls its exit and entry hooks. Each frame the brain limits an
 * untamed bite, sets the agent's speed, updates the state, and only then turns and animates the
 * dog from the resulting velocity. States are found by their exact type, so a new one must be
 * registered before anything asks for it.
 */
#include "npc/dog/police_dog_ai.hpp"

#include <cxxabi.h>

#include "contraband/bag_interactable.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "npc/dog/alert_police_dog_mode.hpp"
#include "npc/dog/alert_police_dog_state.hpp"
#include "npc/dog/bite_police_dog_mode.hpp"
#include "npc/dog/fass_police_dog_state.hpp"
#include "npc/dog/jump_police_dog_mode.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_anim.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "npc/dog/police_dog_states.hpp"
#include "npc/dog/such_police_dog_state.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {
namespace {

using Anim = PoliceDogAnim::AnimState;

/// Metres a second.
constexpr float RunningSpeed = 10;
constexpr float LeapingSpeed = 12.5f;

// Gives the bare class name for the log, so Roviraz::FassPoliceDogState becomes
// FassPoliceDogState. Without a colon, npos + 1 wraps to 0 and the whole name is kept. The
// demangler allocates with malloc, hence std::free.
std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

} // namespace

bool PoliceDogAi::IsTamed() const {
    return interactable && interactable->handler;
}

PlayerRagdollManager* PoliceDogAi::HandlerRagdoll() const {
    const PlayerInteractor* handler = interactable ? interactable->handler.Get() : nullptr;
    return handler ? handler->PlayerRagdoll() : nullptr;
}

void PoliceDogAi::AddServerState(std::unique_ptr<PoliceDogState> state) {
    // Read before the move below, which leaves the pointer null.
    const std::type_index type = typeid(*state);
    serverStates.emplace_back(type, std::move(state));
}

void PoliceDogAi::ServerTransitionTo(const std::type_info& type, const std::function<void(PoliceDogState&)>& init,
                                     bool shouldEnableAlertMode) {
    if (!RequireServer()) return;
    // Tameness is judged at this moment, so a dog tamed later starts sniffing only with a further
    // transition that asks for it.
    if (alertMode) alertMode->ServerAreAlertsEnabled = shouldEnableAlertMode && IsTamed();
    const auto found =
        std::ranges::find(serverStates, std::type_index(type), [](const auto& entry) { return entry.first; });
    if (found == serverStates.end()) {
        Log::Error("Failed to transition to state of type: {} from state of type: {}", TypeName(type),
                   currentState ? TypeName(typeid(*currentState)) : "");
        return;
    }
    PoliceDogState& next = *found->second;
    // Runs ahead of both hooks, so that OnEnter finds its settings. A state may follow itself, and
    // then OnExit runs on the object just set up and must not clear those settings.
    if (init) init(next);
    PoliceDogState* old = std::exchange(currentState, &next);
    if (old) old->OnExit(&next);
    next.OnEnter(old);
}

void PoliceDogAi::OnCreate() {
    // The agent must not rotate the dog, as Turn does that.
    if (agent) agent->angularSpeed = 0;
    AddServerState(std::make_unique<FussPoliceDogState>(*this));
    AddServerState(std::make_unique<SitzPoliceDogState>(*this));
    AddServerState(std::make_unique<SoIstBravPoliceDogState>(*this));
    AddServerState(std::make_unique<PlatzPoliceDogState>(*this));
    AddServerState(std::make_unique<StehPoliceDogState>(*this));
    AddServerState(std::make_unique<FassPoliceDogState>(*this));
    AddServerState(std::make_unique<VorausPoliceDogState>(*this));
    AddServerState(std::make_unique<KommPoliceDogState>(*this));
    AddServerState(std::make_unique<AlertPoliceDogState>(*this));
    AddServerState(std::make_unique<SuchPoliceDogState>(*this));
    policeDog = Object().Get<PoliceDog>();
    interactable = Object().Get<PoliceDogInteractable>();
}

void PoliceDogAi::OnStartServer() {
    if (agent) agent->SetEnabled(true);
    ServerTransition<SitzPoliceDogState>([](SitzPoliceDogState&) {}, false);
}

void PoliceDogAi::OnUpdate() {
    if (!IsServer() || !agent || !agent->IsEnabled()) return;
    LimitUntamedBite();
    UpdateSpeed();
    if (currentState) currentState->OnUpdate(Time::Delta());
    const float planarSpeed = Length(Flat(agent->Velocity()));
    Turn(WantedFacing(planarSpeed));
    AnimateBySpeed(planarSpeed);
}

void PoliceDogAi::LimitUntamedBite() {
    // Only the attack state resets the timer. Outside it, time adds up while an untamed dog bites,
    // and taming pauses the count without clearing it.
    if (CurrentStateAs<FassPoliceDogState>()) {
        untamedBiteAfterAttackTimer = 0;
        return;
    }
    if (!biteMode || !biteMode->IsBiting() || IsTamed()) return;
    untamedBiteAfterAttackTimer += Time::Delta();
    if (untamedBiteAfterAttackTimer > untamedBiteDurationAfterAttack) biteMode->ServerReleaseBite();
}

void PoliceDogAi::UpdateSpeed() {
    const bool leaping = jumpMode && jumpMode->IsJumping();
    // With the default boost of 1 this gives 11 on the ground and 13.5 in a leap.
    targetSpeed = (leaping ? LeapingSpeed : RunningSpeed) + additionalAgentSpeedBoost;
    if (!Approximately(agent->speed, targetSpeed)) agent->speed = targetSpeed;
}

Quat PoliceDogAi::WantedFacing(float planarSpeed) const {
    // Later rules override earlier ones: the present facing, the direction of travel, the
    // handler's facing near the heel point, the alert item while standing, and last a sniffed bag,
    // even on the move.
    Quat wanted = Object().Rotation();
    if (planarSpeed > minVelocityToRotate) wanted = LookRotation(Flat(agent->Velocity()));
    const auto* heel = CurrentStateAs<FussPoliceDogState>();
    if (heel && heel->Target && Distance(Object().Position(), heel->Target->Position()) < rotationFussTargetThreshold)
        wanted = LookRotation(heel->Target->Forward());
    const auto* alert = CurrentStateAs<AlertPoliceDogState>();
    if (alert && alert->TargetItem && planarSpeed <= minVelocityToRotate) {
        const Vec3 toItem = Flat(alert->TargetPosition() - Object().Position());
        // Closer than about 3 cm there is no usable direction, so the earlier choice stands.
        if (SqrLength(toItem) > 0.001f) wanted = LookRotation(toItem);
    }
    if (const BagInteractable* bag = alertMode ? alertMode->ServerSniffTarget.Get() : nullptr) {
        const Vec3 toBag = Flat(bag->CentrePosition() - Object().Position());
        if (SqrLength(toBag) > 0.001f) wanted = LookRotation(toBag);
    }
    return wanted;
}

void PoliceDogAi::Turn(const Quat& wanted) {
    const auto* attack = CurrentStateAs<FassPoliceDogState>();
    if (!attack || !attack->HasAttackedTarget())
        return Object().SetRotation(RotateTowards(Object().Rotation(), wanted, rotationSpeed * Time::Delta()));
    // Shaking its head with the victim in its jaws.
    const float noise = PerlinNoise(static_cast<float>(Time::Now()) * attackRotationNoiseFrequency, 0);
    // The wanted facing is ignored here. Noise of 0.5 holds the yaw still, and 0.75 turns it at
    // half the maximum, 180 degrees a second by default.
    const float yaw = EulerAngles(Object().Rotation()).y;
    Object().SetRotation(Euler(0, yaw + Time::Delta() * maxDegreesPerSecondDuringAttack * (2 * noise - 1), 0));
}

void PoliceDogAi::AnimateBySpeed(float planarSpeed) {
    // Below 0.5 the clip is left as it was, so a resting state can choose its own. From there on
    // speed decides: 2 gives Walking01, exactly 3 Walking02, and 6 or more Running.
    if (!anim || planarSpeed < 0.5f) return;
    anim->ServerSetState(planarSpeed < 3 ? Anim::Walking01 : planarSpeed < 6 ? Anim::Walking02 : Anim::Running);
}

} // namespace Roviraz
