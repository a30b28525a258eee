/*
 * Builds the hall's shell, with its floor, glazed walls, arched roof, trusses and lamps, and the
 * mezzanine inside it. The roof's curve comes from `RoofHeight`, and `RoofEdge` samples it at
 * evenly spaced edges, so that roof panels, trusses, gable bars and lamps all meet at the same
 * points. `PutHall` models each repeated part once and places it at many poses. `PutMezzanine`
 * first gathers the openings in the deck's sides and only then builds the railings around them.
 */
#include "content/levels/scenery/hall.hpp"

#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/surfaces.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// How many flat strips stand in for the curve across the hall. An even number puts an edge right
// at the crown.
constexpr int RoofStrips = 14;
// The spacing aimed at between arches; `PutHall` adjusts it to fit the hall's length. The bars of
// the glazing are a third of it apart.
constexpr float BayMetres = 11.5f;

/// The point under the edge of a strip of the roof.
Vec3 RoofEdge(const TerminalPlan& plan, const Theme& theme, float strip) {
    // Not clamped, because `Roof` also asks for edges -1 and 15, which lie beyond the walls and
    // make the eaves.
    const float x = LerpUnclamped(plan.hall.min.x, plan.hall.max.x, strip / RoofStrips);
    return {x, RoofHeight(plan, theme, x), 0};
}

Piece Roof(const TerminalPlan& plan, const Theme& theme) {
    Piece roof;
    // It lets the sun through, so that the whole hall is daylit.
    roof.castsShadow = false;
    // Four metres longer than the hall, so the roof reaches 2 past each end wall.
    const float length = plan.hall.Size().z + 4, middle = plan.hall.Center().z;
    for (int strip = -1; strip <= RoofStrips; ++strip) {
        const Vec3 from = RoofEdge(plan, theme, float(strip)), to = RoofEdge(plan, theme, float(strip + 1));
        // Lifted by half the thickness, which leaves the underside at the edges' height. The
        // rotation tips the slab's x axis along the line between its two edges.
        const Pose pose{(from + to) / 2.f + Vec3(0, 0.15f, middle), FromToRotation(Axis::Right, to - from)};
        const Vec3 size{Distance(from, to) + 0.04f, 0.3f, length};
        // Added before the test below, so a strip left open to the sky is still solid.
        roof.solids.push_back({pose, size});
        roof.Box({0.22f, 0.3f, length}, Lerp(theme.ceiling, theme.trusses, 0.35f))
            .At(from + Vec3(0, -0.05f, middle))
            .Glowing(0.3f);
        // Counts strips outward from the crown, alike on both sides: 6 and 7 give 0, 5 and 8 give
        // 1, 3 and 10 give 3. Strips at 0 and 3 get no panel and become skylights.
        const int fromCrown = std::abs(2 * strip + 1 - RoofStrips) / 2;
        if (fromCrown != 0 && fromCrown != 3)
            roof.Box(size, theme.ceiling).At(pose.position).Rotated(pose.rotation).Glowing(0.8f);
    }
    return roof;
}

/// An arch across the hall, with a column under each end and lamps hanging from it.
Piece Truss(const TerminalPlan& plan, const Theme& theme) {
    Piece truss;
    const Vec3 depth{0, -1.25f, 0};
    for (int strip = 0; strip < RoofStrips; ++strip) {
        // `share` is how far across the strip to go, so 0.5 is the middle, where the two slanting
        // bars meet the upper beam.
        const auto edge = [&](float share) { return RoofEdge(plan, theme, float(strip) + share); };
        truss.Beam(edge(0), edge(1), 0.34f, theme.trusses);
        truss.Beam(edge(0) + depth, edge(1) + depth, 0.34f, theme.trusses);
        truss.Beam(edge(0) + depth, edge(0.5f), 0.17f, theme.trusses);
        truss.Beam(edge(0.5f), edge(1) + depth, 0.17f, theme.trusses);
    }
    for (const float x : {plan.hall.min.x, plan.hall.max.x})
        truss.Block({x - 0.25f, 0, -0.4f}, {x + 0.25f, plan.hall.max.y, 0.4f}, theme.trusses);
    return truss;
}

// Hangs down from its origin, which `PutHall` puts at the lower beam of a truss.
Piece Pendant(const Theme& theme) {
    Piece lamp;
    lamp.castsShadow = false;
    lamp.Box({0.04f, 2.6f, 0.04f}, Slate).At(0, -1.3f, 0);
    lamp.Cone(0.85f, 0.2f, 0.6f, theme.structure).At(0, -2.8f, 0).Glossy();
    lamp.Dome(0.62f, Color::Hex(0xFFF6D6)).At(0, -3.1f, 0).Rotated(180, 0, 0).Scaled(1, 0.5f, 1).Glowing();
    return lamp;
}

Piece CurtainWall(const WallLine& line, float height, const Theme& theme) {
    Piece wall;
    AddCourses(wall, line,
               {{0, 0.55f, theme.structure, 0.4f},
                {0.55f, 0.63f, Paper, 0.56f},
                {4.5f, 4.8f, theme.structure, 0.24f},
                {height * 0.7f, height * 0.7f + 0.16f, theme.structure, 0.2f},
                {height - 0.7f, height + 0.2f, theme.wall, 0.4f}});
    AddGlazing(wall, line, 0.6f, height, BayMetres / 3, theme.structure);
    // Runs well above the glass, past the top of the roof's rise, so the arch over an end wall is
    // closed as well.
    Obstruct(wall, line, -1, height + theme.roofRise + 1, 0.5f);
    return wall;
}

/// Fills the arch over an end wall with a fan of bars.
Piece Gable(const TerminalPlan& plan, const Theme& theme) {
    Piece gable;
    gable.castsShadow = false;
    // The outermost edges are left out: the roof is level with the wall's top there, and a bar
    // would lie flat along it.
    for (int strip = 1; strip < RoofStrips; ++strip) {
        const Vec3 top = RoofEdge(plan, theme, float(strip));
        gable.Beam({top.x * 0.7f, plan.hall.max.y, 0}, top, 0.18f, theme.structure);
    }
    return gable;
}

Piece EntranceDoors(const Theme& theme) {
    Piece doors;
    AddFrame(doors, {{}, {5.2f, 3.3f}}, theme.accent, 0.4f, 0.9f);
    doors.Block({0.03f, 0.05f, 0.3f}, {2.55f, 3.25f, 0.34f}, Sky.WithAlpha(0.35f)).Mirrored();
    for (const float x : {0.07f, 1.3f, 2.5f}) doors.Box({0.1f, 3.3f, 0.1f}, Silver).On(x, 0, 0.32f).Mirrored();
    doors.Block({-2.6f, 0, 0.26f}, {2.6f, 0.7f, 0.38f}, Silver);
    doors.Block({-2.6f, 1.35f, 0.3f}, {2.6f, 1.47f, 0.36f}, Yellow);
    doors.Add(Signboard("ENTRANCE", {3.4f, 0.7f}, Green, Paper)).At(0, 4.1f, 0.4f);
    doors.Inlay({-2.6f, 0.3f}, {2.6f, 3.2f}, Slate, 3).Tiled(Surfaces::Carpet(), 0.6f);
    // A single solid fills the whole doorway, so the doors stay shut.
    doors.Obstruct({-3, 0, -0.45f}, {3, 3.7f, 0.45f});
    return doors;
}

} // namespace

float RoofHeight(const TerminalPlan& plan, const Theme& theme, float x) {
    // The share of the way from the middle to the wall, which needs the hall to be centred on x =
    // 0. With a rise of 4, the roof is 4 above the walls at the middle, 3 halfway out and level
    // with them at the wall; beyond, it dips lower.
    const float out = x / plan.hall.max.x;
    return plan.hall.max.y + theme.roofRise * (1 - out * out);
}

void PutFloor(Site& site, const Bounds& room, const Color& tint) {
    Piece floor;
    floor.castsShadow = false;
    floor.Inlay({room.min.x, room.min.z}, {room.max.x, room.max.z}, tint, 0).Tiled(Surfaces::FloorTiles(), 4).Glossy();
    // The solid's top is at y = 0 and it reaches a metre past the room on each side, so there is
    // no gap at the foot of the walls.
    floor.Obstruct({room.min.x - 1, -2, room.min.z - 1}, {room.max.x + 1, 0, room.max.z + 1});
    site.Put(floor);
}

void PutHall(Site& site, const TerminalPlan& plan, const Theme& theme) {
    const Bounds& hall = plan.hall;
    PutFloor(site, hall, theme.floor);
    std::array<WallLine, 4> sides = SidesOf(hall);
    // Side 1 is the one at the greatest z, where the gate is; its door is cut out before the walls
    // are built.
    sides[1].holes = {plan.gate.door};
    for (const WallLine& side : sides) site.Put(CurtainWall(side, hall.max.y, theme));
    // Only x comes from the plan; the doors are always set on the wall at the least z.
    for (const Pose& entrance : plan.entrances)
        site.Put(EntranceDoors(theme), Spot(entrance.position.x, hall.min.z, North));

    site.Put(Roof(plan, theme));
    site.Put(Gable(plan, theme), {Spot(0, hall.min.z, North), Spot(0, hall.max.z, North)});
    // A hall 70 long gives 6 bays of 11.67 and so 7 arches. It must be long enough for at least
    // one bay, since `bays` is a divisor below.
    const int bays = RoundToInt(hall.Size().z / BayMetres);
    std::vector<Pose> arches, lamps;
    for (int bay = 0; bay <= bays; ++bay) {
        const float z = Lerp(hall.min.z, hall.max.z, float(bay) / float(bays));
        arches.push_back(Spot(0, z, North));
        // Two lamps to an arch, equally far from the crown, and none on the arches at the end
        // walls. The drop of 1.25 equals `depth` in `Truss`, so the two must change together.
        for (const float strip : {3.f, RoofStrips - 3.f})
            if (bay > 0 && bay < bays) lamps.push_back({RoofEdge(plan, theme, strip) + Vec3(0, -1.25f, z)});
    }
    site.Put(Truss(plan, theme), arches);
    site.Put(Pendant(theme), lamps);
}

void PutMezzanine(Site& site, const TerminalPlan& plan, const Theme& theme) {
    const Bounds& deck = plan.attractions.mezzanine;
    const Pose& stairhead = plan.attractions.stairhead;
    const float floor = deck.max.y;
    Piece piece;
    // The slab stops 0.01 below the floor's height, to leave the planks on top of it.
    piece.Mass({deck.min.x, floor - 0.5f, deck.min.z}, {deck.max.x - 0.25f, floor - 0.01f, deck.max.z}, theme.ceiling);
    piece.Inlay({deck.min.x, deck.min.z}, {deck.max.x - 0.25f, deck.max.z}, Wood.Scaled(1.1f))
        .At(deck.Center().x - 0.125f, floor, deck.Center().z)
        .Tiled(Surfaces::Planks(), 3);
    for (const float z : {deck.min.z + 0.6f, deck.min.z / 2, deck.max.z / 2, deck.max.z - 0.6f}) {
        piece.Cylinder(0.32f, floor - 0.5f, theme.accent).On(deck.min.x + 0.6f, 0, z).Glossy(0.5f);
        piece.Obstruct({deck.min.x + 0.3f, 0, z - 0.3f}, {deck.min.x + 0.9f, floor - 0.5f, z + 0.3f});
        piece.Cylinder(0.5f, 0.06f, Color::Hex(0xFFF6D6)).At(deck.Center().x, floor - 0.53f, z * 0.85f).Glowing();
    }

    const TerminalPlan::Opening stairGap{{stairhead.position}, {3, 2}};
    const TerminalPlan::Opening jump{Spot({deck.min.x + deck.Size().x * 0.55f, floor, deck.max.z}, North), {2.4f, 2}};
    std::array<WallLine, 4> sides = SidesOf(deck);
    // Side 2 is at the least x and side 0 at the least z. The comparison is exact, so the
    // stairhead's x has to be the very value of the deck's edge. These assignments replace the
    // list of holes and must come before anything is appended.
    sides[stairhead.position.x == deck.min.x ? 2 : 0].holes = {stairGap};
    sides[1].holes = {jump};
    for (const TerminalPlan::Ladder& ladder : plan.attractions.ladders)
        sides[2].holes.push_back({{{deck.min.x, floor, ladder.foot.position.z}}, {1.2f, 2}});
    sides[2].holes.push_back({{{deck.min.x, floor, plan.attractions.lift.position.z}}, {2, 2}});
    for (const TerminalPlan::Escalator& escalator : plan.attractions.escalators) {
        const Vec3 top = escalator.Top(floor);
        // An escalator opens the side that its top is nearer to: 0.2 from the least x and 6 from
        // the least z means side 2.
        WallLine& side = std::abs(top.x - deck.min.x) < std::abs(top.z - deck.min.z) ? sides[2] : sides[0];
        side.holes.push_back({{top}, {TerminalPlan::Escalator::Width + 0.05f, 2}});
    }
    for (const WallLine& side : std::span(sides).first(3)) {
        // A line made from the ends alone has no holes, so the edge beam runs on beneath the
        // openings, while the railing breaks at them.
        AddCourses(piece, {side.from, side.to}, {{floor - 0.7f, floor + 0.02f, theme.structure, 0.2f}});
        AddRailing(piece, side, floor, Wood);
    }
    piece.Box({2.4f, 0.03f, 0.6f}, White)
        .On(jump.pose.position.x, floor, deck.max.z - 0.3f)
        .Tiled(Surfaces::HazardStripes(), 0.6f);
    site.Put(piece);
    // The flight is 11 long and climbs to the deck's height, so starting it that far back and
    // down, in the stairhead's own frame, brings its top step to the stairhead. Its width of 2.7
    // fits the gap of 3.
    site.Put(Stairs(2.7f, 11, floor, theme), Offset(stairhead, {0, -floor, -11}));
}

} // namespace Roviraz
