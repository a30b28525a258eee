#pragma once

#include "engine/core/component.hpp"
#include "helpers/tov_random.hpp"

namespace Roviraz {

/// Keeps giving the decorative body on its object a new look. Each peer sees its own.
class ShuffleNpcRepeatedly final : public Component {
public:
    float period = 1;

    void OnEnable() override;
    void OnDisable() override { CancelDelayedCalls(); }

private:
    void Shuffle();

    TovRandom randomTovRandom;
};

} // namespace Roviraz
