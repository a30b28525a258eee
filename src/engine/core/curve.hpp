#pragma once

#include <vector>

namespace Roviraz {

/// A value over time, through keys in rising order. Outside the keys it holds the nearest one; with none it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    std::vector<Key> keys;
    /// Eases into and out of every key instead of running straight between them.
    bool eased = false;

    static Curve Linear(float time0, float value0, float time1, float value1) {
        return {{{time0, value0}, {time1, value1}}};
    }
    static Curve EaseInOut(float time0, float value0, float time1, float value1) {
        return {{{time0, value0}, {time1, value1}}, true};
    }

    float Evaluate(float time) const;
};

} // namespace Roviraz
