#pragma once

#include "engine/core/singleton.hpp"
#include "voice/commands/vosk_command_type.hpp"

namespace Roviraz {

class NpcAiController;
class NpcRagdollManager;
class PlayerVoiceControlManager;
class RagdollHandler;

/// The marker over a traveller, a player or the police dog that shows, for a few seconds, that a spoken command was
/// taken or questioned. On the host it also keeps the addressee's voice stamina, which the tiring commands use up.
class VoiceControlledIndicator final : public Component, public Registry<VoiceControlledIndicator> {
public:
    static constexpr int voiceStaminaMax = 5;
    /// Stamina a second.
    static constexpr float voiceStaminaRegenPerSecond = 0.1f;

    float voiceStamina = voiceStaminaMax;
    /// General commands pass over the dog's marker.
    bool isPoliceDog = false;
    /// Shown while an obeyed command is marked.
    std::vector<Ref<SceneObject>> models;
    /// Shown while a refused command is marked.
    std::vector<Ref<SceneObject>> questionModels;

    NpcAiController* GetNpcAiController() const { return npcAiController; }
    PlayerVoiceControlManager* GetPlayerVoiceControlManager() const { return playerVoiceControlManager; }
    NpcRagdollManager* GetNpcRagdollManager() const { return npcRagdollManager; }
    bool IsIndicatorVisible() const { return isIndicatorVisible; }

    /// Host: whether the addressee takes the command. "Wait" costs 1 and "dance" 4, and either needs more stamina
    /// than it costs.
    bool TryVoiceControl(VoskCommandType type);
    /// Each replaces whatever this marker shows.
    void ShowForSeconds(float seconds);
    void ShowQuestionForSeconds(float seconds);
    void SetAllModelsActive(bool visible);

private:
    void OnCreate() override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    void OnStart() override { SetAllModelsActive(false); }
    void OnUpdate() override;

    void Show(bool question, float seconds);
    Routine CoShow(bool question, float seconds);
    bool IsKnockedDown() const;

    Ref<RagdollHandler> ragdollHandler;
    Ref<NpcAiController> npcAiController;
    Ref<PlayerVoiceControlManager> playerVoiceControlManager;
    Ref<NpcRagdollManager> npcRagdollManager;
    bool isIndicatorVisible = false;
    Task showing;
};

} // namespace Roviraz
