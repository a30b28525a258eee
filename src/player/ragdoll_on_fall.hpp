#pragma once

#include "engine/core/component.hpp"
#include "helpers/tov_range.hpp"

namespace Roviraz {

/// Knocks the local player down after a high fall, for longer the higher it was.
class RagdollOnFall final : public Component {
public:
    /// Seconds, from the least height that knocks down to `maxFallHeight` metres.
    TovRangeFloat ragdollDurationRange{0.5f, 5};
    float maxFallHeight = 30;

    void LocalOnFell(float fallVelocity, float fallHeight);
};

} // namespace Roviraz
