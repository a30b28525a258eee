#pragma once

#include "engine/core/world.hpp"

namespace Roviraz {

/// The first scene of the game, the splash, where the kit shows no app-open ad, no native slot and no timer ad.
inline bool IsInFirstScene() {
    return World::Current().SceneName() == "Splash";
}

} // namespace Roviraz
