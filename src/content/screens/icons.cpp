/*
 * Draws the icons from geometric figures, so that no image files are needed. A sprite is a name
 * with a stack of layers, the lowest first, and a layer is a figure with an optional colour.
 * Figures are joined with +, cut with - and intersected with &, in a square that runs from about
 * -1 to 1 with y pointing up. Icon gathers the three groups into one map on its first call and
 * answers later calls from it.
 */
#include "content/screens/icons.hpp"

#include "content/meshes/palette.hpp"

#include <map>

namespace Roviraz {
namespace {

using F = Figure;
using Sprites = std::vector<Sprite>;

// The usual thickness of a stroke, in the same units as the coordinates, so 0.24 is about an
// eighth of an icon's width.
constexpr float Pen = 0.24f;

// The ten corners go round in steps of 36 degrees from the top, with tips at 0.78 and notches at
// 0.38. A five-pointed star reaches further up than down, so it is lowered by 0.06: the top tip
// comes to 0.72 and the lowest two to about -0.69, which centres it. Growing it afterwards rounds
// the corners.
Figure StarShape() {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i)
        corners.push_back(Vec2(std::sin(i * Pi / 5), std::cos(i * Pi / 5)) * (i % 2 ? 0.38f : 0.78f) - Vec2(0, 0.06f));
    return F::Polygon(corners).Grown(0.09f);
}

Figure Cross(float reach) {
    // Mirrored keeps the figure and adds its reflection in the vertical axis, so one diagonal
    // makes both.
    return F::Line({{-reach, -reach}, {reach, reach}}, Pen).Mirrored();
}

Figure Person() {
    // The shoulders are a rounded box from -1.35 to -0.05, cut off at -0.78 by the second box, so
    // that they end flat. The head's lowest point is 0.06, which leaves a gap of 0.11 between the
    // two.
    return F::Disc({0, 0.42f}, 0.36f) + (F::Box({0, -0.7f}, {1.3f, 1.3f}, 0.55f) & F::Box({0, 0}, {2, 1.56f}));
}

Figure Gear() {
    Figure gear = F::Disc({}, 0.66f);
    // A bar runs right through the centre and makes two opposite teeth, so four bars make eight.
    // They end at 0.92, which is 0.26 beyond the disc.
    for (const float degrees : {0, 45, 90, 135}) gear = gear + F::Box({}, {0.36f, 1.84f}, 0.08f).Placed({}, degrees);
    // The hole is cut last, since the bars cross the centre and would fill it again.
    return gear - F::Disc({}, 0.3f);
}

Figure Speaker(int waves) {
    Figure speaker =
        F::Polygon(
            {{-0.88f, 0.22f}, {-0.58f, 0.22f}, {-0.2f, 0.56f}, {-0.2f, -0.56f}, {-0.58f, -0.22f}, {-0.88f, -0.22f}})
            .Grown(0.07f);
    // The arcs have radii of 0.42, 0.74 and 1.06 round a point at -0.2. With half its stroke the
    // third reaches 0.94, so a fourth would leave the square. No waves gives the bare speaker.
    for (int wave = 1; wave <= waves; ++wave)
        speaker = speaker + F::Curve({-0.2f, 0}, 0.1f + 0.32f * wave, -42, 42, 0.16f);
    return speaker;
}

Figure Microphone() {
    // Angles are in degrees, anticlockwise from the right, so 180 to 360 is the lower half of a
    // circle: the cradle under the capsule. The headphones use 0 to 180 for the band on top.
    return F::Box({0, 0.32f}, {0.62f, 1.2f}, 0.31f) + F::Curve({0, 0.05f}, 0.58f, 180, 360, 0.16f) +
           F::Line({{0, -0.55f}, {0, -0.84f}}, 0.16f) + F::Line({{-0.3f, -0.84f}, {0.3f, -0.84f}}, 0.16f);
}

Figure Headphones() {
    return F::Curve({0, -0.05f}, 0.72f, 0, 180, 0.16f) + F::Box({0.66f, -0.34f}, {0.34f, 0.72f}, 0.14f).Mirrored();
}

/// Struck through from top left to bottom right, with a gap cut round the stroke.
Figure StruckOut(const Figure& figure) {
    const Figure stroke = F::Line({{-0.8f, 0.8f}, {0.8f, -0.8f}}, 0.17f);
    // The grown stroke is cut out before the stroke itself is put back. In the other order the cut
    // would take the stroke away as well.
    return (figure - stroke.Grown(0.12f)) + stroke;
}

Figure QuestionMark() {
    // The hook runs clockwise over the top from 200 to -90 degrees and ends at 0.36 - 0.3 = 0.06,
    // which is where the stem begins.
    return F::Curve({0, 0.36f}, 0.3f, 200, -90, 0.16f) + F::Line({{0, 0.06f}, {0, -0.16f}}, 0.16f) +
           F::Disc({0, -0.42f}, 0.1f);
}

Figure Hand() {
    Figure hand = F::Box({0.1f, -0.38f}, {1.14f, 1}, 0.42f) + F::Line({{-0.3f, -0.52f}, {-0.76f, 0}}, 0.26f);
    // The fingers start at -0.3, well inside the palm, whose upper edge is at 0.12, so they join
    // it without a seam whatever the height of the tip.
    for (const Vec2& tip : {Vec2(-0.35f, 0.62f), Vec2(-0.05f, 0.78f), Vec2(0.25f, 0.7f), Vec2(0.55f, 0.45f)})
        hand = hand + F::Line({{tip.x, -0.3f}, tip}, 0.23f);
    return hand;
}

// The side is -1 for the left button and 1 for the right. It moves a box 2 wide to cover one half:
// -2 to 0, or 0 to 2. The seams are cut from the upper two layers, so that the dark layer
// underneath shows through as lines.
Sprite Mouse(std::string name, float side) {
    const Figure body = F::Box({}, {1.3f, 1.84f}, 0.62f), buttons = F::Box({0, 0.6f}, {2, 1.1f});
    const Figure seams = F::Line({{0, 1}, {0, 0.05f}}, 0.12f) + F::Line({{-1, 0.05f}, {1, 0.05f}}, 0.12f);
    return {std::move(name),
            {{body.Grown(0.08f), Palette::Ink},
             {body - seams, Palette::Paper},
             {(body & buttons & F::Box({side, 0}, {2, 2})) - seams, Palette::Orange}}};
}

Sprites ControlIcons() {
    // The arc runs clockwise from 135 to -150 degrees, and the arrowhead lies against its start,
    // near (-0.44, 0.44).
    const Figure turningArrow = F::Curve({}, 0.62f, 135, -150, Pen) +
                                F::Polygon({{-0.82f, 0.8f}, {-0.82f, 0.14f}, {-0.16f, 0.14f}}).Grown(0.04f);
    // The front sheet is kept apart because "copy" uses it twice: grown by 0.14 to cut a gap in
    // the sheet behind, then as it is.
    const Figure sheet = F::Box({}, {1.1f, 1.3f}, 0.2f), frontSheet = sheet.Placed({0.22f, -0.22f});
    const Figure link = F::Box({}, {0.95f, 0.55f}, 0.275f).Outlined(0.2f);
    return {
        {"check", {{F::Line({{-0.65f, 0}, {-0.2f, -0.48f}, {0.68f, 0.52f}}, 0.28f)}}},
        {"close", {{Cross(0.56f)}}},
        {"chevron", {{F::Line({{-0.56f, 0.26f}, {0, -0.3f}, {0.56f, 0.26f}}, 0.28f)}}},
        {"reset", {{turningArrow}}},
        {"play", {{F::Polygon({{-0.45f, 0.66f}, {0.7f, 0}, {-0.45f, -0.66f}}).Grown(0.14f)}}},
        {"pause", {{F::Box({0.36f, 0}, {0.42f, 1.5f}, 0.14f).Mirrored()}}},
        {"gear", {{Gear()}}},
        {"copy", {{(sheet.Placed({-0.22f, 0.22f}) - frontSheet.Grown(0.14f)) + frontSheet}}},
        {"link", {{(link.Placed({0.46f, 0}).Mirrored() + F::Line({{-0.3f, 0}, {0.3f, 0}}, 0.2f)).Placed({}, 45)}}},
        {"exit",
         {{F::Line({{0, 0.76f}, {-0.72f, 0.76f}, {-0.72f, -0.76f}, {0, -0.76f}}, Pen) +
           F::Line({{-0.15f, 0}, {0.75f, 0}}, Pen) + F::Line({{0.42f, 0.38f}, {0.8f, 0}, {0.42f, -0.38f}}, Pen)}}},
        {"search", {{F::Disc({-0.16f, 0.16f}, 0.56f).Outlined(Pen) + F::Line({{0.3f, -0.3f}, {0.76f, -0.76f}}, 0.3f)}}},
        {"lock",
         {{(F::Box({0, -0.32f}, {1.44f, 1.1f}, 0.2f) + F::Box({0, 0.2f}, {0.84f, 1.16f}, 0.42f).Outlined(0.22f)) -
           F::Line({{0, -0.2f}, {0, -0.6f}}, 0.22f)}}},
        {"globe",
         {{F::Disc({}, 0.82f).Outlined(0.17f) +
           (F::Disc({0.72f, 0}, 1.08f) & F::Disc({-0.72f, 0}, 1.08f)).Outlined(0.14f) +
           F::Line({{-0.8f, 0}, {0.8f, 0}}, 0.14f)}}},
        {"ban", {{F::Disc({}, 0.76f).Outlined(Pen) + F::Line({{-0.5f, 0.5f}, {0.5f, -0.5f}}, Pen)}}},
        {"flag",
         {{F::Line({{-0.62f, 0.8f}, {-0.62f, -0.82f}}, 0.2f) +
           F::Polygon({{-0.6f, 0.72f}, {0.74f, 0.72f}, {0.4f, 0.3f}, {0.74f, -0.12f}, {-0.6f, -0.12f}}).Grown(0.05f)}}},
        {"book",
         {{F::Polygon({{0.14f, 0.48f}, {0.84f, 0.66f}, {0.84f, -0.48f}, {0.14f, -0.66f}}).Grown(0.07f).Mirrored()}}},
        {"signal",
         {{F::Box({-0.58f, -0.45f}, {0.4f, 0.6f}, 0.1f) + F::Box({0, -0.22f}, {0.4f, 1.06f}, 0.1f) +
           F::Box({0.58f, 0}, {0.4f, 1.5f}, 0.1f)}}},
        {"microphone", {{Microphone()}}},
        {"microphone_off", {{StruckOut(Microphone())}}},
        {"microphone_question",
         {{(Microphone().Placed({-0.28f, 0}, 0, 0.8f) - F::Disc({0.5f, 0.1f}, 0.55f)) +
           QuestionMark().Placed({0.5f, 0.1f}, 0, 0.9f)}}},
        {"headphones", {{Headphones()}}},
        {"headphones_off", {{StruckOut(Headphones())}}},
        {"speaker0", {{Speaker(0)}}},
        {"speaker1", {{Speaker(1)}}},
        {"speaker2", {{Speaker(2)}}},
        {"speaker3", {{Speaker(3)}}},
        {"jump",
         {{F::Line({{0.55f, 0.25f}, {0, 0.78f}, {0, -0.3f}}, 0.28f).Mirrored() +
           F::Line({{-0.6f, -0.78f}, {0.6f, -0.78f}}, Pen)}}},
        {"dive",
         {{F::Line({{-0.8f, -0.5f}, {-0.4f, 0.3f}, {0.1f, 0.4f}, {0.7f, -0.4f}}, 0.26f) +
           F::Line({{0.78f, 0.15f}, {0.76f, -0.48f}, {0.15f, -0.42f}}, 0.26f)}}},
        {"hand", {{Hand()}}},
        Mouse("mouse_left", -1),
        Mouse("mouse_right", 1),
    };
}

Sprites AirportIcons() {
    const Figure star = StarShape();
    // This is the right half alone. Its inner corners lie on x = 0, so that the halves meet when
    // it is mirrored below.
    const Figure halfPlane = F::Polygon({{0, 0.4f}, {0.9f, -0.2f}, {0.9f, -0.32f}, {0, -0.06f}}) +
                             F::Polygon({{0, -0.56f}, {0.36f, -0.82f}, {0.36f, -0.88f}, {0, -0.8f}});
    const Figure shield = F::Polygon({{0, 0.78f},
                                      {0.64f, 0.56f},
                                      {0.6f, -0.1f},
                                      {0.36f, -0.52f},
                                      {0, -0.8f},
                                      {-0.36f, -0.52f},
                                      {-0.6f, -0.1f},
                                      {-0.64f, 0.56f}})
                              .Grown(0.13f);
    const Figure thumbDown = F::Box({-0.2f, 0.26f}, {1.2f, 1.04f}, 0.26f) +
                             F::Line({{0.16f, -0.1f}, {-0.1f, -0.68f}}, 0.42f) +
                             F::Box({0.7f, 0.26f}, {0.36f, 1.04f}, 0.08f);
    // The second box cuts the cup off at 0.82, which gives it a flat rim and leaves the rounded
    // bottom.
    const Figure cup = F::Box({0, 0.6f}, {1.04f, 1.5f}, 0.5f) & F::Box({}, {2, 1.64f});
    // The person behind is drawn smaller, at 0.76 against 0.92, and loses a margin of 0.1 round
    // the one in front, so that the two stay apart in a single colour.
    const Figure friendBehind = Person().Placed({0.42f, 0.06f}, 0, 0.76f),
                 friendInFront = Person().Placed({-0.3f, -0.06f}, 0, 0.92f);
    return {
        {"star", {{star.Grown(0.12f), Palette::Coffee}, {star, Palette::Yellow}}},
        {"star_gray", {{star, Palette::Steel.WithAlpha(0.55f)}}},
        {"plane", {{(halfPlane.Grown(0.04f).Mirrored() + F::Line({{0, 0.82f}, {0, -0.7f}}, 0.28f)).Placed({}, -45)}}},
        {"suitcase",
         {{(F::Box({0, -0.16f}, {1.8f, 1.24f}, 0.22f) - F::Line({{0.52f, 1}, {0.52f, -1}}, 0.1f).Mirrored()) +
           F::Box({0, 0.46f}, {0.64f, 0.52f}, 0.14f).Outlined(0.15f)}}},
        {"badge", {{shield - star.Placed({0, 0.08f}, 0, 0.52f)}}},
        {"mask",
         {{(F::Box({0.46f, 0}, {1.02f, 0.9f}, 0.42f) + F::Box({0, 0.16f}, {1.4f, 0.5f})).Mirrored() -
           (F::Disc({0, 0.14f}, 0.3f) & F::Disc({0, -0.14f}, 0.3f)).Placed({0.46f, 0}, 14).Mirrored()}}},
        {"person", {{Person()}}},
        {"people", {{(friendBehind - friendInFront.Grown(0.1f)) + friendInFront}}},
        {"cuffs",
         {{(F::Disc({0.52f, -0.36f}, 0.36f).Outlined(0.19f) + F::Box({0.52f, 0.1f}, {0.4f, 0.3f}, 0.07f)).Mirrored() +
           F::Curve({0, 0.2f}, 0.52f, 0, 180, 0.13f)}}},
        {"trophy",
         {{cup + F::Curve({0.52f, 0.36f}, 0.3f, -90, 90, 0.14f).Mirrored() + F::Line({{0, 0}, {0, -0.6f}}, Pen) +
           F::Box({0, -0.7f}, {0.94f, 0.28f}, 0.1f)}}},
        {"coin",
         {{F::Disc({}, 0.9f) -
           (F::Curve({0, 0.22f}, 0.22f, 20, 270, 0.16f) + F::Curve({0, -0.22f}, 0.22f, 90, -160, 0.16f) +
            F::Line({{0, 0.46f}, {0, 0.62f}}, 0.14f) + F::Line({{0, -0.46f}, {0, -0.62f}}, 0.14f))}}},
        {"clock", {{F::Disc({}, 0.8f).Outlined(0.2f) + F::Line({{0, 0.44f}, {0, 0}, {0.32f, -0.2f}}, 0.19f)}}},
        {"eye",
         {{((F::Disc({0, 0.52f}, 1.1f) & F::Disc({0, -0.52f}, 1.1f)) - F::Disc({}, 0.42f)) + F::Disc({}, 0.24f)}}},
        {"thumb_down", {{thumbDown}}},
        {"bolt",
         {{F::Polygon(
               {{0.24f, 0.88f}, {-0.52f, -0.1f}, {-0.04f, -0.1f}, {-0.24f, -0.88f}, {0.52f, 0.14f}, {0.04f, 0.14f}})
               .Grown(0.06f)}}},
        {"bomb",
         {{F::Disc({-0.14f, -0.2f}, 0.7f) + F::Box({}, {0.4f, 0.4f}, 0.05f).Placed({0.36f, 0.36f}, 45) +
           F::Curve({0.72f, 0.5f}, 0.24f, 180, 60, 0.12f)}}},
    };
}

Sprites SightIcons() {
    const Figure dot = F::Disc({}, 0.62f);
    return {
        {"reticle", {{dot.Grown(0.3f), Palette::Ink.WithAlpha(0.55f)}, {dot}}},
        {"ring", {{F::Disc({}, 0.9f).Outlined(0.16f)}}},
    };
}

} // namespace

// An unknown name gives a null pointer, so a new icon has to be added to one of the groups before
// its name is used.
SpritePtr Icon(std::string_view name) {
    static const auto icons = [] {
        // The transparent comparison lets find take a string_view without making a string of it.
        std::map<std::string, SpritePtr, std::less<>> byName;
        for (const Sprites& group : {ControlIcons(), AirportIcons(), SightIcons()})
            for (const Sprite& sprite : group) byName[sprite.name] = std::make_shared<Sprite>(sprite);
        return byName;
    }();
    const auto found = icons.find(name);
    return found == icons.end() ? nullptr : found->second;
}

} // namespace Roviraz
