#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/widgets/text/text_layout.hpp"

namespace Roviraz {

struct Sprite;

/// Words that never change, as quads to build into a mesh. All lettering shares one texture, which holds the bold
/// face's ASCII and ←↑→↓↖↗↘↙·•°€£★✈♥é; anything else is left blank.
struct Lettering {
    struct Quad {
        /// From the centre of the text, y up.
        Vec2 center;
        Vec2 size;
        /// From the top left corner to the bottom right.
        Rect uv;
    };

    std::vector<Quad> quads;
    Vec2 size{0, 0};

    /// `em` is in the units of the result; capitals are 0.72 of it high.
    static Lettering Set(std::string_view text, float em, Align align = Align::Center);
    /// A distance field, to be drawn with alpha blending.
    static const TexturePtr& Atlas();
};

struct PaintedText {
    /// The em, in pixels.
    float size = 32;
    Color color{0, 0, 0, 1};
    FontFace face = FontFace::Bold;
    /// Whether the position is the left end, the middle or the right end of the text. It is always half way up.
    Align align = Align::Center;
    /// A wider text is made smaller.
    float maxWidth = Infinity;
};

/// Paints rich text (less its sprites) into an image, for posters, labels and screens.
void PaintText(Image& image, std::string_view markup, Vec2 position, const PaintedText& look);

/// Paints a sprite into a square of an image.
void PaintSprite(Image& image, const Sprite& sprite, Vec2 center, float side, const Color& tint = {1, 1, 1, 1});

} // namespace Roviraz
