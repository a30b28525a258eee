/*
 * Makes the terminal's furniture and plants out of simple shapes, each around its own origin with
 * the floor at y = 0. Callers choose sizes and colours and place the result. Where a shape is
 * solid by `Obstruct`, the boxes are written by hand beside the visible parts and don't follow
 * them, so a change to one needs a change to the other. Seat rows, seat islands and the places to
 * sit share one spacing, and the potted plants share one pot.
 */
#include "content/levels/scenery/furniture.hpp"

#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/surfaces.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// The distance from one seat's middle to the next. It is shared by `SeatRow`, `SeatIsland` and
// `SeatIslandPlaces`, so that sitters stay on their cushions. A cushion is 0.7 wide, which leaves
// 0.12 for the arm between two.
constexpr float SeatWidth = 0.82f;

// A quarter circle is drawn round each corner of a core rectangle, going round in order so that
// the ends join up. A size of 4 by 2 with radius 0.5 has arcs centred 1.5 and 0.5 from the middle.
// The radius must not exceed half the shorter side, or the core turns inside out.
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius) {
    const Vec2 core = size / 2.f - radius;
    std::vector<Vec2> outline;
    for (const auto& [corner, from] :
         {std::pair(Vec2(1, 1), 0.f), {Vec2(-1, 1), 90}, {Vec2(-1, -1), 180}, {Vec2(1, -1), 270}})
        Append(outline, Arc(corner * core, radius, from, from + 90, 8));
    return outline;
}

void AddPot(Piece& piece, const Color& color) {
    piece
        .Lathe({{0, 0}, {0.4f, 0}, {0.56f, 0.3f}, {0.6f, 0.62f}, {0.56f, 0.82f}, {0.48f, 0.82f}, {0.47f, 0.74f}}, color)
        .Glossy();
    // The soil lies below the rim at 0.82. Both plants begin their trunks at 0.7, under the soil,
    // so no gap shows.
    piece.RoundInlay({0, 0}, 0.5f, Coffee).At(0, 0.76f, 0);
    piece.Obstruct({-0.5f, 0, -0.5f}, {0.5f, 0.82f, 0.5f});
}

/// One leaf, growing along +z and drooping.
Model Frond(float length, const Color& color) {
    // Half widths at the five joints of a leaf, as shares of its length. The last is zero, which
    // closes the tip.
    constexpr float Widths[] = {0.02f, 0.13f, 0.17f, 0.12f, 0};
    const float step = length * 0.27f;
    Model frond;
    Vec3 joint;
    for (int i = 0; i < 4; ++i) {
        const float from = Widths[i] * length, to = Widths[i + 1] * length;
        // Degrees from upright: 48, 77, 106 and 135, so the leaf climbs for two stretches and then
        // falls.
        const Quat droop = Euler(48 + 29 * float(i), 0, 0);
        frond.Extrude({{-from, 0}, {from, 0}, {to, step}, {-to, step}}, 0.0004f, color.Scaled(0.9f + 0.08f * float(i)))
            .Rotated(droop)
            .At(joint)
            .Essential();
        // Carries the end of this stretch over as the start of the next. For a length of 1, the
        // first moves it 0.18 up and 0.20 forward.
        joint += droop * Vec3(0, step, 0);
    }
    return frond;
}

} // namespace

Piece SeatRow(int seats, const Color& color) {
    Piece row;
    const float half = float(seats) * SeatWidth / 2;
    for (const Pose& seat : Row({}, seats, SeatWidth)) {
        row.Box({0.7f, 0.13f, 0.62f}, color).At(seat.position.x, 0.44f, 0.06f).Bevel(0.06f).Glossy(0.5f);
        row.Box({0.7f, 0.58f, 0.13f}, color)
            .At(seat.position.x, 0.8f, -0.28f)
            .Rotated(-10, 0, 0)
            .Bevel(0.06f)
            .Glossy(0.5f);
    }
    // One more arm than seats, at the same spacing, puts an arm on each side of every seat. Three
    // seats are at -0.82, 0 and 0.82, and their arms at -1.23, -0.41, 0.41 and 1.23.
    for (const Pose& arm : Row({}, seats + 1, SeatWidth))
        row.Tube({{0, 0.34f, 0.24f}, {0, 0.68f, 0.28f}, {0, 0.68f, -0.24f}}, 0.025f, Silver)
            .At(arm.position)
            .Bevel(0.1f)
            .Glossy()
            .NearOnly();
    row.Box({2 * half, 0.08f, 0.4f}, Slate).At(0, 0.33f, 0);
    row.Box({0.08f, 0.3f, 0.62f}, Slate).On(half - 0.4f, 0, 0).Taper(1, 0.4f).Mirrored();
    // Two solids follow the seat's outline: a deep one up to the cushions and a thin one behind
    // for the backs.
    row.Obstruct({-half, 0, -0.38f}, {half, 0.5f, 0.36f});
    row.Obstruct({-half, 0.5f, -0.38f}, {half, 1.08f, -0.2f});
    return row;
}

Piece SeatIsland(int seats, const Color& color) {
    Piece island;
    const Piece row = SeatRow(seats, color);
    const float half = float(seats) * SeatWidth / 2;
    // At 0.42 from the middle the fronts of the two rows reach 0.42 + 0.36 = 0.78, which is the
    // depth of the solid below.
    island.Add(row).At(0, 0, 0.42f);
    island.Add(row).At(0, 0, -0.42f).Rotated(0, 180, 0);
    island.Obstruct({-half, 0, -0.78f}, {half, 0.5f, 0.78f});
    island.Obstruct({-half, 0.5f, -0.24f}, {half, 1.08f, 0.24f});
    return island;
}

std::vector<Pose> SeatIslandPlaces(int seats) {
    std::vector<Pose> places;
    // The z of 0.48 is the row's offset of 0.42 plus the cushion's 0.06. The +z side comes first.
    // The other side is turned round, so its places run the opposite way in x: for two seats,
    // -0.41, 0.41, then 0.41, -0.41. Pass the same count as to `SeatIsland`.
    for (const float side : {1.f, -1.f})
        for (const Pose& seat : Row(Spot({0, -0.35f, side * 0.48f}, side > 0 ? 0 : 180), seats, SeatWidth))
            places.push_back(seat);
    return places;
}

Piece Bench() {
    Piece bench;
    for (const float z : {-0.22f, 0.f, 0.22f}) bench.Box({2.6f, 0.08f, 0.2f}, Wood).At(0, 0.47f, z).Bevel(0.025f);
    bench.Box({0.14f, 0.43f, 0.6f}, Charcoal).On(1, 0, 0).Bevel(0.03f).Mirrored();
    // The solid's top is that of the slats, 0.47 + 0.04 = 0.51.
    bench.Obstruct({-1.3f, 0, -0.32f}, {1.3f, 0.51f, 0.32f});
    return bench;
}

Piece Sofa(const Color& color) {
    Piece sofa;
    sofa.Mass({-1.3f, 0.08f, -0.45f}, {1.3f, 0.4f, 0.45f}, color.Scaled(0.85f)).Bevel(0.08f);
    sofa.Mass({-1.3f, 0.3f, -0.52f}, {1.3f, 1.05f, -0.22f}, color.Scaled(0.85f)).Bevel(0.13f);
    sofa.Box({0.3f, 0.66f, 1}, color.Scaled(0.85f)).On(1.3f, 0.08f, 0).Bevel(0.13f).Mirrored();
    // Each cushion covers x from 0.01 to 1.13, which leaves a thin seam in the middle and stops
    // just short of the arm at 1.15.
    sofa.Box({1.12f, 0.2f, 0.76f}, color).At(0.57f, 0.46f, 0.12f).Bevel(0.09f).Mirrored();
    sofa.Box({1.1f, 0.54f, 0.2f}, color).At(0.57f, 0.82f, -0.18f).Rotated(-10, 0, 0).Bevel(0.09f).Mirrored();
    sofa.Box({0.42f, 0.42f, 0.15f}, Yellow).At(-0.85f, 0.74f, 0.02f).Rotated(-22, 18, 8).Bevel(0.07f);
    return sofa;
}

Piece WorkTable(Vec2 size, const Color& top, const Color& legs) {
    Piece table;
    const Vec2 half = size / 2.f;
    // Lowered by half its thickness so that the surface is exactly at `TableHeight`, and things
    // placed at that height rest on it. The legs stop at the underside, 0.09 lower.
    table.Box({size.x, 0.09f, size.y}, top).At(0, TableHeight - 0.045f, 0).Bevel(0.035f).Glossy(0.4f);
    table.Box({size.x - 0.3f, 0.05f, size.y - 0.2f}, legs).At(0, 0.22f, 0);
    for (const float z : {half.y - 0.12f, 0.12f - half.y})
        table.Box({0.1f, TableHeight - 0.09f, 0.1f}, legs).On(half.x - 0.15f, 0, z).Bevel(0.02f).Mirrored();
    table.Obstruct({-half.x, 0, -half.y}, {half.x, TableHeight, half.y});
    return table;
}

Piece CafeTable(const Color& chairs) {
    Piece table;
    table.Cylinder(0.58f, 0.07f, Paper).On(0, 0.78f, 0).Bevel(0.03f).Glossy();
    table.Lathe({{0.3f, 0}, {0.28f, 0.04f}, {0.05f, 0.1f}, {0.05f, 0.78f}}, Charcoal);
    table.Cone(0.05f, 0.07f, 0.13f, Teal).On(0.2f, 0.85f, 0.15f);
    table.Torus(0.06f, 0.035f, Pink).On(-0.2f, 0.85f, -0.1f);
    Model chair;
    chair.Cylinder(0.29f, 0.1f, chairs).On(0, 0.42f, 0).Bevel(0.045f);
    chair.Box({0.08f, 0.3f, 0.52f}, chairs).At(0.3f, 0.8f, 0).Bevel(0.04f);
    chair.Box({0.04f, 0.3f, 0.12f}, Charcoal).At(0.29f, 0.55f, 0).NearOnly();
    chair.Lathe({{0.22f, 0}, {0.04f, 0.06f}, {0.04f, 0.42f}}, Charcoal);
    table.Add(chair).At(0.95f, 0, 0).Mirrored();
    table.Obstruct({-0.5f, 0, -0.5f}, {0.5f, 0.85f, 0.5f});
    // A low solid along x takes in both chairs, up to their seats at 0.42 + 0.1 = 0.52.
    table.Obstruct({-1.25f, 0, -0.28f}, {1.25f, 0.52f, 0.28f});
    return table;
}

Piece Rug(Vec2 size, const Color& color, const Color& border) {
    Piece rug;
    rug.castsShadow = false;
    // A quarter of the shorter side, but no more than 1.6: a rug of 4 by 3 gets 0.75. The shorter
    // side should be over 1, because the inner carpet's radius is 0.25 less.
    const float radius = std::min(1.6f, std::min(size.x, size.y) / 4);
    rug.Extrude(RoundedRectangle(size, radius), 0.001f, border).Rotated(90, 0, 0).At(0, InlayStep, 0);
    // Taking 0.5 off the size and 0.25 off the radius keeps the border 0.25 wide round the corners
    // too. It lies one step above the border so that it isn't hidden.
    rug.Extrude(RoundedRectangle(size - 0.5f, radius - 0.25f), 0.001f, color.Scaled(1.15f))
        .Rotated(90, 0, 0)
        .At(0, 2 * InlayStep, 0)
        .Tiled(Surfaces::Carpet(), 1.8f);
    return rug;
}

Model Palm(float height) {
    Model palm;
    const Vec3 crown{height * 0.1f, height, 0};
    palm.Tube({{0, 0, 0}, {-height * 0.01f, height * 0.5f, 0}, crown}, 0.035f * height, Brown)
        .Bevel(height)
        .FadeTo(Wood);
    // Nine leaves, 40 degrees apart. Every third one is shorter and tipped back by 32, so it sets
    // out 48 - 32 = 16 degrees from upright and fills the top of the crown.
    for (int i = 0; i < 9; ++i)
        palm.Add(Frond(height * (i % 3 ? 0.66f : 0.52f), i % 2 ? Leaf : Green))
            .At(crown)
            .Rotated(i % 3 ? 0 : -32, 40 * float(i), 0);
    for (int i = 0; i < 3; ++i)
        palm.Sphere(0.04f * height, Coffee)
            .At(crown + Euler(0, 120 * float(i), 0) * Vec3(0, -0.04f, 0.05f) * height)
            .NearOnly();
    return palm;
}

Piece PottedPalm(const Color& pot) {
    Piece plant;
    AddPot(plant, pot);
    plant.Add(Palm(2.7f)).At(0, 0.7f, 0);
    return plant;
}

Piece PottedTree(const Color& pot) {
    Piece plant;
    AddPot(plant, pot);
    // The trunk ends at 1.9, inside the big ball of leaves, whose lowest point is 2.3 - 0.72 =
    // 1.58.
    plant.Cone(0.09f, 0.06f, 1.2f, Brown).On(0, 0.7f, 0);
    plant.Sphere(0.72f, Leaf).At(0, 2.3f, 0).FadeTo(Lime);
    plant.Sphere(0.48f, Leaf).At(0.52f, 1.98f, 0.15f).FadeTo(Green);
    plant.Sphere(0.44f, Leaf).At(-0.46f, 2.05f, -0.25f).FadeTo(Green);
    return plant;
}

Piece FlowerBox(float length, const Color& box) {
    Piece planter;
    planter.Mass({-length / 2, 0, -0.45f}, {length / 2, 0.62f, 0.45f}, box).Bevel(0.08f);
    planter.Box({length - 0.16f, 0.5f, 0.76f}, Leaf).On(0, 0.5f, 0).Bevel(0.22f).FadeTo(Green);
    const Color petals[] = {Yellow, Pink, Paper, Orange};
    // Three flowers to the metre: a box 2 long gets 5, starting 0.35 from its end. Under two
    // thirds of a metre the count falls to zero or less and none are planted.
    for (int i = 0; i < int(length * 3) - 1; ++i)
        planter.Extrude(StarOutline(5, 0.1f, 0.06f), 0.002f, petals[i % 4])
            .At(0.35f - length / 2 + float(i) / 3, i % 3 == 1 ? 1.02f : 0.96f, float(i % 3 - 1) * 0.32f)
            .Rotated(90 - float(i % 3 - 1) * -45, 0, 0)
            .Glowing(0.3f)
            .NearOnly();
    return planter;
}

Piece TreeSeat(const Color& planter) {
    Piece seat;
    seat.Cylinder(1.55f, 0.4f, planter.Scaled(0.8f)).On(0, 0, 0);
    seat.Cylinder(1.75f, 0.1f, Wood).On(0, 0.4f, 0).Bevel(0.04f);
    seat.Cone(1.15f, 1.05f, 0.55f, planter).On(0, 0.5f, 0).Bevel(0.08f);
    seat.Dome(0.95f, Green).At(0, 1, 0).Scaled(1, 0.3f, 1);
    seat.Cone(0.24f, 0.14f, 2.4f, Brown).On(0, 1, 0);
    seat.Sphere(1.35f, Leaf).At(0, 4.3f, 0).FadeTo(Lime);
    for (int i = 0; i < 3; ++i)
        seat.Sphere(0.9f, Leaf).At(Euler(0, 120 * float(i), 0) * Vec3(1.1f, 3.6f + 0.15f * float(i), 0)).FadeTo(Green);
    // Two squares, one turned by 45 degrees, stand in for the round bench. Their sides are 1.3
    // from the middle and their corners 1.84, on either side of the board's radius of 1.75. The
    // height of 0.5 is the top of the board.
    for (const float yaw : {0.f, 45.f}) seat.solids.push_back({Spot({0, 0.25f, 0}, yaw), {2.6f, 0.5f, 2.6f}});
    seat.Obstruct({-0.85f, 0, -0.85f}, {0.85f, 1.1f, 0.85f});
    seat.Obstruct({-0.2f, 0, -0.2f}, {0.2f, 3.4f, 0.2f});
    return seat;
}

Piece Bins() {
    Piece bins;
    float x = -0.55f;
    for (const Color& lid : {Green, Blue, Yellow}) {
        bins.Box({0.5f, 0.85f, 0.5f}, Silver).On(x, 0, 0).Bevel(0.06f).Glossy();
        bins.Box({0.53f, 0.2f, 0.53f}, lid).On(x, 0.82f, 0).Bevel(0.07f);
        bins.Box({0.3f, 0.08f, 0.55f}, Ink).On(x, 0.88f, 0).NearOnly();
        x += 0.55f;
    }
    bins.Obstruct({-0.8f, 0, -0.26f}, {0.8f, 1, 0.26f});
    return bins;
}

Piece QueueBarrier(float length, const Color& belt) {
    Piece barrier;
    // Picks the number of spans that brings their length near 2.2: a barrier of 5 gets 2 spans of
    // 2.5 and so 3 posts. At least one span keeps a short barrier's two end posts and avoids
    // dividing by zero.
    const int spans = std::max(1, RoundToInt(length / 2.2f));
    for (const Pose& post : Row({}, spans + 1, length / float(spans))) {
        barrier.Lathe({{0.2f, 0}, {0.19f, 0.035f}, {0.04f, 0.07f}}, Slate).At(post.position);
        barrier.Cylinder(0.04f, 0.96f, Steel).On(post.position.x, 0, 0).Glossy();
        barrier.Sphere(0.065f, Charcoal).At(post.position.x, 1, 0).Glossy();
    }
    barrier.Box({length, 0.1f, 0.015f}, belt).At(0, 0.87f, 0);
    barrier.Fence({-length / 2, 0, -0.06f}, {length / 2, 0.95f, 0.06f});
    return barrier;
}

Piece TrolleyRank(int trolleys) {
    Model trolley;
    trolley
        .Tube({{0.32f, 0.34f, 0.6f}, {0.32f, 0.2f, 0.5f}, {0.32f, 0.2f, -0.35f}, {0.32f, 1.08f, -0.5f}}, 0.03f, Steel)
        .Bevel(0.12f)
        .Glossy()
        .Mirrored();
    trolley.Rod({-0.36f, 1.08f, -0.5f}, {0.36f, 1.08f, -0.5f}, 0.045f, Teal);
    trolley.Box({0.62f, 0.03f, 0.8f}, Silver).At(0, 0.21f, 0.08f);
    trolley.Box({0.6f, 0.3f, 0.03f}, Yellow).At(0, 0.78f, -0.45f).Rotated(-10, 0, 0);
    for (const float z : {-0.3f, 0.42f})
        trolley.Cylinder(0.09f, 0.06f, Ink).At(0.32f, 0.09f, z).Rotated(0, 0, 90).Mirrored().NearOnly();

    Piece rank;
    for (int i = 0; i < trolleys; ++i) rank.Add(trolley).At(0, 0, -0.42f * float(i));
    // The solid grows with the count. For 3 trolleys the last stands at -0.84 with its handle at
    // -1.34, and the solid ends at -1.36.
    rank.Obstruct({-0.38f, 0, -0.42f * float(trolleys) - 0.1f}, {0.38f, 1.05f, 0.6f});
    return rank;
}

Model Suitcase(const Color& color) {
    Model bag;
    bag.Box({0.8f, 0.3f, 0.56f}, color).On(0, 0, 0).Bevel(0.07f);
    bag.Box({0.06f, 0.31f, 0.57f}, Coffee).At(0.22f, 0.15f, 0).Bevel(0.02f).Mirrored().NearOnly();
    bag.Tube({{-0.1f, 0.15f, 0.27f}, {-0.08f, 0.15f, 0.35f}, {0.08f, 0.15f, 0.35f}, {0.1f, 0.15f, 0.27f}}, 0.018f, Ink)
        .NearOnly();
    return bag;
}

Piece CashMachine() {
    Piece machine;
    machine.Mass({-0.5f, 0, -0.4f}, {0.5f, 2.1f, 0.3f}, Green).Bevel(0.09f).Glossy();
    machine.Box({0.78f, 0.8f, 0.06f}, Charcoal).At(0, 1.3f, 0.3f).Bevel(0.03f);
    machine.Box({0.58f, 0.4f, 0.02f}, Sky).At(0, 1.42f, 0.335f).Glowing();
    machine.Box({0.78f, 0.07f, 0.3f}, Silver).At(0, 0.98f, 0.42f).Rotated(14, 0, 0).Bevel(0.025f);
    machine.Box({0.4f, 0.05f, 0.04f}, Ink).At(0, 0.72f, 0.3f);
    Words(machine, "CASH", 0.17f, Paper).At(0, 1.88f, 0.31f);
    Words(machine, "$", 0.24f, Navy).At(0, 1.42f, 0.355f);
    return machine;
}

Piece Lockers(int doors, const Color& color) {
    Piece lockers;
    // Half of the 0.6 that each door takes up, so the case is exactly as wide as its row of doors.
    const float half = float(doors) * 0.3f;
    lockers.Mass({-half, 0, -0.25f}, {half, 2.1f, 0.25f}, color.Scaled(0.7f));
    for (const Pose& door : Row({}, doors, 0.6f)) {
        const float x = door.position.x;
        lockers.Box({0.54f, 1.9f, 0.04f}, color).At(x, 1.1f, 0.26f).Bevel(0.018f).Glossy(0.5f);
        lockers.Box({0.04f, 0.18f, 0.04f}, Silver).At(x - 0.18f, 1.1f, 0.29f).NearOnly();
        for (const float y : {1.7f, 1.78f, 1.86f})
            lockers.Panel({0.3f, 0.03f}, Ink).At(x, y, 0.285f).Rotated(0, 180, 0);
    }
    return lockers;
}

Model DeskComputer() {
    Model computer;
    computer.Box({0.62f, 0.42f, 0.06f}, Charcoal).At(0, 0.36f, -0.1f).Bevel(0.025f).Glossy();
    // The screen sits 0.005 in front of the casing, whose face is at -0.07, and is turned round to
    // face +z.
    computer.Panel({0.54f, 0.34f}, Blue).At(0, 0.36f, -0.065f).Rotated(0, 180, 0).FadeTo(Sky).Glowing();
    computer.Box({0.2f, 0.2f, 0.14f}, Charcoal).On(0, 0, -0.14f).Taper(0.3f, 0.3f).NearOnly();
    computer.Box({0.46f, 0.025f, 0.16f}, Silver).On(0, 0, 0.16f).NearOnly();
    return computer;
}

} // namespace Roviraz
