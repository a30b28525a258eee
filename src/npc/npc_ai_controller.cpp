/*
 * Runs one traveller on the host. Sprinting, dancing and carried items do not touch the agent
 * themselves: they change fields, and `OnPhysicsStep` turns these into speed, turning rate and
 * acceleration. Spoken commands pass a chance and a delay first, then act here, in the active
 * state, or in both. One state hands over to the next through `ServerTransition`.
 */
#include "npc/npc_ai_controller.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "npc/npc_interactor.hpp"
#include "npc/npc_manager.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "npc/secure_zone_manager.hpp"
#include "npc/states/enter_npc_ai.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/player_emoter.hpp"
#include "voice/commands/voice_controlled_indicator.hpp"

namespace Roviraz {

// The value holds for its whole interval and then jumps to a new one, drawn together with the next
// interval.
float NpcAiController::Whim::Step(const TovRangeFloat& values, const TovRangeFloat& intervals) {
    secondsLeft -= Time::PhysicsDelta;
    if (secondsLeft <= 0) *this = {values.Random(), intervals.Random()};
    return value;
}

bool NpcAiController::AgentReady() const {
    return agent && agent->IsOnNavMesh();
}

bool NpcAiController::IsInsideSecureZone() const {
    const auto* body = Object().Get<NpcRagdollManager>();
    const SecureZoneManager* zone = SecureZoneManager::Instance();
    return !(body && body->IsRagdolled()) && zone && zone->IsPointInSecureZone(Object().Position());
}

float NpcAiController::GetRandomlySprintChance() const {
    return NpcManager::IsHardMode() ? hardModeRandomlySprintChance : randomlySprintChance;
}

NpcAi* NpcAiController::ActiveState() const {
    const auto active =
        std::ranges::find_if(npcAiStates, [](const NpcAi* state) { return state && state->IsRunning(); });
    return active == npcAiStates.end() ? nullptr : active->Get();
}

void NpcAiController::ServerTransition(NpcAi& oldState, NpcAi& newState) {
    if (!RequireServer()) return;
    // Drawn anew at each switch, so a refusal to sprint that is already running may end sooner or
    // later than it would have.
    stopRunningObeyTime = stopRunningObeyTimeRange.Random();
    // The old state goes off before the new one comes on, so the two never run together.
    oldState.Object().SetActive(false);
    newState.Object().SetActive(true);
    if (&oldState == &newState) newState.ResetState();
}

void NpcAiController::ServerOnVoiceCommand(VoskCommandType type, float t) {
    if (!RequireServer()) return;
    // By the default ranges, a `t` of 0.5 gives a chance of 0.5 and a delay of 0.75 seconds.
    if (Random::Value() <= voiceCommandObeyChanceRange.Lerp(t))
        Start(CoObeyVoiceCommand(type, voiceCommandObeyDelayRange.Lerp(t)));
}

void NpcAiController::ForwardVoiceCommand(VoskCommandType type) {
    if (NpcAi* state = ActiveState()) state->OnVoiceCommand(type);
}

void NpcAiController::ServerNotifyHoldingItem(HeldItemInteractable& item) {
    if (!RequireServer()) return;
    heldItemInteractable = item;
    heldItemSpeedFactor = item.movementSpeedMultiplier;
}

void NpcAiController::ServerNotifyLetGo(const HeldItemInteractable& item) {
    // Only the item taken last may reset the pace: if the traveller has taken a second item before
    // word comes that the first was let go, the second one's factor stays.
    if (heldItemInteractable.Get() == &item) heldItemSpeedFactor = 1;
}

void NpcAiController::RequestSprinting() {
    // Can start a sprint but not end one; that is left to the next roll, a "stop running" or a
    // dance.
    if (stopRunningInstant.IsOutsideCooldown(stopRunningObeyTime)) isRandomlySprinting = true;
}

void NpcAiController::SkipEnterState() {
    enterState->shouldSkip = true;
}

void NpcAiController::OnCreate() {
    // The states sit under an object that is authored inactive, so a search without
    // `Inactive::Include` would miss them.
    for (NpcAi* state : Object().GetAllInChildren<NpcAi>(Inactive::Include)) npcAiStates.emplace_back(state);
}

void NpcAiController::OnEnable() {
    voiceControlledIndicator = Object().GetInChildren<VoiceControlledIndicator>(Inactive::Include);
}

void NpcAiController::OnStartServer() {
    // With no seconds left, the acceleration is drawn again in the first step, while the angular
    // speed keeps its first value for a full interval.
    acceleration = {accelerationRange.Random(), 0};
    angularSpeed = {angularSpeedRange.Random(), randomizeAngularSpeedTimeRange.Random()};
    randomSprintInterval = randomSprintRollDuration.Random();
    stopRunningObeyTime = stopRunningObeyTimeRange.Random();

    agent = Object().Get<NavMeshAgent>();
    agent->speed = WalkSpeed;
    agent->acceleration = acceleration.value;
    agent->angularSpeed = angularSpeed.value;
    agent->SetEnabled(true);
    // Last, because the states look for the agent as they wake and tick only while it is on the
    // mesh. Stopping goes the other way round.
    serverAiGo->SetActive(true);
}

void NpcAiController::OnStopServer() {
    serverAiGo->SetActive(false);
    agent->SetEnabled(false);
}

void NpcAiController::OnPhysicsStep() {
    if (!AgentReady()) return;
    // Set again in each step of a dance. The early return also halts the sprint roll and both
    // whims, which go on afterwards from where they were.
    if (Time::Now() < danceStopUntilTime) {
        agent->speed = 0;
        return;
    }
    RollForSprint();
    agent->speed = (isRandomlySprinting ? SprintSpeed : WalkSpeed) * heldItemSpeedFactor;
    // The multiplier is applied to the result and not stored: a drawn 200 degrees a second becomes
    // 400 in a sprint and is 200 again after it.
    agent->angularSpeed = angularSpeed.Step(angularSpeedRange, randomizeAngularSpeedTimeRange) *
                          (isRandomlySprinting ? sprintAnglularSpeedMultiplier : 1);
    agent->acceleration = acceleration.Step(accelerationRange, randomizeAccelerationTimeRange) *
                          (isRandomlySprinting ? sprintAccelerationMultiplier : 1);
}

void NpcAiController::RollForSprint() {
    randomSprintTimer += Time::PhysicsDelta;
    if (randomSprintTimer <= randomSprintInterval) return;
    randomSprintTimer = 0;
    // Sets the flag either way, so a failed roll ends a sprint, even one that a state requested.
    isRandomlySprinting = Random::Value() < GetRandomlySprintChance();
}

Routine NpcAiController::CoObeyVoiceCommand(VoskCommandType type, float delay) {
    co_await Seconds(delay);
    // A dance is dealt with here alone and the states do not hear of it, whereas "stop running"
    // takes effect here and is forwarded as well.
    if (type == VoskCommandType::Dance) co_return Dance();
    if (type == VoskCommandType::StopRunning) {
        isRandomlySprinting = false;
        stopRunningInstant = TovInstant::Time();
    }
    // Goes to whichever state is active after the delay, which need not be the one that was active
    // when the command was spoken.
    ForwardVoiceCommand(type);
}

void NpcAiController::Dance() {
    isRandomlySprinting = false;
    danceStopUntilTime = Time::Now() + danceStopDurationRange.Random();
    // The index is drawn once on the host and broadcast, so that all peers play the same emote.
    // Without an emoter the traveller still stands still for the time drawn.
    if (const auto* playerEmoter = Object().GetInChildren<PlayerEmoter>())
        RpcPlayPlayerEmote(playerEmoter->GetRandomEmoteIndex());
}

void NpcAiController::PlayEmote(int emoteIndex) {
    if (auto* playerEmoter = Object().GetInChildren<PlayerEmoter>()) playerEmoter->PlayEmoteAtIndex(emoteIndex);
}

} // namespace Roviraz
