#pragma once

#include "replication/replicated.hpp"
#include "voice/commands/vosk_command.hpp"

namespace Roviraz {

class NpcAiController;
class PlayerModeManager;
class PlayerPushToTalk;
class PlayerRagdollManager;
class PushToTalkVcInputFilter;
class VoiceControlledIndicator;
class VoskVcInputFilter;

/// Turns the local player's spoken commands into commands to the host, which finds the travellers, smugglers and
/// police dogs within earshot. A louder voice carries further; one under -25 dB commands nothing. How loud a command
/// was is how loud the utterance that it was heard in was, not the voice's level when the recogniser gives it. Those
/// who take a command show the obeyed marker on every peer, and a smuggler also reads it on their screen.
class PlayerVoiceControlManager final : public NetComponent {
public:
    /// In decibels.
    static constexpr float MinDecibelLevelToIssueCommand = -25;
    /// Reaches in metres, from the quietest command to the loudest.
    static constexpr float minRadius = 5, maxRadius = 25;
    static constexpr float minDogRadius = 5000, maxDogRadius = 50000;
    static constexpr float minCupcakeRadius = 10, maxCupcakeRadius = 50;

    /// Commands to travellers and smugglers, and the dog's summons.
    Ref<VoskVcInputFilter> vosk;
    /// Commands to the police dog.
    Ref<VoskVcInputFilter> dogVosk;
    /// Beside the player, turning with them: where the police dog heels.
    Ref<SceneObject> policeDogFussTarget;
    /// Seconds that a marker stays up.
    float voiceControlledIndicatorShowDuration = 2;
    Ref<PlayerRagdollManager> ragdollManager;

    /// (position, command, its phrase in each language, reach)
    Command<Vec3, VoskCommandType, std::vector<std::string>, float> CmdVoiceCommand{
        this, "CmdVoiceCommand", &PlayerVoiceControlManager::ServerVoiceCommand};
    Command<Vec3, VoskCommandType, std::vector<std::string>, float> CmdDogVoiceCommand{
        this, "CmdDogVoiceCommand", &PlayerVoiceControlManager::ServerDogVoiceCommand};
    Command<Vec3, float> CmdSummonCupcake{this, "CmdSummonCupcake", &PlayerVoiceControlManager::ServerSummonCupcake};

    Broadcast<NetRef<NpcAiController>> RpcNpcShowIndicator{this, "RpcNpcShowIndicator",
                                                           &PlayerVoiceControlManager::NpcShowIndicator};
    Broadcast<NetRef<NpcAiController>> RpcNpcShowIndicatorQuestion{
        this, "RpcNpcShowIndicatorQuestion", &PlayerVoiceControlManager::NpcShowIndicatorQuestion};
    /// (the smuggler addressed, the command, its phrase in each language, reach)
    Broadcast<NetRef<PlayerVoiceControlManager>, VoskCommandType, std::vector<std::string>, float>
        RpcPlayerShowIndicator{this, "RpcPlayerShowIndicator", &PlayerVoiceControlManager::PlayerShowIndicator};
    Broadcast<NetRef<PlayerVoiceControlManager>> RpcPlayerShowIndicatorQuestion{
        this, "RpcPlayerShowIndicatorQuestion", &PlayerVoiceControlManager::PlayerShowIndicatorQuestion};

    PlayerRagdollManager* RagdollManager() const { return ragdollManager; }
    PushToTalkVcInputFilter* Ptt() const { return ptt; }
    /// The reach of a command said at `decibelLevel`: from `min` at -25 dB to `max` at 0 dB.
    static float GetRadius(float min, float max, float decibelLevel);

    /// The host's side of the three commands, for a caller that needs the effect at once.
    void ServerVoiceCommand(Connection& sender, const Vec3& position, const VoskCommandType& type,
                            const std::vector<std::string>& translations, const float& radius);
    void ServerDogVoiceCommand(Connection& sender, const Vec3& position, const VoskCommandType& type,
                               const std::vector<std::string>& translations, const float& radius);
    void ServerSummonCupcake(Connection& sender, const Vec3& position, const float& radius);

private:
    void OnCreate() override;
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;

    void OnGeneralCommand(TranslatedVoskCommand command);
    void OnDogCommand(TranslatedVoskCommand command);
    Vec3 SpeakerPosition() const;
    bool IsOfficer() const;
    bool IsKnownPhraseArray(VoskCommandType type, const std::vector<std::string>& translations) const;
    void ServerCommandTravellersAndSmugglers(Vec3 position, VoskCommandType type,
                                             const std::vector<std::string>& translations, float radius);
    void ServerCommandDogs(Vec3 position, VoskCommandType type, float radius, bool onlyOwnDogs);

    void NpcShowIndicator(const NetRef<NpcAiController>& npc);
    void NpcShowIndicatorQuestion(const NetRef<NpcAiController>& npc);
    void PlayerShowIndicator(const NetRef<PlayerVoiceControlManager>& player, const VoskCommandType& type,
                             const std::vector<std::string>& translations, const float& radius);
    void PlayerShowIndicatorQuestion(const NetRef<PlayerVoiceControlManager>& player);

    Ref<PlayerModeManager> pmm;
    Ref<PushToTalkVcInputFilter> ptt;
    Ref<VoiceControlledIndicator> vci;
    Ref<PlayerPushToTalk> pptt;
};

} // namespace Roviraz
