/*
 * Checks text on its way from markup to pixels: parsing into styled characters, setting them in
 * lines and painting a letter into an image. Shown and Lines turn the results back into plain
 * strings, so that the expected values can be read at a glance. The layout cases use the
 * monospaced face, where a character is 0.6 of the size wide, to make line lengths countable.
 */
#include "engine/widgets/text/text_layout.hpp"

#include "engine/render/image.hpp"
#include "engine/widgets/text/lettering.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

/// What shows of some markup; a sprite reads "*".
std::string Shown(std::string_view markup) {
    std::u32string codes;
    for (const StyledCharacter& character : ParseRichText(markup))
        codes += character.sprite.empty() ? character.code : U'*';
    return EncodeUtf8(codes);
}

std::string Lines(const TextLayout& layout) {
    std::u32string codes;
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        // A change of pen height between neighbours is taken as a line break and written as a bar.
        if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) codes += '|';
        codes += layout.characters[i].style.code;
    }
    return EncodeUtf8(codes);
}

TEST(RichText, TagsVanishAndWhateverIsNoTagStays) {
    // Unknown or malformed tags stay as text. In the last case a broken sequence becomes one
    // replacement character, and the over-long form of < must not be read as the start of a tag.
    const std::pair<const char*, const char*> cases[]{
        {"<#FF8800><i>Ana</i></color> got <sprite name=\"star\"><sprite name=star>", "Ana got **"},
        {"<color=\"red\"><b><size=60%>never closed", "never closed"},
        {"</b></color></size>closed too often", "closed too often"},
        {"1 < 2 > 0, <blink>, <color=plaid>, <size=%>, <#12>, <",
         "1 < 2 > 0, <blink>, <color=plaid>, <size=%>, <#12>, <"},
        {"Añø Русский", "Añø Русский"},
        {"cut \xE2\x82 over-long \xC0\xBC stray \x80", "cut � over-long � stray �"}};
    for (const auto& [markup, shown] : cases) EXPECT_EQ(Shown(markup), shown);
}

TEST(RichText, ClosingATagGoesBackToTheStyleOutsideIt) {
    const auto text = ParseRichText("<#0000FF>a<color=#FF0000><b>b</b></color>c</color>d");
    EXPECT_EQ(text[1].color, Colors::Red);
    EXPECT_TRUE(text[1].bold);
    EXPECT_EQ(text[2].color, Colors::Blue);
    EXPECT_FALSE(text[2].bold);
    // With the last tag closed there is no colour at all, which leaves the choice to whoever draws
    // the text.
    EXPECT_EQ(text[3].color, std::nullopt);
}

TEST(RichText, AnotherPlayersWordsAreCutAndCannotStyleAnything) {
    // The words are parsed again together with real markup, so their tags have to survive as
    // visible text; the line break becomes a space.
    EXPECT_EQ(Shown(LiteralText("<size=400%>Big\n<lt>") + "!"), "<size=400%>Big <lt>!");
    // The limit counts characters and not bytes, of which each of these letters takes two.
    EXPECT_EQ(Shown(LiteralText("ЖЖЖЖЖ", 3)), "ЖЖЖ");
}

TEST(TextLayout, LinesBreakBetweenWordsAndInsideAWordOnlyWhenTheyMust) {
    const TextFormat tenColumns{.face = FontFace::Mono, .size = 10, .wrapWidth = 60};
    // Ten characters of 6 units fill the width of 60. The space after bag hangs over the edge and
    // does not push the word down.
    EXPECT_EQ(Lines(TextLayout::Set(ParsePlainText("pack a bag and go"), tenColumns)), "pack a bag |and go");
    EXPECT_EQ(Lines(TextLayout::Set(ParsePlainText("contrabandista"), tenColumns)), "contraband|ista");
}

TEST(TextLayout, ALongTextShrinksBeforeItIsCut) {
    const auto fit = [](std::string_view text) {
        return TextLayout::Fit(ParsePlainText(text), {.face = FontFace::Mono, .size = 20}, {60, 30}, 0.5f);
    };
    EXPECT_EQ(Lines(fit("eight ch")), "eight ch");
    EXPECT_LE(fit("eight ch").size.x, 60);
    // At the smallest scale, 0.5, ten characters fit: nine of the text and the ellipsis. The eight
    // of the other text fit by shrinking alone.
    EXPECT_EQ(Lines(fit("far more than ten")), "far more …");
}

TEST(Lettering, APaintedLetterHasItsStrokeAndItsHole) {
    Image image(100, 100);
    PaintText(image, "O", {50, 50}, {.size = 100});
    // The middle of the O is its hole, 22 and 78 are on its stroke and 97 is outside.
    EXPECT_EQ(image.At(50, 50).a, 0);
    EXPECT_EQ(image.At(22, 50).a, 255);
    EXPECT_EQ(image.At(78, 50).a, 255);
    EXPECT_EQ(image.At(97, 50).a, 0);
}

} // namespace
} // namespace Roviraz
