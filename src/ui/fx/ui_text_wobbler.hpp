#pragma once

#include "engine/core/component.hpp"

#include <span>

namespace Roviraz {

struct GlyphQuad;

/// Makes each character of the `Text` beside it bob, tilt and swell to its own beat.
class UI_TextWobbler final : public Component {
public:
    bool wobbleEnabled = true;
    /// In radians a second.
    float speed = 4;
    /// In degrees, canvas units, and a share of the size.
    float rotationAmount = 6;
    float positionAmount = 2;
    float scaleAmount = 0.04f;
    int seed = 12345;
    float perCharFrequencyJitter = 0.6f;
    /// The character that `debugLogs` reports on.
    int debugCharIndex = 0;

    /// 0..1, the same on every run.
    static float Hash01(int seed, int index);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Wobble(std::span<GlyphQuad> quads) const;
};

} // namespace Roviraz
