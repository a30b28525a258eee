#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

/// Fades the `ScreenEffect` of its object in while the local player is down, and out again just before they get up.
class RagdolledVolumeManager final : public Component, public Singleton<RagdolledVolumeManager> {
public:
    /// Seconds.
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;

    void SetWeight(float t);

private:
    void OnEnable() override;
    void OnDisable() override { ReleaseInstance(); }
    void OnUpdate() override;

    float currentT = 0;
};

} // namespace Roviraz
