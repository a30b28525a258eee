#pragma once

#include "ads/qe_loading.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

/// Hands the first scene over to the level. The splash stays on screen while the level is being built; on the phone
/// the ad kit's loading screen covers the change.
class Splash final : public Component {
private:
    void OnStart() override {
        if (QeLoading* loading = QeLoading::Instance()) return loading->SplashLoad("Level 1");
        GetWorld().LoadSceneAsync("Level 1");
    }
};

} // namespace Roviraz
