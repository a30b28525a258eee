#pragma once

#include "helpers/tov_instant.hpp"
#include "helpers/tov_range.hpp"
#include "replication/replicated.hpp"
#include "voice/commands/vosk_command_type.hpp"

namespace Roviraz {

class EnterNpcAi;
class HeldItemInteractable;
class NavMeshAgent;
class NpcAi;
class NpcInteractor;
class VoiceControlledIndicator;

/// A traveller's brain, on the host. It switches between the states, sets the pace, and obeys spoken commands.
class NpcAiController final : public NetComponent {
public:
    /// In metres a second, the same as a player's.
    static constexpr float WalkSpeed = 5;
    static constexpr float SprintSpeed = 10;

    /// How long sprint requests are refused after "stop running". All times are in seconds.
    TovRangeFloat stopRunningObeyTimeRange{1, 4};
    TovRangeFloat danceStopDurationRange{3, 6};
    /// From a quiet command to a loud one.
    TovRangeFloat voiceCommandObeyChanceRange{0.25f, 0.75f};
    TovRangeFloat voiceCommandObeyDelayRange{0, 1.5f};

    TovRangeFloat randomizeAngularSpeedTimeRange{5, 15};
    /// In degrees a second.
    TovRangeFloat angularSpeedRange{90, 360};
    TovRangeFloat randomizeAccelerationTimeRange{10, 20};
    TovRangeFloat accelerationRange{10, 20};
    float randomlySprintChance = 0.1f;
    float hardModeRandomlySprintChance = 0.3f;
    /// Each traveller draws the period of its sprint roll once.
    TovRangeFloat randomSprintRollDuration{3, 8};
    float sprintAnglularSpeedMultiplier = 2;
    float sprintAccelerationMultiplier = 2;

    /// Holds the states' objects. It is authored inactive, as the agent is authored disabled.
    Ref<SceneObject> serverAiGo;
    Ref<NpcInteractor> npcInteractor;
    Ref<EnterNpcAi> enterState;

    Broadcast<int> RpcPlayPlayerEmote{this, "RpcPlayPlayerEmote", &NpcAiController::PlayEmote};

    /// Read in every physics step, with the private fields that follow it, all on a line of their own.
    alignas(64) bool isRandomlySprinting = false;

    bool AgentReady() const;
    /// Never for a traveller who has been knocked down.
    bool IsInsideSecureZone() const;
    float GetRandomlySprintChance() const;
    /// Null on a client.
    NpcAi* ActiveState() const;
    /// The marker over the traveller that spoken commands show.
    VoiceControlledIndicator* GetVoiceControlledIndicator() const { return voiceControlledIndicator; }

    void ServerTransition(NpcAi& oldState, NpcAi& newState);
    /// `t` is the loudness, from 0 to 1: a louder command is obeyed more often, but later.
    void ServerOnVoiceCommand(VoskCommandType type, float t);
    void ForwardVoiceCommand(VoskCommandType type);
    /// The item's holder has become this traveller, or has stopped being it; the pace follows the item's weight.
    void ServerNotifyHoldingItem(HeldItemInteractable& item);
    void ServerNotifyLetGo(const HeldItemInteractable& item);
    void RequestSprinting();
    void SkipEnterState();

private:
    /// A value that is drawn afresh now and then, so that no two travellers move alike for long.
    struct Whim {
        float value = 0;
        float secondsLeft = 0;

        /// The ranges are read only when it is drawn afresh, which leaves their lines alone in most steps.
        float Step(const TovRangeFloat& values, const TovRangeFloat& intervals);
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStartServer() override;
    void OnStopServer() override;
    void OnPhysicsStep() override;

    void RollForSprint();
    Routine CoObeyVoiceCommand(VoskCommandType type, float delay);
    void Dance();
    void PlayEmote(int emoteIndex);

    // Read in every physics step for each of the crowd, so kept together on the line that `isRandomlySprinting` opens.
    Ref<NavMeshAgent> agent;
    /// The speed multiplier of `heldItemInteractable` while this traveller holds it, and 1 otherwise.
    float heldItemSpeedFactor = 1;
    Whim angularSpeed, acceleration;
    float randomSprintTimer = 0;
    float randomSprintInterval = 0;
    double danceStopUntilTime = 0;

    Ref<VoiceControlledIndicator> voiceControlledIndicator;
    std::vector<Ref<NpcAi>> npcAiStates;
    Ref<HeldItemInteractable> heldItemInteractable;
    float stopRunningObeyTime = 0;
    TovInstant stopRunningInstant;
};

} // namespace Roviraz
