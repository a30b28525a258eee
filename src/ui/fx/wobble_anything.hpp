#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Makes its object sway in its own x-y plane, also while the game stands still.
class WobbleAnything final : public Component {
public:
    bool wobbleEnabled = true;
    float positionAmount = 5;
    /// In degrees.
    float rotationAmount = 5;
    /// In radians a second.
    float speed = 4;
    bool scaleWobbleEnabled = false;
    float scaleAmount = 0.1f;
    bool randomizeSeed = true;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Pose start;
    Vec3 startScale;
    float posSeedX = 0, posSeedY = 0, rotSeed = 0, scaleSeed = 0;
};

} // namespace Roviraz
