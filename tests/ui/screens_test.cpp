/*
 * Tours the game's screens in each language, with and without the phone's layout, and checks that
 * the visible texts fit and keep clear of each other, of key caps and of the phone's banner.
 * `ExpectTidy` does this for one screen at one size: it sets the size, has the widgets laid out,
 * gathers the front texts with the boxes of their glyphs and compares them in pairs. Two further
 * tests check the string tables themselves: that the level's texts have rows, and how hints are
 * translated.
 */
#include "content/text/string_tables.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/localisation.hpp"
#include "engine/widgets/picture.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/widget_screen.hpp"
#include "platform/settings.hpp"
#include "support/interface.hpp"
#include "ui/language_manager.hpp"

#include <gtest/gtest.h>

#include <set>

namespace Roviraz {
namespace {

struct Seen {
    Text* text;
    Rect ink;
};

bool Overlap(const Rect& a, const Rect& b) {
    // They must share more than one pixel on both axes. A box ending at x = 100 is clear of one
    // starting at 99, since 99 + 1 is not below 100, but overlaps one starting at 98.
    return glm::all(glm::lessThan(glm::max(a.min, b.min) + 1.f, glm::min(a.max, b.max)));
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    // Starts at the object itself, so an object counts as within itself.
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

/// Where the letters themselves lie on the screen.
Rect InkOf(Text& text) {
    const Rect box = text.ScreenRect(), local = text.LocalRect();
    // Starts inside out, so that the first corner sets both ends.
    Rect ink{Vec2(Infinity), Vec2(-Infinity)};
    for (const GlyphQuad& quad : text.Quads()) {
        for (const Vec2& corner : quad.corners) {
            // Glyph corners are in the text's own units and are scaled to the screen: with a local
            // width of 200 drawn 100 pixels wide, a corner 50 from the left lands 25 pixels from
            // the left edge.
            const Vec2 pixel = box.min + (corner - local.min) * box.Size() / local.Size();
            ink = {glm::min(ink.min, pixel), glm::max(ink.max, pixel)};
        }
    }
    return ink;
}

/// The texts of the frontmost dialog or list, or with none open all of them, less what is scrolled away; and the key
/// caps among them.
std::vector<Seen> FrontTexts(World& world, std::vector<Picture*>* caps = nullptr) {
    std::vector<Seen> seen;
    // Goes through the widgets in drawing order. One that blocks the pointer covers what came
    // before it, so all gathered so far is dropped, and what is left at the end belongs to the
    // frontmost dialog.
    for (const auto& [widget, alpha, clip] : world.Service<WidgetScreen>().LayOut()) {
        if (widget->blocksPointer) {
            seen.clear();
            if (caps) caps->clear();
        }
        if (auto* cap = dynamic_cast<Picture*>(widget); cap && caps && cap->Object().name == "Key cap" && alpha > 0)
            caps->push_back(cap);
        auto* text = dynamic_cast<Text*>(widget);
        if (!text || !text->IsEnabled() || text->color.a <= 0 || text->text.empty()) continue;
        // Without a clip nothing is scrolled away; with one the centre decides, so a row cut by
        // the edge counts while its centre is inside.
        if (!clip || clip->Contains(text->ScreenRect().Center())) seen.push_back({text, InkOf(*text)});
    }
    return seen;
}

bool IsInHud(const SceneObject* object) {
    // Takes null too and then answers false.
    for (; object; object = object->Parent())
        if (object->name == "HUD") return true;
    return false;
}

/// The phone's top banner stands over no part of the HUD that shows, save what spans the whole screen.
void ExpectClearOfBanner(World& world, Vec2 size) {
    const Widget* banner = ShowTopBanner(world);
    // No banner, nothing to keep clear of.
    if (!banner) return;
    // Laid out only once the banner is up, so that the places compared are those it shares the
    // screen with.
    const auto placed = world.Service<WidgetScreen>().LayOut();
    const Rect under = banner->ScreenRect();
    for (const auto& [widget, alpha, clip] : placed) {
        const Rect rect = widget->ScreenRect();
        // Whatever is at least as wide as the screen is let through, as it cannot help passing
        // under the banner.
        if (alpha <= 0 || !IsInHud(&widget->Object()) || rect.Size().x >= size.x) continue;
        const auto* picture = dynamic_cast<const Picture*>(widget);
        const auto* text = dynamic_cast<const Text*>(widget);
        if ((picture && picture->color.a > 0) || (text && !text->text.empty())) {
            EXPECT_FALSE(Overlap(rect, under)) << widget->Object().name << " under the banner";
        }
    }
}

void ExpectTidy(World& world, Vec2 size) {
    // Has to come first: each rectangle below follows from the screen's size.
    world.Service<Input>().SetScreenSize(size);
    ExpectClearOfBanner(world, size);
    std::vector<Picture*> caps;
    const std::vector<Seen> seen = FrontTexts(world, &caps);
    for (auto one = seen.begin(); one != seen.end(); ++one) {
        SCOPED_TRACE(one->text->text);
        EXPECT_FALSE(one->text->Overflows());
        EXPECT_TRUE((Rect{{}, size}.Contains(one->ink.min) && Rect{{}, size}.Contains(one->ink.max)));
        // Starts behind `one`, so each pair is compared once and no text with itself.
        for (auto other = one + 1; other != seen.end(); ++other)
            EXPECT_FALSE(Overlap(one->ink, other->ink)) << "with " << other->text->text;
        // A hint's label must end before the next key cap begins.
        for (const Picture* cap : caps) {
            // The letter on a key cap is meant to lie on it.
            if (IsWithin(one->text->Object(), cap->Object())) continue;
            EXPECT_FALSE(Overlap(one->ink, cap->ScreenRect())) << "runs into a key cap";
        }
    }
}

/// The index of a language, and whether on the phone.
struct Screens : testing::TestWithParam<std::tuple<size_t, bool>> {};

TEST_P(Screens, NothingOverlapsOrIsCutOffAtAnySize) {
    const auto [language, isPhone] = GetParam();
    const auto prepare = [isPhone = isPhone](World& world) { world.Service<Settings>().phone = isPhone; };
    TourScreens(std::string(LanguageManager::Locales[language].name), prepare,
                [](World& world, const std::string& screen) {
                    // The browser's rows are meant to cover its note that it has none.
                    if (Text* note = FindText(world, "No public games found yet."))
                        note->SetEnabled(screen != "browser");
                    // One small, one very large and one common size for each screen; the last
                    // stays set when the callback returns.
                    for (const Vec2& size : {Vec2(800, 480), Vec2(3840, 2160), Vec2(1280, 720)}) {
                        SCOPED_TRACE(fmt::format("{} at {}x{}", screen, size.x, size.y));
                        ExpectTidy(world, size);
                    }
                });
}

// Each language runs twice, once on the phone and once not.
INSTANTIATE_TEST_SUITE_P(, Screens,
                         testing::Combine(testing::Range<size_t>(0, LanguageManager::Locales.size()), testing::Bool()));

TEST(StringTables, EveryTranslatedTextOfTheLevelHasItsRow) {
    // Gathered over the whole tour, so that one failure names all missing rows, each of them once.
    std::set<std::string> missing;
    TourScreens(
        "English", [](World& world) { world.Service<Settings>().phone = true; },
        [&](World& world, const std::string&) {
            // Inactive texts are included, since a text that is hidden during the tour needs its
            // row as well.
            for (const Text* text : world.FindAll<Text>(Inactive::Include))
                if (text->isTranslated && !StringTables().back().Words(text->text)) missing.insert(text->text);
        });
    missing.erase("");
    // The names of the languages are taken out, as they need no row.
    for (const auto& locale : LanguageManager::Locales) missing.erase(std::string(locale.name));
    EXPECT_EQ(missing, std::set<std::string>());
}

TEST(StringTables, AHintTranslatesItsVerbAndKeepsTheNameOfTheItem) {
    Localisation russian;
    russian.Select(StringTables().back());
    EXPECT_EQ(russian.Translate("Throw"), "Бросить");
    // Only the verb has a translation; the item's name is carried over as it is. A text with no
    // match, such as the withdrawal below, comes back unchanged.
    EXPECT_EQ(russian.Translate("Pick Up Bag Bomb"), "Взять: Bag Bomb");
    EXPECT_EQ(russian.Translate("Withdraw $5"), "Withdraw $5");
}

} // namespace
} // namespace Roviraz
