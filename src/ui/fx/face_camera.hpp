#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Points its object's +z at the main camera.
class FaceCamera final : public Component {
public:
    /// Stays upright.
    bool spinAboutYAxis = false;
    /// Points its -z instead, which is the side that text is read from.
    bool flipAboutYAxis180 = false;

private:
    void OnLateUpdate() override;
};

} // namespace Roviraz
