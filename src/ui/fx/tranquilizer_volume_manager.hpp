#pragma once

#include "engine/render/screen_effect.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// Lets the tranquilliser weigh the `ScreenEffect` beside it.
class TranquilizerVolumeManager final : public SceneSingleton<TranquilizerVolumeManager> {
public:
    void SetWeight(float t) {
        if (ScreenEffect* volume = Object().Get<ScreenEffect>()) volume->weight = Clamp01(t);
    }

private:
    void OnEnable() override {
        SetWeight(0);
        SceneSingleton::OnEnable();
    }
};

} // namespace Roviraz
