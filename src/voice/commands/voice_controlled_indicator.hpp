#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

class RagdollHandler;

/// The marker over a traveller, a player or the police dog that shows, for a moment, that a command was heard.
class VoiceControlledIndicator final : public Component {
public:
    /// General commands pass this one over.
    bool isPoliceDog = false;
    /// Shown while an obeyed command is marked.
    std::vector<Ref<SceneObject>> models;
    /// Shown while a refused command is marked.
    std::vector<Ref<SceneObject>> questionModels;

    bool IsIndicatorVisible() const { return isIndicatorVisible; }
    /// Either replaces any show that is running.
    void ShowForSeconds(float seconds);
    void ShowQuestionForSeconds(float seconds);
    void SetAllModelsActive(bool visible);

private:
    void OnCreate() override;
    Routine CoShow(bool obeyed, float seconds);

    Ref<RagdollHandler> ragdollHandler;
    Task show;
    bool isIndicatorVisible = false;
};

} // namespace Roviraz
