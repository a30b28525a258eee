/*
 * Shifts, tilts and scales each glyph whenever the text has built its quads, through a
 * subscription that lasts while the component is enabled. Phase and rate are hashed from the seed
 * and the character index, so nothing is stored per character and the pattern repeats on each run.
 */
#include "ui/fx/ui_text_wobbler.hpp"

#include "engine/core/world.hpp"
#include "engine/widgets/text.hpp"

namespace Roviraz {

void UI_TextWobbler::OnEnable() {
    if (Text* text = Object().Get<Text>()) text->onQuadsBuilt.Subscribe(this, &UI_TextWobbler::Wobble);
}

void UI_TextWobbler::OnDisable() {
    if (Text* text = Object().Get<Text>()) text->onQuadsBuilt.Unsubscribe(this);
}

float UI_TextWobbler::Hash01(int seed, int index) {
    // The casts matter: unsigned products wrap by definition, while signed overflow would be
    // undefined.
    uint32_t hash = uint32_t(seed) * 0x165667B1u + uint32_t(index) * 0x27D4EB2Fu;
    hash = (hash ^ hash >> 13) * 0x4BF19F61u;
    // The shift binds before the xor. Both operands fit in 24 bits, so the quotient stays within 0
    // to 1.
    return float((hash & 0xFFFFFF) ^ hash >> 16) / 0xFFFFFF;
}

void UI_TextWobbler::Wobble(std::span<GlyphQuad> quads) const {
    if (!wobbleEnabled) return;
    for (GlyphQuad& quad : quads) {
        // Lies between 0 and Pi, and is doubled below to cover the full circle.
        const float phase = Hash01(seed, quad.index) * Pi;
        // With the default jitter of 0.6 the rate lies between 0.7 and 1.3. The different seed
        // keeps it from following the phase.
        const float rate = 1 + perCharFrequencyJitter * (Hash01(seed + 999, quad.index) - 0.5f);
        const double t = GetWorld().clocks.unscaled * speed * rate;
        const float sine = float(std::sin(2 * phase + t)), cosine = float(std::cos(2 * phase * 0.73f + t));

        const Quat turn = Euler(0, 0, rotationAmount * sine);
        const Vec2 shift = positionAmount * Vec2(cosine, sine);
        // The midpoint of two opposite corners, so that the glyph turns and swells about its
        // middle.
        const Vec2 center = (quad.corners[0] + quad.corners[2]) * 0.5f;
        for (Vec2& corner : quad.corners)
            corner = center + shift + Vec2(turn * Vec3((corner - center) * (1 + scaleAmount * cosine), 0));
        if (quad.index == debugCharIndex)
            DebugLog("Char {} rotZ={:.1f} offset={}", quad.index, rotationAmount * sine, Vec3(shift, 0));
    }
}

} // namespace Roviraz
