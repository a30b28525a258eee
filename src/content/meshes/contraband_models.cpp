/*
 * Sculpts the contraband items out of simple solids and paints the pictures for the stolen
 * artwork. The Sculpt functions append parts to the model they are given and keep no state, so a
 * caller can build them in any order. Items stand on or near y = 0 and are centred on the vertical
 * axis; paired parts are written once for +x and mirrored. The picture's frame and canvas are
 * separate models that fit together through the shared canvas constants, and Masterpieces paints
 * its textures once and keeps them.
 */
#include "content/meshes/contraband_models.hpp"

#include "content/levels/scenery/signs.hpp"
#include "content/meshes/palette.hpp"
#include "engine/render/texture.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// The ratio 0.36 / 0.44 is 0.82, close to the paintings' 96 / 120 = 0.8, so a picture is barely
// stretched. Change one and the other should follow.
constexpr Vec2 CanvasSize{0.36f, 0.44f};
// High enough for the frame to stand on the ground: the lower bar's middle is at 0.28 - 0.245 =
// 0.035, and the bar is 0.06 thick.
constexpr Vec3 CanvasCenter{0, 0.28f, 0};

/// Directions spread evenly over a sphere, for spikes and spots.
Vec3 SpherePoint(int index, int count) {
    // Equal steps in height cut a sphere into bands of equal area. The half step at both ends
    // keeps y short of 1 and -1: with 46 points it runs from 0.978 to -0.978. Needs 0 <= index <
    // count, or the root below could get a negative number.
    const float y = 1 - (2 * float(index) + 1) / float(count);
    // Turning by the golden angle from one point to the next keeps neighbours from lining up in
    // columns.
    return Euler(0, 137.5f * float(index), 0) * Vec3(0, y, std::sqrt(1 - y * y));
}

// Coordinates are pixels on a canvas 96 wide and 120 high, with y growing downwards. Later shapes
// cover earlier ones, so the order is part of the picture.
void PaintSmilingDuck(Image& image) {
    image.Shade([](Vec2 uv) { return Lerp(Color::Hex(0x7C9468), Color::Hex(0x3E4630), uv.y); });
    // The centre lies below the lower edge, so just the top of the disc shows, as shoulders.
    image.Disc({48, 122}, 44, Coffee);
    // The yellow disc on top is 7 smaller in radius, which leaves a dark rim around the head.
    image.Disc({48, 54}, 30, Ink);
    image.Disc({48, 54}, 23, Yellow);
    image.Box({34, 58}, {28, 10}, Orange, 5);
    for (const float x : {39.f, 57.f}) image.Disc({x, 48}, 3, Ink);
}

void PaintNight(Image& image) {
    image.Fill(Navy);
    for (const Vec2& star : {Vec2(22, 22), Vec2(52, 44), Vec2(76, 18), Vec2(18, 62)}) {
        image.Ring(star, 11, 3, Sky);
        image.Disc(star, 6, Yellow);
    }
    image.Polygon({{0, 120}, {0, 96}, {40, 80}, {96, 100}, {96, 120}}, DeepTeal);
    // Painted after the hill, so that it stands in front of it.
    image.Polygon({{66, 120}, {76, 50}, {88, 120}}, Ink);
}

void PaintSunflowers(Image& image) {
    image.Fill(Mint);
    image.Box({0, 98}, {96, 22}, Sand);
    for (const Vec2& bloom : {Vec2(24, 44), Vec2(50, 24), Vec2(73, 48)}) {
        // The three stems meet at one point inside the vase. The vase is painted last and hides
        // their ends.
        image.Line(bloom, {48, 86}, 3, Leaf);
        image.Disc(bloom, 16, Gold);
        image.Disc(bloom, 7, Coffee);
    }
    image.Box({32, 76}, {32, 34}, Orange, 10);
}

void PaintSquares(Image& image) {
    image.Fill(Paper);
    image.Box({30, 0}, {66, 74}, Coral);
    image.Box({0, 74}, {30, 46}, Blue);
    image.Box({78, 98}, {18, 22}, Yellow);
    // The Rects serve as pairs of end points, not as areas. Drawn after the colour blocks, the
    // lines cover the seams between them.
    for (const Rect& line :
         {Rect{{30, 0}, {30, 120}}, Rect{{0, 74}, {96, 74}}, Rect{{78, 74}, {78, 120}}, Rect{{0, 32}, {30, 32}}})
        image.Line(line.min, line.max, 5, Ink);
}

} // namespace

// The list is filled on the first call and lives as long as the program, so the returned reference
// stays valid.
const std::vector<TexturePtr>& Masterpieces() {
    static const std::vector<TexturePtr> all = [] {
        std::vector<TexturePtr> paintings;
        // Names count from 0, since size() is read before the new painting is added. The painters
        // rely on the size of 96 by 120 given here.
        for (auto* paint : {PaintSmilingDuck, PaintNight, PaintSunflowers, PaintSquares})
            paintings.push_back(PaintTexture(fmt::format("Masterpiece {}", paintings.size()), 96, 120, paint));
        return paintings;
    }();
    return all;
}

void SculptShampooBottle(Model& bottle) {
    bottle.Box({0.22f, 0.36f, 0.12f}, White).On(0, 0, 0).Taper(0.8f, 0.9f).Bevel(0.045f).Glossy();
}

void SculptShampooTrim(Model& trim) {
    // Starts at 0.35, a centimetre below the top of the bottle, so no gap opens between the two
    // models.
    trim.Cylinder(0.035f, 0.05f, Paper).On(0, 0.35f, 0).Bevel(0.008f);
    trim.Cylinder(0.012f, 0.05f, Silver).On(0, 0.4f, 0);
    trim.Box({0.12f, 0.025f, 0.04f}, Paper).At(0.03f, 0.46f, 0).Bevel(0.01f);
    // Two millimetres deeper than the untapered bottle, so the label stands out in front and
    // behind.
    trim.Box({0.15f, 0.16f, 0.122f}, Paper).At(0, 0.17f, 0).Bevel(0.004f);
    // 90 - 90 * side is 0 degrees for the front and 180 for the back, which lets the text read
    // correctly from both sides.
    for (const float side : {1.f, -1.f})
        Words(trim, "101\nml", 0.045f, Navy).At(0, 0.17f, 0.063f * side).Rotated(0, 90 - 90 * side, 0);
}

void SculptCheese(Model& cheese) {
    std::vector<Vec2> wheel = Arc({0, 0}, 0.21f, 30, 330, 14);
    // The arc leaves 60 degrees open. Going back through the centre makes that a wedge cut out of
    // the wheel; without this point the gap would close in a straight line.
    wheel.emplace_back(0, 0);
    cheese.Extrude(wheel, 0.15f, Yellow).At(0, 0.075f, 0).Rotated(90, 60, 0).Bevel(0.015f);
    // Here y holds the hole's radius, not a height. The discs are 4 mm taller than the cheese, so
    // they show on its top and bottom.
    for (const Vec3& hole :
         {Vec3(-0.1f, 0.034f, 0.05f), Vec3(0.11f, 0.026f, 0.06f), Vec3(0, 0.022f, 0.13f), Vec3(-0.12f, 0.02f, -0.07f)})
        cheese.Cylinder(hole.y, 0.154f, Gold.Scaled(0.85f)).At(hole.x, 0.075f, hole.z);
    for (const float x : {-0.07f, 0.05f})
        cheese.Tube({{x, 0.17f, 0}, {x + 0.025f, 0.21f, 0}, {x - 0.02f, 0.25f, 0}, {x + 0.01f, 0.29f, 0}}, 0.007f, Lime)
            .Bevel(0.02f)
            .NearOnly();
}

void SculptScissors(Model& scissors) {
    // One blade, turned by 14 degrees; its mirror image turns the other way, so the two cross at
    // the pivot.
    scissors
        .Extrude({{-0.025f, -0.08f}, {0.02f, -0.08f}, {0.02f, 0.1f}, {-0.02f, 0.32f}, {-0.03f, 0.08f}}, 0.014f, Silver)
        .At(0, 0.025f, 0)
        .Rotated(90, 14, 0)
        .Glossy()
        .Mirrored();
    scissors.Torus(0.055f, 0.02f, Orange).At(0.068f, 0.022f, -0.15f).Scaled(1, 1, 1.35f).Mirrored();
    scissors.Cylinder(0.016f, 0.035f, Slate).At(0, 0.027f, 0);
}

void SculptDurian(Model& durian) {
    constexpr int Spikes = 46;
    // The lowest point of the body is 0.21 - 0.18 = 0.03, which leaves room for the spikes
    // underneath.
    const Vec3 radii{0.15f, 0.18f, 0.15f}, middle{0, 0.21f, 0};
    durian.Ellipsoid(radii, Color::Hex(0x7FA23A)).At(middle);
    for (int spike = 0; spike < Spikes; ++spike) {
        const Vec3 out = SpherePoint(spike, Spikes);
        // A spike is 0.06 long and centred 0.016 outside the surface, so about 0.014 of it is sunk
        // into the body and no gap shows at its base.
        durian.Cone(0.036f, 0, 0.06f, Lime)
            .At(middle + out * (radii + 0.016f))
            .Rotated(FromToRotation(Axis::Up, out))
            .Facets(4);
    }
    durian.Tube({{0, 0.38f, 0}, {0, 0.45f, 0}, {0.04f, 0.48f, 0}}, 0.016f, Brown).Bevel(0.02f);
}

void SculptHotSauce(Model& bottle) {
    // Points are radius and height. The outline starts and ends at radius 0, which closes the
    // bottle at both ends.
    bottle.Lathe({{0, 0}, {0.08f, 0}, {0.09f, 0.02f}, {0.09f, 0.24f}, {0.035f, 0.33f}, {0.03f, 0.44f}, {0, 0.44f}}, Red)
        .Glossy();
    bottle.Cylinder(0.038f, 0.06f, Leaf).On(0, 0.42f, 0).Facets(8);
    bottle.Cylinder(0.093f, 0.15f, Ink).At(0, 0.13f, 0);
    // The flame is 0.192 deep and the label 0.186 across, so a single shape pokes out 3 mm at the
    // front and at the back.
    bottle
        .Extrude({{0, -0.055f},
                  {0.035f, -0.035f},
                  {0.04f, 0.01f},
                  {0.02f, -0.005f},
                  {0.005f, 0.06f},
                  {-0.015f, 0.01f},
                  {-0.03f, 0.025f},
                  {-0.036f, -0.03f}},
                 0.192f, Orange)
        .At(0, 0.13f, 0)
        .FadeTo(Yellow)
        .Glowing(0.5f);
}

void SculptCactus(Model& cactus) {
    cactus.Cone(0.075f, 0.1f, 0.13f, Coral).On(0, 0, 0);
    cactus.Cylinder(0.112f, 0.035f, Coral).On(0, 0.12f, 0).Bevel(0.01f);
    cactus.Capsule(0.06f, 0.4f, Leaf).On(0, 0.1f, 0).Facets(8);
    // The arms start on the trunk's axis, so their inner ends are hidden. The spheres below share
    // the tubes' radii and round off the tips.
    cactus.Tube({{0, 0.27f, 0}, {0.13f, 0.27f, 0}, {0.13f, 0.38f, 0}}, 0.034f, Green).Bevel(0.05f);
    cactus.Tube({{0, 0.33f, 0}, {-0.12f, 0.33f, 0}, {-0.12f, 0.43f, 0}}, 0.03f, Green).Bevel(0.05f);
    cactus.Sphere(0.034f, Green).At(0.13f, 0.38f, 0);
    cactus.Sphere(0.03f, Green).At(-0.12f, 0.43f, 0);
    cactus.Extrude(StarOutline(6, 0.05f, 0.026f), 0.025f, Pink).At(0, 0.505f, 0).Rotated(75, 0, 0);
}

void SculptPictureFrame(Model& frame) {
    // Gives 0.205 by 0.245. A bar 0.06 wide centred there reaches 5 mm over the canvas and covers
    // its edge.
    const Vec2 half = CanvasSize / 2.f + 0.025f;
    frame.Box({CanvasSize, 0.02f}, Coffee).At(CanvasCenter);
    frame.Box({0.06f, CanvasSize.y + 0.1f, 0.06f}, Gold)
        .At(half.x, CanvasCenter.y, 0)
        .Bevel(0.018f)
        .Glossy()
        .Mirrored();
    for (const float y : {CanvasCenter.y - half.y, CanvasCenter.y + half.y}) {
        frame.Box({CanvasSize.x + 0.1f, 0.06f, 0.06f}, Gold).At(0, y, 0).Bevel(0.018f).Glossy();
        frame.Sphere(0.04f, Yellow).At(half.x, y, 0).Glossy().Mirrored();
    }
}

void SculptPictureCanvas(Model& canvas) {
    // One picture per side, 3 mm clear of the backing board's faces at 0.01. An unturned panel
    // looks towards -z, opposite to the lettering on the shampoo, hence the minus sign.
    for (const float side : {1.f, -1.f})
        canvas.Panel(CanvasSize, White)
            .At(CanvasCenter + Vec3(0, 0, -0.013f * side))
            .Rotated(0, 90 - 90 * side, 0)
            .Essential();
}

void SculptLobster(Model& lobster) {
    const Color shell = Color::Hex(0xE8573C);
    lobster.Ellipsoid({0.07f, 0.06f, 0.13f}, shell).At(0, 0.08f, 0.02f).Glossy();
    // Three tail rings, narrowing from 0.06 to 0.053 and 0.046. They are 0.05 apart but 0.09 long,
    // so they overlap into one tail.
    for (const float ring : {0.f, 1.f, 2.f})
        lobster.Ellipsoid({0.06f - 0.007f * ring, 0.045f, 0.045f}, shell)
            .At(0, 0.075f - 0.008f * ring, -0.11f - 0.05f * ring)
            .Glossy();
    lobster.Ellipsoid({0.04f, 0.012f, 0.055f}, Coral).At(0.035f, 0.05f, -0.27f).Rotated(0, -28, 0).Mirrored();
    lobster.Limb({0.05f, 0.07f, 0.1f}, {0.14f, 0.07f, 0.16f}, 0.018f, 0.022f, shell).Mirrored();
    lobster.Ellipsoid({0.04f, 0.035f, 0.09f}, shell).At(0.165f, 0.075f, 0.23f).Glossy().Mirrored();
    lobster.Ellipsoid({0.018f, 0.022f, 0.06f}, Coral).At(0.108f, 0.075f, 0.24f).Rotated(0, -22, 0).Mirrored();
    // Three legs, mirrored to six. The last point's height equals the tube's radius, so the feet
    // touch the ground.
    for (const float z : {-0.05f, 0.f, 0.05f})
        lobster.Tube({{0.05f, 0.07f, z}, {0.12f, 0.07f, z}, {0.15f, 0.008f, z - 0.02f}}, 0.008f, Coral).Mirrored();
    lobster.Sphere(0.022f, White).At(0.028f, 0.15f, 0.11f).Mirrored();
    lobster.Sphere(0.011f, Ink).At(0.03f, 0.157f, 0.126f).Mirrored();
    lobster.Tube({{0.015f, 0.11f, 0.14f}, {0.04f, 0.2f, 0.22f}, {0.1f, 0.22f, 0.1f}}, 0.004f, Coral)
        .Bevel(0.05f)
        .Mirrored();
}

void SculptCash(Model& cash) {
    Model wad;
    wad.Box({0.17f, 0.06f, 0.34f}, Color::Hex(0xCFE3C2)).On(0, 0, 0);
    wad.Box({0.174f, 0.008f, 0.344f}, Green).On(0, 0.056f, 0);
    // The paper band reaches from -0.002 to 0.068, a little beyond the notes on every side. Its
    // top sets the step for stacking.
    wad.Box({0.18f, 0.07f, 0.1f}, Paper).On(0, -0.002f, 0);
    Words(wad, "$", 0.07f, Leaf).At(0, 0.07f, 0).Rotated(-90, 0, 0);
    // The same wad is used for four: two side by side, then one at 0.068 and one at 0.136, each
    // resting on the band below. It is copied and not moved, as the later lines still need it.
    cash.Add(wad).At(0.09f, 0, 0).Mirrored();
    cash.Add(wad).At(0.01f, 0.068f, 0).Rotated(0, 70, 0);
    cash.Add(wad).At(-0.01f, 0.136f, 0.01f).Rotated(0, 20, 0);
}

void SculptGoldBar(Model& bar) {
    bar.Box({0.2f, 0.12f, 0.42f}, Gold)
        .On(0, 0, 0)
        .Taper(0.72f, 0.86f)
        .Bevel(0.014f)
        .FadeTo(Yellow)
        .Glossy()
        .Glowing(0.2f);
    // Laid flat 2 mm above the top face and turned to run along the bar.
    Words(bar, "999.9", 0.06f, Brown, 0.28f).At(0, 0.122f, 0).Rotated(-90, 90, 0);
}

void SculptDinosaurEgg(Model& egg) {
    egg.Lathe({{0, 0},
               {0.09f, 0.02f},
               {0.15f, 0.09f},
               {0.168f, 0.17f},
               {0.15f, 0.28f},
               {0.1f, 0.38f},
               {0.05f, 0.425f},
               {0, 0.435f}},
              Cream)
        .Glossy(0.5f);
    for (int spot = 0; spot < 12; ++spot) {
        // The radius is a parabola that follows the shell's outline: at y = 0.332 it gives 0.115
        // where the shell measures about 0.124. If the outline above changes, this has to be
        // fitted again, or spots will float or sink.
        const float y = 0.09f + 0.022f * float(spot), radius = 0.164f - 2.1f * (y - 0.18f) * (y - 0.18f);
        const Quat around = Euler(0, 137.5f * float(spot), 0);
        // The tilt follows the shell's curve, from 18 degrees at the lowest spot to about -30 at
        // the highest, so that the spots lie flat.
        egg.Ellipsoid({0.04f, 0.034f, 0.014f}, spot % 2 ? Teal : Purple)
            .At(around * Vec3(0, y, radius - 0.005f))
            .Rotated(around * Euler(200 * (0.18f - y), 0, 0));
    }
}

void SculptCrown(Model& crown) {
    crown.Cylinder(0.165f, 0.05f, Paper).On(0, 0, 0).Bevel(0.022f);
    crown.Cone(0.15f, 0.158f, 0.09f, Gold).On(0, 0.04f, 0).Glossy();
    crown.Dome(0.135f, Plum).At(0, 0.13f, 0);
    for (int point = 0; point < 6; ++point) {
        // Applied to positions and rotations alike, so a point and its jewels are laid out once,
        // facing +z, and carried round in steps of 60 degrees.
        const Quat around = Euler(0, 60 * float(point), 0);
        crown.Extrude({{-0.075f, 0}, {0.075f, 0}, {0, 0.14f}}, 0.018f, Gold)
            .At(around * Vec3(0, 0.125f, 0.14f))
            .Rotated(around * Euler(10, 0, 0))
            .Glossy();
        crown.Sphere(0.02f, Paper).At(around * Vec3(0, 0.27f, 0.166f)).Glossy();
        // The colours alternate without a clash where the ring closes because the number of points
        // is even.
        crown.Sphere(0.026f, point % 2 ? Blue : Green).At(around * Vec3(0, 0.09f, 0.155f)).Facets(5).Glowing(0.4f);
    }
    crown.Sphere(0.035f, Yellow).At(0, 0.29f, 0).Glossy();
}

void SculptPlutonium(Model& flask) {
    flask.Cylinder(0.075f, 0.3f, Color::Hex(0x8CFF4A)).At(0, 0.21f, 0).Glowing();
    // The caps span 0 to 0.08 and 0.34 to 0.42, and so swallow 2 cm of the glowing core at either
    // end.
    for (const float y : {0.04f, 0.38f}) {
        flask.Cylinder(0.12f, 0.08f, Yellow).At(0, y, 0).Bevel(0.015f).Facets(10);
        flask.Cylinder(0.123f, 0.022f, Ink).At(0, y, 0).Facets(10);
    }
    // Two rods mirrored make four. They stand 0.096 from the axis, outside the core at 0.075 and
    // within the caps at 0.12.
    for (const float z : {-0.068f, 0.068f}) flask.Rod({0.068f, 0.06f, z}, {0.068f, 0.36f, z}, 0.012f, Steel).Mirrored();
    flask.Tube({{-0.07f, 0.41f, 0}, {-0.07f, 0.49f, 0}, {0.07f, 0.49f, 0}, {0.07f, 0.41f, 0}}, 0.013f, Charcoal)
        .Bevel(0.03f);
}

void SculptBagBomb(Model& bomb) {
    // The sticks are 0.084 thick but 0.08 apart, so they touch without gaps, and they rest on y =
    // 0.
    for (const float x : {-0.08f, 0.f, 0.08f}) bomb.Rod({x, 0.042f, -0.17f}, {x, 0.042f, 0.17f}, 0.042f, Red);
    for (const float z : {-0.11f, 0.11f}) bomb.Box({0.255f, 0.09f, 0.04f}, Charcoal).On(0, -0.002f, z).Bevel(0.035f);
    bomb.Rod({0, 0.18f, -0.035f}, {0, 0.18f, 0.035f}, 0.1f, Blue).Glossy();
    // The dial is longer than the clock's case by 4 mm at each end, and the hands below are longer
    // still, so one set of parts gives a face on both sides.
    bomb.Rod({0, 0.18f, -0.039f}, {0, 0.18f, 0.039f}, 0.082f, Paper);
    bomb.Box({0.012f, 0.07f, 0.084f}, Ink).At(0, 0.21f, 0);
    bomb.Box({0.05f, 0.012f, 0.084f}, Ink).At(-0.02f, 0.188f, 0).Rotated(0, 0, -25);
    bomb.Dome(0.045f, Gold).At(0.065f, 0.27f, 0).Rotated(0, 0, -32).Glossy().Mirrored();
    bomb.Tube({{0.09f, 0.15f, 0}, {0.15f, 0.16f, 0.1f}, {0.08f, 0.05f, 0.2f}}, 0.007f, Yellow).Bevel(0.05f).Mirrored();
}

void SculptDropping(Model& dropping) {
    // Coils shrink from 0.13 to 0.094 and 0.058 and rise by 0.055. As they are 0.09 high, they
    // sink into one another; the tip starts at 0.18, inside the top coil.
    for (const float coil : {0.f, 1.f, 2.f})
        dropping.Ellipsoid({0.13f - 0.036f * coil, 0.045f, 0.13f - 0.036f * coil}, Brown)
            .On(0, 0.055f * coil, 0)
            .Glossy(0.6f);
    dropping.Cone(0.035f, 0, 0.07f, Brown).At(0.008f, 0.215f, 0).Rotated(0, 0, -18);
    dropping.Sphere(0.022f, White).At(0.035f, 0.115f, 0.078f).Mirrored();
    dropping.Sphere(0.01f, Ink).At(0.036f, 0.117f, 0.096f).Mirrored();
}

} // namespace Roviraz
