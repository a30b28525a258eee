/*
 * Sets styled characters in lines and fits them to a box. Measure finds a glyph and an advance for
 * each character, LineLength decides where a line ends, and TextLayout::Set places the pens and
 * then aligns the lines. TextLayout::Fit repeats the whole of Set for every size or cut it tries,
 * since either can move the line breaks.
 */
#include "engine/widgets/text/text_layout.hpp"

#include <algorithm>

namespace Roviraz {
namespace {

/// A box sized to its text must still hold it after rounding.
constexpr float Slack = 0.01f;

bool IsBlank(const PlacedCharacter& character) {
    return character.style.code == ' ' || character.style.code == '\n';
}

std::vector<PlacedCharacter> Measure(std::span<const StyledCharacter> text, const TextFormat& format) {
    std::vector<PlacedCharacter> characters;
    characters.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const StyledCharacter& style = text[i];
        PlacedCharacter character{.style = style, .size = format.size * style.scale};
        float ems = TextLayout::SpriteSize;
        if (style.sprite.empty()) {
            // Bold replaces only the regular face; monospaced text keeps its own.
            const Font& font = Font::Get(style.bold && format.face == FontFace::Regular ? FontFace::Bold : format.face);
            // Control characters, line feeds included, borrow the glyph of the space.
            character.glyph = &font.Find(std::max(style.code, U' '));
            ems = character.glyph->advance + (i + 1 < text.size() ? font.Kerning(style.code, text[i + 1].code) : 0);
        }
        character.advance = ems * character.size;
        characters.push_back(character);
    }
    return characters;
}

/// How many characters the first line takes: up to a line feed, else the last word or sprite that fits.
std::size_t LineLength(std::span<const PlacedCharacter> rest, float wrapWidth) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // The line feed belongs to the line that it ends, so an empty line still has one character
        // to give it a height.
        if (rest[i].style.code == '\n') return i + 1;
        width += rest[i].advance;
        // Blanks may hang over the edge. A word with no break before it is split, and the first
        // character is always taken, so every line makes progress. With advances of 10 and a limit
        // of 45, "ab cd" breaks after three characters.
        if (width > wrapWidth + Slack && i > 0 && !IsBlank(rest[i])) return lastBreak > 0 ? lastBreak : i;
        if (IsBlank(rest[i]) || !rest[i].glyph) lastBreak = i + 1;
    }
    return rest.size();
}

} // namespace

TextLayout TextLayout::Set(std::span<const StyledCharacter> text, const TextFormat& format) {
    TextLayout layout{Measure(text, format)};
    std::vector<std::pair<std::span<PlacedCharacter>, float>> lines;
    for (std::span rest(layout.characters); !rest.empty();) {
        const std::span line = rest.first(LineLength(rest, format.wrapWidth));
        rest = rest.subspan(line.size());

        const float em = std::ranges::max(line, {}, &PlacedCharacter::size).size;
        // Extra spacing goes between lines only: two lines of em 10 at a spacing of 1.5 are 12.2 +
        // 6.1 + 12.2 high.
        if (!lines.empty()) layout.size.y += (format.lineSpacing - 1) * Font::LineHeight * em;
        float x = 0, width = 0;
        for (PlacedCharacter& character : line) {
            character.pen = {x, -layout.size.y - Font::Ascent * em};
            x += character.advance;
            // Blanks at the end of a line do not count, so they cannot push aligned text off its
            // place.
            width = IsBlank(character) ? width : x;
        }
        layout.size = {std::max(layout.size.x, width), layout.size.y + Font::LineHeight * em};
        lines.emplace_back(line, width);
    }

    // Alignment has to wait until the widest line is known.
    for (const auto& [line, width] : lines)
        for (PlacedCharacter& character : line) character.pen.x += (layout.size.x - width) * Share(format.align);
    return layout;
}

TextLayout TextLayout::Fit(std::span<const StyledCharacter> text, TextFormat format, Vec2 box, float smallestScale) {
    const float smallest = format.size * smallestScale;
    const auto fits = [&](const TextLayout& layout) {
        // A box lower than one line at the smallest size is treated as if it held one, so its
        // height alone does not cut a single line.
        return layout.size.x <= box.x + Slack && layout.size.y <= std::max(box.y, smallest * Font::LineHeight) + Slack;
    };

    TextLayout layout = Set(text, format);
    while (!fits(layout) && format.size > smallest) {
        // The lower bound is reached exactly, which ends the loop.
        format.size = std::max(smallest, format.size * 0.96f);
        layout = Set(text, format);
    }

    std::vector<StyledCharacter> cut(text.begin(), text.end());
    while (!fits(layout) && cut.size() > 1) {
        // Longer texts lose more per round, to need fewer layouts: 200 characters become 196. The
        // last one kept turns into the ellipsis, in its own style, so "hello" becomes "hel…".
        cut.resize(cut.size() - 1 - cut.size() / 64);
        cut.back().code = U'…';
        cut.back().sprite = {};
        layout = Set(cut, format);
    }
    return layout;
}

} // namespace Roviraz
