#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Makes its object dance about its place.
class MooooveDatBootayyy final : public Component {
public:
    /// The farthest that it strays, in metres.
    float gyrationRadius = 0.1f;
    float gyrationSpeed = 2.5f;
    float chaosFactor = 4.5f;
    float verticalTwerkStrength = 1.8f;
    float depthWobble = 0.6f;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vec3 localPosition;
    float timeOffset = 0;
};

} // namespace Roviraz
