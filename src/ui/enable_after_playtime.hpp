#pragma once

#include "engine/core/component.hpp"

#include <vector>

namespace Roviraz {

/// Activates some objects once the game has been played for long enough on this device.
class EnableAfterPlaytime final : public Component {
public:
    int requiredPlaytimeInSeconds = 120;
    std::vector<Ref<SceneObject>> gameObjects;

private:
    void OnEnable() override { Start(CoAwaitPlaytime()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine CoAwaitPlaytime();
};

} // namespace Roviraz
