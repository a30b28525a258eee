#pragma once

#include "engine/widgets/align.hpp"
#include "engine/widgets/text/font.hpp"
#include "engine/widgets/text/rich_text.hpp"

#include <span>

namespace Roviraz {

struct TextFormat {
    FontFace face = FontFace::Regular;
    /// The em, in the layout's units.
    float size = 24;
    float lineSpacing = 1;
    /// How the lines sit against the longest one.
    Align align = Align::Start;
    /// Lines break between words to keep within this.
    float wrapWidth = Infinity;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    StyledCharacter style;
    /// Null for a sprite.
    const Glyph* glyph = nullptr;
    /// On the baseline, from the layout's top left corner, y up.
    Vec2 pen{0, 0};
    float size = 0;
    float advance = 0;
};

/// Characters set in lines.
struct TextLayout {
    /// A sprite's width and height, in ems.
    static constexpr float SpriteSize = 1.1f;

    std::vector<PlacedCharacter> characters;
    Vec2 size{0, 0};

    static TextLayout Set(std::span<const StyledCharacter> text, const TextFormat& format);
    /// As large as fits the box, down to `smallestScale`; what still does not fit ends in an ellipsis.
    static TextLayout Fit(std::span<const StyledCharacter> text, TextFormat format, Vec2 box, float smallestScale);
};

} // namespace Roviraz
