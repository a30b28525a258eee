#pragma once

#include "engine/widgets/trailing_bar.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// Holds the HUD's stamina bar for the local player's stamina to find.
class StaminaBarSingleton final : public SceneSingleton<StaminaBarSingleton> {
public:
    Ref<TrailingBar> staminaBar;

private:
    void OnEnable() override {
        if (!Instance()) ClaimInstance();
    }
};

} // namespace Roviraz
