#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace Roviraz {

class ScreenEffect;

/// Sways and doubles the local player's picture for as long as they are drunk, easing in and out.
class DrunkWobble final : public Component {
public:
    Ref<ScreenEffect> volume;
    /// Seconds to sway fully, and to come back out of it.
    float easeSeconds = 1.5f;

    float Weight() const { return weight; }

private:
    void OnUpdate() override;

    float weight = 0;
};

} // namespace Roviraz
