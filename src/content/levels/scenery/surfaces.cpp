/*
 * Paints the textures in code, each on the first call of its function, and keeps it in a static
 * that later calls return. The poster painters draw on a sheet of their own in pixels, with y
 * running down, and finish with `PaintCaption`. `Posters` then copies the sheets side by side into
 * one texture, from which `PosterUv` picks one. Textures marked `repeat` are drawn so that
 * opposite edges meet.
 */
#include "content/levels/scenery/surfaces.hpp"

#include "content/meshes/model.hpp"
#include "engine/render/texture.hpp"
#include "engine/widgets/text/lettering.hpp"

#include <glm/gtc/noise.hpp>

#include <random>

namespace Roviraz::Surfaces {
namespace {

using namespace Palette;

constexpr Vec2 PosterSize{256, 384};

void PaintSky(Image& poster, const Color& top, const Color& bottom) {
    // The bottom colour is reached at 1/1.4 of the height, about 274 pixels down, just above the
    // caption band at 294.
    poster.Shade([&](Vec2 uv) { return Lerp(top, bottom, uv.y * 1.4f); });
}

// Call this last: the band covers the loose lower ends of hills, peaks and houses. Both lines
// shrink to fit 232 pixels, which leaves 12 free at either side.
void PaintCaption(Image& poster, const char* title, const char* line, const Color& band, const Color& ink = White) {
    poster.Box({0, 294}, {256, 90}, band);
    PaintText(poster, title, {128, 326}, {.size = 42, .color = ink, .maxWidth = 232});
    PaintText(poster, line, {128, 362}, {.size = 19, .color = ink.WithAlpha(0.85f), .maxWidth = 232});
}

void PaintBeach(Image& poster) {
    PaintSky(poster, Coral, Yellow);
    poster.Disc({168, 170}, 52, Paper);
    // Painted after the sun, which reaches down to 222, so that the sea cuts it off at the
    // horizon.
    poster.Box({0, 196}, {256, 100}, Teal);
    // Glints centred below the sun at x 168, each 18 pixels shorter than the one above: 128 to 208
    // first, 155 to 181 last.
    for (int i = 0; i < 4; ++i) poster.Line(Vec2(128 + 9 * i, 208 + 13 * i), Vec2(208 - 9 * i, 208 + 13 * i), 4, Mint);
    // The centre is below the sheet's edge at 384, so only the top of the disc shows, as a mound
    // starting at 250.
    poster.Disc({40, 400}, 150, Sand);
    poster.Line({56, 268}, {80, 112}, 11, Brown);
    // A leaf runs from the crown at (80, 110) to its tip, and its middle is pushed up on one side
    // and slightly down on the other to bend it. For the tip (144, 84) the middle is (112, 97),
    // which gives the corners (105, 80) and (117, 102).
    for (const Vec2& tip : {Vec2(14, 128), Vec2(26, 72), Vec2(88, 52), Vec2(144, 84), Vec2(140, 140)})
        poster.Polygon(
            {{80, 110}, (Vec2(80, 110) + tip) / 2.f + Vec2(-7, -17), tip, (Vec2(80, 110) + tip) / 2.f + Vec2(5, 5)},
            Leaf);
    PaintCaption(poster, "PALM CAY", "Sand in everything", DeepTeal);
}

void PaintMountains(Image& poster) {
    PaintSky(poster, Blue, Sky);
    poster.Disc({52, 62}, 24, Yellow);
    // The far peak comes first so that the near one overlaps it. Both feet, at 306 and 370, end
    // under the caption.
    for (const Vec2& peak : {Vec2(176, 66), Vec2(76, 130)}) {
        poster.Polygon({peak, peak + Vec2(150, 240), peak + Vec2(-150, 240)}, peak.x > 100 ? Navy : Purple);
        // The outer corners of the snow, 42 across at 68 down, lie almost on the slope of 150
        // across at 240 down.
        poster.Polygon({peak, peak + Vec2(42, 68), peak + Vec2(16, 54), peak + Vec2(-2, 78), peak + Vec2(-20, 54),
                        peak + Vec2(-42, 68)},
                       White);
    }
    for (float x = 12; x < 256; x += 39) poster.Polygon({{x, 238}, {x + 20, 296}, {x - 20, 296}}, Leaf);
    PaintCaption(poster, "MT. BRRR", "Pack a second sock", Paper, Navy);
}

void PaintCity(Image& poster) {
    PaintSky(poster, Navy, Pink);
    poster.Disc({196, 62}, 28, Paper);
    // Measured from the top of the sheet, so the smallest number is the tallest house. A house is
    // 200 high, and even the one at 104 reaches 304, under the caption.
    const float roofs[] = {170, 104, 190, 140, 206};
    for (int i = 0; i < 5; ++i) {
        poster.Box({4 + 50 * i, roofs[i]}, {47, 200}, i % 2 ? Ink : Plum, 4);
        // Two columns of eight windows. The remainder leaves some dark in a pattern that shifts
        // from house to house; in the first, panes 0, 5, 10 and 15 are unlit.
        for (int pane = 0; pane < 16; ++pane)
            if ((pane * 7 + i * 3) % 5)
                poster.Box({13 + 50 * i + pane % 2 * 18, roofs[i] + 12 + float(pane / 2 * 22)}, {10, 12}, Yellow);
    }
    PaintCaption(poster, "NEW YAWN", "The city that naps", Orange, Ink);
}

void PaintBalloon(Image& poster) {
    PaintSky(poster, Sky, Cream);
    poster.Disc({40, 400}, 150, Lime);
    poster.Disc({230, 420}, 160, Green);
    poster.Polygon({{68, 146}, {188, 146}, {142, 206}, {114, 206}}, Orange);
    // Squeezing x in the distance makes ellipses of equal height with half widths of 72, 45 and
    // 18. Drawn from wide to narrow, they leave the stripes of the balloon.
    for (const auto& [squeeze, color] : {std::pair(1.f, Orange), std::pair(1.6f, Paper), std::pair(4.f, Orange)})
        poster.Stroke({50, 30}, {206, 190}, color,
                      [=](Vec2 p) { return Length((p - Vec2(128, 106)) * Vec2(squeeze, 1)) - 72; });
    poster.Line({116, 206}, {118, 224}, 2, Coffee);
    poster.Line({140, 206}, {138, 224}, 2, Coffee);
    poster.Box({113, 222}, {30, 22}, Brown, 5);
    PaintCaption(poster, "UP & AWAY", "Legroom sold separately", Plum);
}

void PaintNotice(Image& poster) {
    poster.Fill(Yellow);
    // The suitcase is painted over the lower half of this ring, and what remains is its handle.
    poster.Ring({128, 104}, 24, 10, Ink);
    poster.Box({58, 104}, {140, 108}, Navy, 16);
    PaintText(poster, "?", {128, 158}, {.size = 92, .color = White});
    poster.Ring({128, 148}, 110, 12, Ink);
    PaintCaption(poster, "YOUR BAG?", "Are you quite sure?", Ink, Yellow);
}

void PaintFizz(Image& poster) {
    PaintSky(poster, Mint, Teal);
    // Multiplying and taking the remainder scatters the bubbles the same way each time: number 4
    // lands at (60, 170) with radius 5.
    for (int i = 0; i < 14; ++i)
        poster.Ring(Vec2(i * 73 % 240 + 8, i * 107 % 270 + 12), float(5 + i % 4 * 3), 2, White);
    // The straw comes before the glass and lid, which hide its lower end.
    poster.Line({138, 100}, {160, 30}, 9, Paper);
    poster.Polygon({{76, 96}, {180, 96}, {166, 270}, {90, 270}}, Pink);
    poster.Box({68, 84}, {120, 18}, Paper, 8);
    poster.Disc({128, 178}, 32, Yellow);
    poster.Ring({128, 178}, 22, 3, Paper);
    PaintCaption(poster, "JET FIZZ", "Now under 100 ml!", Pink, Plum);
}

} // namespace

const TexturePtr& FloorTiles() {
    static const TexturePtr texture = PaintTexture(
        "Floor tiles", 512, 512,
        [](Image& image) {
            image.Shade(
                [](Vec2 uv) { return (uv.x < 0.5f) == (uv.y < 0.5f) ? Color::Hex(0xF7EFE0) : Color::Hex(0xEDE2CD); });
            // The fixed seed gives the same chips on every run.
            std::minstd_rand random(7);
            for (int chip = 0; chip < 900; ++chip)
                image.Disc(Vec2{float(random() % 512), float(random() % 512)}, 0.8f + float(random() % 14) / 10,
                           (chip % 3 == 0   ? White
                            : chip % 3 == 1 ? Sand
                                            : Steel)
                               .WithAlpha(0.4f));
            // The joints at 0 and 512 lie half outside the image. Where the texture repeats, the
            // two halves of 1.5 pixels make one joint as wide as the middle one.
            for (const float joint : {0.f, 256.f, 512.f}) {
                image.Box({joint - 1.5f, 0}, {3, 512}, Color::Hex(0xCDBD9F));
                image.Box({0, joint - 1.5f}, {512, 3}, Color::Hex(0xCDBD9F));
            }
        },
        {.repeat = true});
    return texture;
}

const TexturePtr& Carpet() {
    static const TexturePtr texture = PaintTexture(
        "Carpet", 128, 128,
        [](Image& image) {
            image.Fill(Color::Hex(0xD8D8D8));
            for (const Vec2& center : {Vec2(32, 32), Vec2(96, 96)}) {
                image.Polygon(
                    {center + Vec2(0, -22), center + Vec2(22, 0), center + Vec2(0, 22), center + Vec2(-22, 0)}, White);
                image.Disc(center, 7, Color::Hex(0xC0C0C0));
                // Mirroring y puts the dots at (32, 96) and (96, 32), in the gaps between the
                // diamonds.
                image.Disc({center.x, 128 - center.y}, 5, Color::Hex(0xFFFFC8));
            }
        },
        {.repeat = true});
    return texture;
}

const TexturePtr& Planks() {
    static const TexturePtr texture = PaintTexture(
        "Planks", 256, 256,
        [](Image& image) {
            image.Shade([](Vec2 uv) {
                // Eight planks across, each shifted by 0.37 of its length against the last, so the
                // end joints don't line up: plank 1 has its joint at 0.63.
                const float plank = std::floor(uv.x * 8), along = Repeat(uv.y + plank * 0.37f, 1);
                const bool isJoint = Repeat(uv.x * 8, 1) < 0.05f || along < 0.006f;
                // Joints are dark, and each plank gets its own tone between 0.9 and 1 with a faint
                // grain on top: plank 1 is about 0.96, plank 2 about 0.92.
                return White.Scaled(isJoint ? 0.72f
                                            : 0.9f + 0.1f * Repeat(plank * 0.618f, 1) + 0.015f * std::sin(uv.x * 420));
            });
        },
        {.repeat = true});
    return texture;
}

const TexturePtr& HazardStripes() {
    static const TexturePtr texture =
        PaintTexture("Hazard stripes", 64, 64,
                     [](Image& image) {
                         image.Shade([](Vec2 uv) {
                             // The wave repeats whenever x + y grows by 1, so the stripes meet
                             // across the edges. The factor 20 turns its slope into flat bands
                             // with a narrow soft edge, between 0.475 and 0.525.
                             return Lerp(Yellow, Charcoal, (PingPong(2 * (uv.x + uv.y), 1) - 0.5f) * 20 + 0.5f);
                         });
                     },
                     {.repeat = true});
    return texture;
}

const TexturePtr& Posters() {
    static const TexturePtr texture =
        PaintTexture("Posters", PosterCount * int(PosterSize.x), int(PosterSize.y), [](Image& image) {
            int left = 0;
            // The order here is the index that `PosterUv` takes, and there must be `PosterCount`
            // painters, as the width of the whole image is worked out from that.
            for (const auto paint : {PaintBeach, PaintMountains, PaintCity, PaintBalloon, PaintNotice, PaintFizz}) {
                // A sheet of its own clips shapes that pass the edge, such as the hills of
                // `PaintBalloon`, which would otherwise run into the next poster.
                Image poster(int(PosterSize.x), int(PosterSize.y));
                paint(poster);
                for (int y = 0; y < poster.Height(); ++y)
                    std::copy_n(&poster.At(0, y), poster.Width(), &image.At(left, y));
                left += poster.Width();
            }
        });
    return texture;
}

Rect PosterUv(int index) {
    const float left = float(index % PosterCount);
    // Indices past the end wrap round: 7 gives poster 1, from 1.01/6 to 1.99/6. The hundredth
    // taken off each side, about 2.5 pixels, keeps filtering from picking up the neighbour.
    return {{(left + 0.01f) / PosterCount, 0}, {(left + 0.99f) / PosterCount, 1}};
}

const TexturePtr& FlightList() {
    static const TexturePtr texture = PaintTexture("Flight list", 512, 256, [](Image& image) {
        struct Flight {
            const char *time, *place, *status;
            Color color;
        };
        const Flight flights[] = {{"09:15", "PALM CAY", "ON TIME", Green}, {"09:40", "NEW YAWN", "DELAYED", Orange},
                                  {"10:05", "MT. BRRR", "ON TIME", Green}, {"10:30", "LOS BAGGAGE", "MISLAID", Pink},
                                  {"11:10", "SNOOZEBURG", "WAITING", Sky}, {"11:45", "QUEUEBEC", "ON TIME", Green}};
        image.Fill(Ink);
        image.Box({0, 0}, {512, 44}, Yellow);
        PaintText(image, "✈ DEPARTURES", {14, 22}, {.size = 28, .color = Ink, .align = Align::Start});
        // The middle of the first row. Six rows 35 apart end at 254 of 256 pixels, so another
        // flight needs a taller image or tighter rows.
        float y = 63;
        for (const Flight& flight : flights) {
            image.Box({6, y - 15}, {500, 31}, Navy, 4);
            PaintText(image, flight.time, {16, y}, {.size = 22, .color = Yellow, .align = Align::Start});
            PaintText(image, flight.place, {104, y}, {.size = 22, .color = White, .align = Align::Start});
            PaintText(image, flight.status, {380, y}, {.size = 22, .color = flight.color, .align = Align::Start});
            y += 35;
        }
    });
    return texture;
}

const TexturePtr& WorldMap() {
    static const TexturePtr texture = PaintTexture(
        "World map", 384, 192,
        [](Image& image) {
            image.Shade([](Vec2 uv) {
                const float around = uv.x * Tau, ring = std::sin(uv.y * Pi);
                // Noise is sampled on a sphere and not on the flat image, so the left and right
                // edges join and nothing is pinched at the poles once it is wrapped round a globe.
                const Vec3 place = Vec3(ring * std::cos(around), std::cos(uv.y * Pi), ring * std::sin(around)) * 1.9f;
                const float height = glm::perlin(place + 3.3f) + 0.4f * glm::perlin(place * 2.7f) - 0.06f;
                // Height 0 is the shore. Water pales from `Blue` at about -0.11 to `Sky` at the
                // shore, land goes from `Lime` to `Green` at 0.2, and the factor 40 keeps the
                // change between them sharp.
                const Color ground = Lerp(Lerp(Blue, Sky, 1 + height * 9), Lerp(Lime, Green, height * 5), height * 40);
                // Ice covers the outer 0.04 of the map at sea level and 0.06 at height 0.2, which
                // makes its edge ragged.
                return Lerp(ground, White, (std::abs(uv.y - 0.5f) - 0.46f + height * 0.1f) * 150);
            });
        },
        {.repeat = true});
    return texture;
}

} // namespace Roviraz::Surfaces
