/*
 * Recolours a text's glyphs each time their quads are built, through a subscription that lasts
 * while the component is enabled.
 */
#include "ui/fx/text_rainbow.hpp"

#include "engine/core/world.hpp"
#include "engine/widgets/text.hpp"

namespace Roviraz {

void TextRainbow::OnEnable() {
    if (Text* text = Object().Get<Text>()) text->onQuadsBuilt.Subscribe(this, &TextRainbow::Recolor);
}

void TextRainbow::OnDisable() {
    if (Text* text = Object().Get<Text>()) text->onQuadsBuilt.Unsubscribe(this);
}

void TextRainbow::Recolor(std::span<GlyphQuad> quads) const {
    // The remainder is taken before narrowing to float, which would lose fine steps once the
    // product grows large.
    const float firstHue = float(std::fmod(GetWorld().clocks.scaled * rainbowSwipeSpeed, 1.0));
    const float count = float(Object().Get<Text>()->CharacterCount());
    // With firstHue 0.75 and 10 characters, character 5 reaches 1.25, which wraps to 0.25.
    for (GlyphQuad& quad : quads)
        quad.color = Color::FromHsv(Repeat(firstHue + quad.index / count, 1), 1, 1).WithAlpha(alpha);
}

} // namespace Roviraz
