#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/figure.hpp"
#include "engine/widgets/text/text_layout.hpp"
#include "engine/widgets/widget.hpp"

namespace Roviraz {

/// One visible character of a `Text`, about to be drawn.
struct GlyphQuad {
    /// Its place among all the characters, blanks included.
    int index = 0;
    /// Bottom left, top left, top right, bottom right, in the widget's space.
    std::array<Vec2, 4> corners;
    Color color;
};

/// A widget that shows rich text (see `ParseRichText`). Set its fields freely: it is laid out again only on a change.
class Text final : public WidgetKind<Text> {
public:
    std::string text;
    Color color;
    /// The em, in the canvas's units.
    float fontSize = 24;
    FontFace face = FontFace::Regular;
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    float lineSpacing = 1;
    /// Drawn round every letter, unless it is clear.
    Color outlineColor = Colors::Clear;
    bool isRich = true;
    bool wraps = false;
    /// Below 1, a text that is too large for its box shrinks as far as this, and then ends in an ellipsis.
    float smallestScale = 1;
    /// Shows `text` in the selected language (see `Localisation`).
    bool isTranslated = false;
    SpriteFinder sprites = nullptr;
    /// Lets effects move and recolour the characters, afresh each time that they are drawn.
    Event<std::span<GlyphQuad>> onQuadsBuilt;

    Text& Aligned(Align horizontal, Align vertical = Align::Center);
    Text& Colored(Color newColor);
    Text& Bold();
    Text& Wrapping();
    Text& Shrinking(float scale = 0.6f);
    Text& Translated();

    /// With no line broken that does not break by itself.
    Vec2 PreferredSize();
    float PreferredHeight(float width);
    /// Blanks and sprites included, tags not.
    int CharacterCount();
    std::vector<GlyphQuad> Quads();
    /// Where the pen stands before a character of the first line, in the widget's space.
    float PenX(int index);
    /// Whether the text, as last laid out, reaches outside its box or has been cut short.
    bool Overflows();

protected:
    float ContentWidth() override { return PreferredSize().x; }
    float ContentHeight(float width) override { return PreferredHeight(width); }
    void Paint(WidgetPainter& painter) override;

private:
    struct Setting {
        std::optional<TextFormat> format;
        Vec2 box;
        TextLayout layout;
    };

    void Parse();
    const TextLayout& Set(Setting& setting, float wrapWidth, Vec2 box);
    const TextLayout& InBox();
    Vec2 TopLeft(const TextLayout& layout) const;

    std::string parsedText;
    bool parsedAsRich = true;
    std::vector<StyledCharacter> characters;
    Setting unbroken;
    Setting wrapped;
    Setting boxed;
};

} // namespace Roviraz
