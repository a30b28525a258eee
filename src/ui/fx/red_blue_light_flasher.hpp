#pragma once

#include "engine/core/component.hpp"

#include <vector>

namespace Roviraz {

class Light;

/// Flashes two groups of lights in turn, like a police car.
class RedBlueLightFlasher final : public Component {
public:
    float defaultIntensity = 10;
    /// Seconds for each colour, and how many of them pass before it fades.
    float period = 1;
    float holdPeriod = 0.5f;
    std::vector<Ref<Light>> redLights;
    std::vector<Ref<Light>> blueLights;

private:
    void OnStart() override { Shine(0); }
    void OnUpdate() override;
    void Shine(float intensity);

    float timer = 0;
    bool redActive = true;
};

} // namespace Roviraz
