#pragma once

#include "engine/core/component.hpp"

#include <span>

namespace Roviraz {

struct GlyphQuad;

/// Runs the colours of the rainbow through the `Text` beside it.
class TextRainbow final : public Component {
public:
    /// Turns of the colour wheel each second.
    float rainbowSwipeSpeed = 0.5f;
    float alpha = 1;

    void SetAlpha(float value) { alpha = value; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Recolor(std::span<GlyphQuad> quads) const;
};

} // namespace Roviraz
