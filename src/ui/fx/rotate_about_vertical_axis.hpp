#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Turns its object at a pace that swells and ebbs, and now and then the other way.
class RotateAboutVerticalAxis final : public Component {
public:
    static constexpr float DirectionChangeInterval = 20;
    static constexpr float SpeedVariationAmount = 0.4f;
    static constexpr float SpeedVariationFrequency = 1.5f;

    /// In degrees a second.
    float baseSpeed = 30;

private:
    void OnStart() override;
    void OnUpdate() override;

    float directionMultiplier = 1;
    float timeSinceDirectionChange = 0;
};

} // namespace Roviraz
