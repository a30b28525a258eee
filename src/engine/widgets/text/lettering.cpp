/*
 * Prepares text and sprites for two uses: quads that sample a shared distance field texture, and
 * pixels blended straight into an image. Both kinds of text are placed by TextLayout, whose pens
 * have y up, so the image painters flip y. Lettering::Set and PaintAlphabet depend on the same
 * alphabet order, cell grid and bold face; a change to one of these must reach both.
 */
#include "engine/widgets/text/lettering.hpp"

#include "engine/render/texture.hpp"
#include "engine/widgets/distance_field.hpp"
#include "engine/widgets/figure.hpp"

namespace Roviraz {
namespace {

// A character's position here chooses its cell. Twelve columns and twelve rows fit, so there is
// room for 144.
constexpr std::u32string_view Alphabet = U"!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                         U"abcdefghijklmnopqrstuvwxyz{|}~←↑→↓↖↗↘↙·•°€£★✈♥é";
constexpr int Side = 1024;
constexpr int CellSide = 80;
constexpr int Columns = Side / CellSide;

// Cells fill row by row: "A" has index 32, so it is in column 8 of row 2, with its corner at (640,
// 160).
glm::ivec2 CellCorner(std::size_t index) {
    return glm::ivec2(index % Columns, index / Columns) * CellSide;
}

void PaintAlphabet(Image& image) {
    image.Fill({255, 255, 255, 0});
    for (std::size_t index = 0; index < Alphabet.size(); ++index) {
        const glm::ivec2 corner = CellCorner(index);
        DistanceField(Font::Get(FontFace::Bold).Find(Alphabet[index])).WriteTo(image, corner.x, corner.y);
    }
}

void PaintGlyph(Image& image, const Glyph& glyph, Vec2 pen, float em, const Color& color) {
    // The extra pixel here and the four in the size leave room for soft edges after both are
    // rounded to whole pixels.
    const Vec2 corner = glm::floor(pen + Vec2(glyph.min.x, -glyph.max.y) * em) - 1.f;
    const glm::ivec2 size((glyph.max - glyph.min) * em + 4.f);
    const Vec2 topLeft = Vec2(corner.x - pen.x, pen.y - corner.y) / em;
    // One pixel of distance is enough, because coverage goes from none to full within half a pixel
    // of the outline. A centre 0.25 pixels inside gets 0.75.
    const std::vector<float> distances = glyph.Distances(topLeft, 1 / em, size.x, size.y, 1 / em);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (const float coverage = 0.5f - distances[y * size.x + x] * em; coverage > 0)
                image.Blend(int(corner.x) + x, int(corner.y) + y, color, std::min(coverage, 1.f));
}

} // namespace

Lettering Lettering::Set(std::string_view text, float em, Align align) {
    const auto layout = TextLayout::Set(ParsePlainText(text), {.face = FontFace::Bold, .size = em, .align = align});
    Lettering lettering{.size = layout.size};
    for (const PlacedCharacter& character : layout.characters) {
        const std::size_t index = Alphabet.find(character.style.code);
        // Blanks have no cell, yet their advance has already moved the characters after them.
        if (index == Alphabet.npos) continue;
        // Plain text holds no sprites, so the glyph is never null.
        const DistanceField field(*character.glyph);
        const Rect extent = field.Extent();
        const glm::ivec2 corner = CellCorner(index);
        // Moves the origin from the top left corner to the centre: in a layout of 100 by 40, a pen
        // at (0, -30) goes to (-50, -10).
        const Vec2 pen = character.pen + layout.size * Vec2(-0.5f, 0.5f);
        lettering.quads.push_back({pen + (extent.min + extent.max) * (em / 2), (extent.max - extent.min) * em,
                                   field.UvAt(corner.x, corner.y, Vec2(Side))});
    }
    return lettering;
}

const TexturePtr& Lettering::Atlas() {
    static const TexturePtr atlas = PaintTexture("Lettering", Side, Side, PaintAlphabet, {.distanceField = true});
    return atlas;
}

void PaintText(Image& image, std::string_view markup, Vec2 position, const PaintedText& look) {
    // Only the width limits the text. It shrinks to a tenth of its size at the least, and is then
    // cut with an ellipsis.
    const auto layout =
        TextLayout::Fit(ParseRichText(markup), {.face = look.face, .size = look.size, .align = look.align},
                        {look.maxWidth, Infinity}, 0.1f);
    const Vec2 corner = position - layout.size * Vec2(Share(look.align), 0.5f);
    for (const PlacedCharacter& character : layout.characters)
        if (character.glyph && !character.glyph->contours.empty())
            PaintGlyph(image, *character.glyph, corner + character.pen * Vec2(1, -1), character.size,
                       character.style.color.value_or(look.color));
}

void PaintSprite(Image& image, const Sprite& sprite, Vec2 center, float side, const Color& tint) {
    const float radius = side / 2;
    for (const Sprite::Layer& layer : sprite.layers)
        image.Stroke(center - radius - 1.f, center + radius + 1.f, layer.color * tint, [&](Vec2 pixel) {
            // The figure is measured with the square's half side as 1 and y up, and its distance
            // is scaled back to pixels. For a side of 64, a pixel 16 right of the centre and 8
            // above it becomes (0.5, 0.25).
            return layer.figure.distance((pixel - center) / Vec2(radius, -radius)) * radius;
        });
}

} // namespace Roviraz
