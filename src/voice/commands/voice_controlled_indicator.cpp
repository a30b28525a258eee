/*
 * Keeps a stamina meter for tiring commands and shows one of two sets of models for a time.
 * TryVoiceControl spends what OnUpdate refills: spending clears the resting state, and a full
 * meter sets it. Showing runs apart from that, in one routine that a newer call replaces.
 */
#include "voice/commands/voice_controlled_indicator.hpp"

#include "engine/core/time.hpp"
#include "npc/npc_ai_controller.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/ragdoll_handler.hpp"
#include "voice/commands/player_voice_control_manager.hpp"

namespace Roviraz {
namespace {

float StaminaCost(VoskCommandType type) {
    switch (type) {
    case VoskCommandType::Wait: return 1;
    case VoskCommandType::Dance: return 4;
    default: return 0;
    }
}

} // namespace

void VoiceControlledIndicator::OnCreate() {
    ragdollHandler = Object().GetInParent<RagdollHandler>(Inactive::Include);
    npcAiController = Object().GetInParent<NpcAiController>(Inactive::Include);
    playerVoiceControlManager = Object().GetInParent<PlayerVoiceControlManager>(Inactive::Include);
    npcRagdollManager = Object().GetInParent<NpcRagdollManager>(Inactive::Include);
}

bool VoiceControlledIndicator::TryVoiceControl(VoskCommandType type) {
    const float cost = StaminaCost(type);
    if (cost == 0) return true;
    // Strictly more than the cost is needed, so a taken command leaves something over. From a full
    // 5 a dance leaves 1, too little for a wait, and a second dance needs just over 30 seconds at
    // 0.1 a second.
    if (voiceStamina <= cost) return false;
    voiceStamina = std::clamp(voiceStamina - cost, 0.f, float(voiceStaminaMax));
    SetResting(false);
    return true;
}

void VoiceControlledIndicator::OnUpdate() {
    if (voiceStamina < voiceStaminaMax) voiceStamina += Time::Delta() * voiceStaminaRegenPerSecond;
    // Cuts any overshoot to exactly the maximum, which the equality test below relies on.
    voiceStamina = std::clamp(voiceStamina, 0.f, float(voiceStaminaMax));
    // Full, it stays full until a command spends some.
    SetResting(voiceStamina == voiceStaminaMax);
}

void VoiceControlledIndicator::ShowForSeconds(float seconds) {
    Show(false, seconds);
}

void VoiceControlledIndicator::ShowQuestionForSeconds(float seconds) {
    Show(true, seconds);
}

void VoiceControlledIndicator::SetAllModelsActive(bool visible) {
    for (const auto* set : {&models, &questionModels})
        for (SceneObject* model : *set)
            if (model) model->SetActive(visible);
    isIndicatorVisible = visible;
}

void VoiceControlledIndicator::Show(bool question, float seconds) {
    // Otherwise the older routine would hide the newer marker when its own time ran out.
    showing.Stop();
    showing = Start(CoShow(question, seconds));
}

Routine VoiceControlledIndicator::CoShow(bool question, float seconds) {
    // A stopped routine never reached its closing call, so models of either set may still be on.
    SetAllModelsActive(false);
    for (SceneObject* model : question ? questionModels : models)
        if (model) model->SetActive(true);
    isIndicatorVisible = true;
    // A knockdown ends the showing early.
    for (float elapsed = 0; elapsed < seconds && !IsKnockedDown(); elapsed += Time::Delta()) co_await NextFrame();
    SetAllModelsActive(false);
}

bool VoiceControlledIndicator::IsKnockedDown() const {
    return ragdollHandler && ragdollHandler->IsActive();
}

} // namespace Roviraz
