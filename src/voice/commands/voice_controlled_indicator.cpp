#include "voice/commands/voice_controlled_indicator.hpp"

#include "engine/core/time.hpp"
#include "player/ragdoll_handler.hpp"

namespace Roviraz {

void VoiceControlledIndicator::ShowForSeconds(float seconds) {
    show.Stop();
    show = Start(CoShow(true, seconds));
}

void VoiceControlledIndicator::ShowQuestionForSeconds(float seconds) {
    show.Stop();
    show = Start(CoShow(false, seconds));
}

void VoiceControlledIndicator::SetAllModelsActive(bool visible) {
    for (auto* set : {&models, &questionModels})
        for (const Ref<SceneObject>& model : *set)
            if (model) model->SetActive(visible);
    isIndicatorVisible = visible;
}

void VoiceControlledIndicator::OnCreate() {
    ragdollHandler = Object().GetInParent<RagdollHandler>();
}

Routine VoiceControlledIndicator::CoShow(bool obeyed, float seconds) {
    SetAllModelsActive(false);
    for (const Ref<SceneObject>& model : obeyed ? models : questionModels)
        if (model) model->SetActive(true);
    isIndicatorVisible = true;
    for (const double end = Time::Now() + seconds; Time::Now() < end; co_await NextFrame())
        if (ragdollHandler && ragdollHandler->IsActive()) break;
    SetAllModelsActive(false);
}

} // namespace Roviraz
