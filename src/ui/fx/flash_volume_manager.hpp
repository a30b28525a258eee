#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// The dazzle of an explosion that the local player was looking at, shown through the `ScreenEffect` beside it.
class FlashVolumeManager final : public SceneSingleton<FlashVolumeManager> {
public:
    /// Per second.
    float flashFadeRate = 0.25f;

    float FlashLevel() const { return flashLevel; }
    /// A weaker flash never lowers a stronger one, but it does set the hold anew.
    void SetFlashLevel(float level, float holdTime);

private:
    void OnLateUpdate() override;

    float flashLevel = 0;
    float flashHoldTimer = 0;
};

} // namespace Roviraz
