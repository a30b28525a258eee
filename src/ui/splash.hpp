#pragma once

#include "engine/core/world.hpp"

namespace Roviraz {

/// Hands the first scene over to the level. The splash stays on screen while the level is being built.
class Splash final : public Component {
private:
    void OnStart() override { GetWorld().LoadSceneAsync("Level 1"); }
};

} // namespace Roviraz
