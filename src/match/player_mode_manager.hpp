#pragma once

#include "engine/core/singleton.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AudioDistortionFilter;
class AudioHighPassFilter;
class AudioLowPassFilter;
class AudioSource;
class Outline;
class PlayerRagdollManager;

/// A player's role, officer ("agent") or smuggler, and all that it changes about how the player looks, moves and
/// sounds. Smugglers see each other outlined; officers see them so only during agent vision.
class PlayerModeManager final : public NetComponent,
                                public Registry<PlayerModeManager>,
                                public LocalPlayerSingleton<PlayerModeManager> {
public:
    enum class StartMode { BothStartAsNPCs, HostStartsAsAgent, ClientStartsAsAgent };

    /// What only one role has.
    struct ModeObjects {
        std::vector<Ref<SceneObject>> smugglerModeActive;
        std::vector<Ref<SceneObject>> agentModeActive;
    };

    /// Seconds; nothing in the game grants more.
    static constexpr float LongestAgentVision = 10;

    StartMode startMode = StartMode::BothStartAsNPCs;
    Ref<SceneObject> smugglerVisuals, agentVisuals;
    ModeObjects modeObjects;
    Ref<Outline> smugglerOutline;
    /// Takes the local position of the role's eye point.
    Ref<SceneObject> cameraOffset;
    Ref<SceneObject> smugglerCameraTransform, agentCameraTransform;
    float smugglerScale = 1;
    float agentScale = 1.2f;
    float agentSpeedMultiplier = 1.05f;
    /// Inside a duffle bag, and the seconds that shrinking to it takes.
    float hiddenScale = 0.1f;
    float hideScaleDuration = 1;

    /// Follows the role's mouth.
    Ref<SceneObject> voiceChatMouthAudioSource;
    Ref<SceneObject> smugglerVoiceChatAudioSourceTransform, agentVoiceChatAudioSourceTransform;
    Ref<AudioSource> voiceChatAudioSource;
    Ref<AudioLowPassFilter> voiceChatLowPassFilter;
    Ref<AudioHighPassFilter> voiceChatHighPassFilter;
    Ref<AudioDistortionFilter> voiceChatDistortionFilter;
    /// Hertz, over the radio and from inside a bag.
    float lowPassCutoffFrequency = 2000;
    float lowPassHidingCutoffFrequency = 200;
    bool debugAgentVisionLogs = true;

    /// On every peer, once the role has been applied.
    Event<bool> IsAgentChanged;

    Synced<bool> isAgent{this, false, &PlayerModeManager::DeltaIsAgent};
    Synced<double> agentVisionEndTimeSynced{this, -1};
    Command<double> CmdSetAgentVisionEndTime{this, "CmdSetAgentVisionEndTime",
                                             &PlayerModeManager::ServerSetAgentVisionEndTime};

    static int GetPlayerCount() { return Instances().Count(); }
    static int GetAgentCount();
    static int GetSmugglerCount() { return GetPlayerCount() - GetAgentCount(); }
    static void RefreshAllSmugglerOutlines();

    void ServerSetIsAgent(bool value);
    float GetCurrentModeScale() const { return isAgent ? agentScale : smugglerScale; }
    void SetRadioFiltersActive(bool value, bool isHiding);

    // The local player only.
    void ActivateAgentVision(float duration);
    void ActivateAgentVisionWithUI(float duration);
    bool IsLocalAgentVisionActive() const { return IsLocalPlayer() && Network::Time() < agentVisionEndTime; }
    /// Shows the spotted icon, and a smuggler its own outline in red.
    void ShowSpotted(float seconds);

private:
    void OnCreate() override;
    void OnStartServer() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;
    void OnStopClient() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void DeltaIsAgent(bool before, bool now);
    void ApplyRole();
    void ApplyModeObjects(bool agentMode);
    void RefreshSmugglerOutline();
    void RefreshRevealNotice() const;
    void ServerSetAgentVisionEndTime(double time);
    void OnLocalIsHidingStateChanged(bool isHiding);
    Routine CoScaleTo(float target);

    Ref<PlayerRagdollManager> playerRagdollManager;
    /// Network times.
    double agentVisionEndTime = -1;
    double revealedTextEndTime = -1;
    Task hideScaleRoutine;
    Task exposure;
};

} // namespace Roviraz
