#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// Flashes the `ScreenEffect` beside it when the local player is knocked down.
class DamageFlashVolumeManager final : public SceneSingleton<DamageFlashVolumeManager> {
public:
    float flashDuration = 0.15f;

private:
    void OnUpdate() override;

    float currentT = 0;
    bool wasRagdollActive = false;
};

} // namespace Roviraz
