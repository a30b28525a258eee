#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

class PlayerRagdollManager;

/// A player's spoken commands, as travellers and the police dog hear them.
class PlayerVoiceControlManager final : public Component {
public:
    /// Beside the player, turning with them: where the police dog heels.
    Ref<SceneObject> policeDogFussTarget;
    Ref<PlayerRagdollManager> ragdollManager;

private:
    void OnCreate() override;
};

} // namespace Roviraz
