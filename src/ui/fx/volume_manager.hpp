#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// Knows which screen effects belong to having a body, so that a spectator can be spared them.
class VolumeManager final : public SceneSingleton<VolumeManager> {
public:
    std::vector<Ref<SceneObject>> spectatorDisabledVolumes;

    void DisableAllSpectatorDisabledVolumes() {
        for (SceneObject* volume : spectatorDisabledVolumes) SetShown(volume, false);
    }
};

} // namespace Roviraz
