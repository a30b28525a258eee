/*
 * Parses the text into characters, lays them out, and paints a quad for each visible one. Every
 * layout goes through `Set`, which parses first and keeps three results apart: unbroken and
 * wrapped for measuring, boxed for drawing. Changes to the fields are therefore noticed at the
 * next measurement or paint. Listeners to `onQuadsBuilt` can alter the quads between layout and
 * painting.
 */
#include "engine/widgets/text.hpp"

#include "engine/core/world.hpp"
#include "engine/widgets/localisation.hpp"
#include "engine/widgets/widget_painter.hpp"

namespace Roviraz {
namespace {

constexpr float ItalicSlant = 0.18f;
constexpr Vec2 Boundless{Infinity, Infinity};

/// The box of a character in its own units.
Rect OwnBox(const PlacedCharacter& character) {
    return character.glyph ? Rect{character.glyph->min, character.glyph->max} : Rect{{-1, -1}, {1, 1}};
}

/// From a character's own units to the layout's.
Transform2D Placement(const PlacedCharacter& character) {
    const float em = character.size;
    // The matrix is given by columns, so the third number shifts x by height: at size 20, a point
    // one em up leans 3.6 to the right.
    if (character.glyph) return {{em, 0, character.style.italic ? em * ItalicSlant : 0, em}, character.pen};
    // A sprite spans -1..1, so half the advance makes it as wide as its advance. It is centred on
    // half the height of a capital.
    return {glm::mat2(character.advance / 2), character.pen + Vec2(character.advance, em * Font::CapHeight) * 0.5f};
}

/// From a character's own units to wherever its quad has been moved.
Transform2D Placement(const PlacedCharacter& character, const GlyphQuad& quad) {
    const Rect box = OwnBox(character);
    // The columns are the quad's bottom and left edges per own unit. The fourth corner isn't read,
    // so a quad has to stay a parallelogram.
    const glm::mat2 linear{(quad.corners[3] - quad.corners[0]) / box.Size().x,
                           (quad.corners[1] - quad.corners[0]) / box.Size().y};
    return {linear, quad.corners[0] - linear * box.min};
}

} // namespace

Text& Text::Aligned(Align horizontal, Align vertical) {
    align = horizontal;
    verticalAlign = vertical;
    return *this;
}

Text& Text::Colored(Color newColor) {
    color = newColor;
    return *this;
}

Text& Text::Bold() {
    face = FontFace::Bold;
    return *this;
}

Text& Text::Wrapping() {
    wraps = true;
    return *this;
}

Text& Text::Shrinking(float scale) {
    smallestScale = scale;
    return *this;
}

Text& Text::Translated() {
    isTranslated = true;
    return *this;
}

void Text::Parse() {
    const std::string_view shown = isTranslated ? GetWorld().Service<Localisation>().Translate(text) : text;
    // Compares the translated wording, so a change of language is noticed here without listening
    // for it.
    if (shown == parsedText && isRich == parsedAsRich) return;
    parsedText = shown;
    parsedAsRich = isRich;
    characters = isRich ? ParseRichText(parsedText) : ParsePlainText(parsedText);
    // A layout without a format matches no request, so all three are made again from the new
    // characters.
    unbroken.format = wrapped.format = boxed.format = std::nullopt;
}

const TextLayout& Text::Set(Setting& setting, float wrapWidth, Vec2 box) {
    Parse();
    const TextFormat format{face, fontSize, lineSpacing, align, wrapWidth};
    if (setting.format != format || setting.box != box)
        setting = {format, box, TextLayout::Fit(characters, format, box, smallestScale)};
    return setting.layout;
}

const TextLayout& Text::InBox() {
    const Vec2 box = LocalRect().Size();
    // Height limits the layout only if the text may shrink; otherwise it can run out of its box.
    return Set(boxed, wraps ? box.x : Infinity, smallestScale < 1 ? box : Boundless);
}

Vec2 Text::PreferredSize() {
    return Set(unbroken, Infinity, Boundless).size;
}

float Text::PreferredHeight(float width) {
    const Vec2 preferred = PreferredSize();
    // Wraps only when a single line is too wide, so short texts reuse the unbroken layout.
    return wraps && preferred.x > width ? Set(wrapped, width, Boundless).size.y : preferred.y;
}

int Text::CharacterCount() {
    Parse();
    return int(characters.size());
}

bool Text::Overflows() {
    const TextLayout& layout = InBox();
    const Vec2 excess = layout.size - LocalRect().Size();
    // Half a unit of excess is tolerated. The last test catches characters that the layout left
    // out.
    return excess.x > 0.5f || excess.y > 0.5f || layout.characters.size() < characters.size();
}

Vec2 Text::TopLeft(const TextLayout& layout) const {
    const Vec2 spare = LocalRect().Size() - layout.size;
    // Spare room goes before the text by its share: a box 200 wide, a text of 120 and a share of
    // 0.5 leave 40 on the left. If the text is larger, the spare is negative and it sticks out.
    return {LocalRect().min.x + spare.x * Share(align), LocalRect().max.y - spare.y * Share(verticalAlign)};
}

float Text::PenX(int index) {
    const TextLayout& layout = InBox();
    // The pen stands after the preceding character, so index 3 reads character 2. An index past
    // the end gives the end of the last one, and 0 the left edge.
    const int before = std::min(index, int(layout.characters.size())) - 1;
    return TopLeft(layout).x + (before < 0 ? 0 : layout.characters[before].pen.x + layout.characters[before].advance);
}

std::vector<GlyphQuad> Text::Quads() {
    const TextLayout& layout = InBox();
    std::vector<GlyphQuad> quads;
    quads.reserve(layout.characters.size());
    for (int index = 0; index < int(layout.characters.size()); ++index) {
        const PlacedCharacter& character = layout.characters[index];
        // Blank glyphs get no quad, so a quad must be matched to its character by `index`, not by
        // its position in the list.
        if (character.glyph && character.glyph->contours.empty()) continue;

        Transform2D place = Placement(character);
        place.offset += TopLeft(layout);
        const auto [low, high] = OwnBox(character);
        // Sprites start from white to keep their own colours. The text's alpha is set to 1 here
        // because it is multiplied in below, and would otherwise count twice.
        const Color own = !character.glyph ? Colors::White : character.style.color.value_or(color.WithAlpha(1));
        quads.push_back({index,
                         {place(low), place(Vec2(low.x, high.y)), place(high), place(Vec2(high.x, low.y))},
                         own.WithAlpha(own.a * color.a)});
    }
    onQuadsBuilt(quads);
    return quads;
}

void Text::Paint(WidgetPainter& painter) {
    // Clear text is still built when someone listens, since a listener may give it a visible
    // colour.
    if (text.empty() || (color.a <= 0 && !onQuadsBuilt.HasListeners())) return;
    const std::vector<GlyphQuad> quads = Quads();
    // Read after `Quads`, which brings the boxed layout up to date; the indices refer to it.
    const std::vector<PlacedCharacter>& placed = boxed.layout.characters;

    // All outlines come before any letter, so that none covers its neighbour.
    if (outlineColor.a > 0)
        for (const GlyphQuad& quad : quads)
            if (const PlacedCharacter& character = placed[quad.index]; character.glyph)
                painter.AtlasShape(painter.atlas.ForGlyph(*character.glyph, true), Placement(character, quad),
                                   outlineColor.WithAlpha(outlineColor.a * quad.color.a * quad.color.a));

    for (const GlyphQuad& quad : quads) {
        const PlacedCharacter& character = placed[quad.index];
        if (character.glyph)
            painter.AtlasShape(painter.atlas.ForGlyph(*character.glyph, false), Placement(character, quad), quad.color);
        else if (const SpritePtr sprite = sprites ? sprites(character.style.sprite) : nullptr)
            painter.SpriteShape(sprite, Placement(character, quad), quad.color);
    }
}

} // namespace Roviraz
