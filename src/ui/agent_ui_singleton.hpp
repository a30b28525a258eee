#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// The officers' row of lives.
class AgentUISingleton final : public SceneSingleton<AgentUISingleton> {
public:
    /// One mark for each life that is lost; the player's life count shows and hides them.
    std::vector<Ref<SceneObject>> thumbsDownImages;
    /// The slots that the marks appear in.
    std::vector<Ref<SceneObject>> bgThumbsDownImages;

    void EnableXUI(bool enableBool) {
        for (SceneObject* slot : bgThumbsDownImages) SetShown(slot, enableBool);
    }
};

} // namespace Roviraz
