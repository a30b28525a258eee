/*
 * Builds the lobby where players choose between two marked zones. PutLounge lays the floor, sets
 * the shell of walls, glass and ceiling on it, marks the two zones and the kiosk, and then
 * furnishes the room through a helper that measures from the middle of the floor. The functions
 * above it each return a piece or emblem modelled round its own origin with its front towards
 * positive z, and the pose given to Put turns that front into the room. The zones, the kiosk and
 * the room come from the Lobby, but the furniture offsets are literal and suit one room size.
 */
#include "content/levels/scenery/lounge.hpp"

#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/hall.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/surfaces.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// Side 1 is the glazed one, and the other three are plain walls. It is the north side: PutLounge
// backs its furniture and posters against the south, east and west.
Piece Shell(const Bounds& room, const Theme& theme) {
    Piece shell;
    shell.castsShadow = false;
    const std::array<WallLine, 4> sides = SidesOf(room);
    const float top = room.max.y;
    for (const int side : {0, 2, 3}) AddWall(shell, sides[side], top, theme.wall, theme.accent);
    // The courses stack: the second starts at 0.5 where the first ends, and the glazing starts at
    // that same height. Shift one and the others must follow.
    AddCourses(shell, sides[1], {{0, 0.5f, theme.structure, 0.4f}, {0.5f, 0.58f, Paper, 0.56f}});
    AddGlazing(shell, sides[1], 0.5f, top, 3.5f, theme.structure);
    // One obstacle covers sill and glass together, from the floor to the ceiling.
    Obstruct(shell, sides[1], 0, top, 0.5f);
    for (const WallLine& side : sides)
        AddCourses(shell, side, {{top - 0.7f, top, theme.structure, 0.5f}, {top - 0.8f, top - 0.7f, Yellow, 0.42f}});
    // The slab reaches 1 beyond the room on each side, so it also covers the thickness of the
    // walls.
    shell.Mass({room.min.x - 1, top, room.min.z - 1}, {room.max.x + 1, top + 0.5f, room.max.z + 1}, theme.ceiling)
        .Glowing(0.8f);
    // Seven beams centred on the room, 3.5 apart, so their x offsets run from -10.5 to 10.5. Each
    // is 0.4 high with its centre 0.2 below the ceiling, which makes its upper face touch the
    // slab.
    for (const Pose& beam : Row(Spot({room.Center().x, top - 0.2f, room.Center().z}, North), 7, 3.5f)) {
        shell.Box({0.3f, 0.4f, room.Size().z}, Wood).At(beam.position).Glowing(0.3f);
        // An x offset of 1.75 is half the beam spacing and puts the lamps midway between two
        // beams. Change it along with the spacing.
        for (const float z : {-6.f, 0.f, 6.f})
            shell.Cylinder(0.5f, 0.1f, Color::Hex(0xFFF6D6)).At(beam.position + Vec3(1.75f, 0.16f, z)).Glowing();
    }
    return shell;
}

/// Wooden slats with a flight path across them.
Piece FeatureWall(float height) {
    Piece wall;
    wall.castsShadow = false;
    wall.Block({-6.6f, 0, 0}, {6.6f, height, 0.08f}, Wood.Scaled(1.2f)).Tiled(Surfaces::Planks(), 2.6f).Glowing(0.4f);
    wall.Block({6.6f, 0, 0}, {6.75f, height, 0.14f}, Yellow).Glowing().Mirrored();
    // The dashes lie on a circle of radius 7.8 centred below the floor. At 58 degrees the path
    // starts near (4.1, 2.0), on the rim of the globe below; it peaks at 3.2 and ends at 112
    // degrees near (-2.9, 2.6), just short of the plane.
    for (const Vec2& dash : Arc({0, -4.6f}, 7.8f, 58, 112, 16))
        wall.Disc(0.07f, Paper).At({dash, 0.1f}).Rotated(0, 180, 0).Glowing();
    wall.Sphere(0.75f, White).At(4.7f, 2.5f, 0.1f).Scaled(1, 1, 0.4f).Textured(Surfaces::WorldMap()).Glowing(0.5f);
    Words(wall, "✈", 1.5f, Paper).At(-3.9f, 2.3f, 0.1f).Rotated(0, 0, 26);
    return wall;
}

/// Clocks on a wall, none of which agree.
Piece WorldClocks() {
    Piece clocks;
    clocks.castsShadow = false;
    // Someone facing the wall has positive x on their left, so starting at 2.2 and stepping down
    // makes the names read from left to right.
    float x = 2.2f, hour = 2;
    for (const char* place : {"PALM CAY", "NEW YAWN", "MT. BRRR"}) {
        clocks.Cylinder(0.55f, 0.14f, Navy).Rotated(90, 0, 0).At(x, 0, 0).Bevel(0.04f);
        clocks.Disc(0.47f, Paper).Rotated(0, 180, 0).At(x, 0, 0.075f).Glowing(0.8f);
        // The hands stand on the centre of the dial and turn about it. The hour hand moves 30
        // degrees per hour: hours 2, 5.4 and 8.8 give 60, 162 and 264 degrees. The other hand has
        // an angle of its own and does not match the fraction of the hour.
        clocks.Box({0.06f, 0.27f, 0.02f}, Ink).On(x, 0, 0.09f).Rotated(0, 0, hour * 30);
        clocks.Box({0.04f, 0.4f, 0.02f}, Ink).On(x, 0, 0.09f).Rotated(0, 0, -hour * 17);
        Words(clocks, place, 0.19f, Navy).At(x, -0.85f, 0);
        x -= 2.2f;
        hour += 3.4f;
    }
    return clocks;
}

Model OfficersEmblem() {
    Model emblem;
    emblem
        .Extrude({{0, -1},
                  {0.62f, -0.55f},
                  {0.82f, 0.1f},
                  {0.82f, 0.72f},
                  {0, 0.98f},
                  {-0.82f, 0.72f},
                  {-0.82f, 0.1f},
                  {-0.62f, -0.55f}},
                 0.16f, Gold)
        .Bevel(0.05f)
        .Glossy()
        .Glowing(0.3f);
    // The star is 0.24 thick against the shield's 0.16, so it stands 0.04 proud of the face.
    emblem.Extrude(StarOutline(5, 0.56f, 0.25f), 0.24f, Navy).At(0, 0.08f, 0).Bevel(0.03f);
    return emblem;
}

Model SmugglersEmblem() {
    Model emblem;
    emblem.Box({1.9f, 1.3f, 0.3f}, Yellow).At(0, -0.2f, 0).Bevel(0.14f).Glossy().Glowing(0.3f);
    emblem.Tube({{-0.35f, 0.4f, 0}, {-0.35f, 0.8f, 0}, {0.35f, 0.8f, 0}, {0.35f, 0.4f, 0}}, 0.08f, Coffee).Bevel(0.2f);
    emblem.Ellipsoid({0.48f, 0.3f, 0.2f}, Ink).At(0.38f, -0.12f, 0.04f).Rotated(0, 0, 12).Mirrored();
    emblem.Ellipsoid({0.2f, 0.12f, 0.05f}, Paper).At(0.38f, -0.12f, 0.22f).Rotated(0, 0, 12).Mirrored();
    // Placed one by one and not mirrored: each pupil sits 0.08 to the same side of its eye's
    // centre at -0.38 or 0.38, so both look the same way.
    for (const float x : {-0.3f, 0.46f}) emblem.Sphere(0.07f, Ink).At(x, -0.12f, 0.25f);
    return emblem;
}

/// A carpet to stand on, under an arch that says what standing there means.
void PutZone(Site& site, const Bounds& zone, const char* title, const char* motto, const Color& color,
             const Model& emblem) {
    const Vec3 center = Flat(zone.Center()), size = zone.Size();
    site.Put(Rug({size.x, size.z}, color, Yellow), Pose{center});
    Piece arch;
    // The posts are 0.44 wide, so their outer faces end 0.08 inside the edges of the zone.
    const float half = size.x / 2 - 0.3f;
    for (const float side : {-1.f, 1.f})
        arch.Mass({side * half - 0.22f, 0, -0.22f}, {side * half + 0.22f, 3.4f, 0.22f}, color).Bevel(0.1f).Glossy(0.5f);
    // The beam spans 3.2 to 4.9, overlapping the tops of the posts by 0.2. Its front is at 0.275,
    // so lettering at 0.29 clears it.
    arch.Box({size.x, 1.7f, 0.55f}, color).On(0, 3.2f, 0).Bevel(0.22f).Glowing(0.4f);
    Words(arch, title, 0.66f, Paper, size.x - 1).At(0, 4.3f, 0.29f);
    Words(arch, motto, 0.24f, Paper, size.x - 1).At(0, 3.58f, 0.29f);
    // At this height and scale the lower edges of both emblems dip slightly below the beam's top
    // at 4.9, so neither floats above it.
    arch.Add(emblem).At(0, 5.6f, 0.1f).Scaled(0.85f);
    // The arch faces south from the zone's north edge, so this offset lands 1.3 south of the
    // zone's centre whatever its depth. The lift of three inlay steps keeps the letters out of the
    // plane of the rug.
    Words(arch, "STAND HERE", 0.62f, Paper).At(0, 3 * InlayStep, size.z / 2 + 1).Rotated(-90, 0, 0);
    site.Put(arch, Spot(center.x, zone.max.z - 0.3f, South));
}

} // namespace

void PutLounge(Site& site, const TerminalPlan::Lobby& lobby, const Theme& theme) {
    const Bounds& room = lobby.room;
    const Pose middle{Flat(room.Center())};
    // Offsets count from the middle of the room at floor height. Values such as 13.8 and -10.8
    // mean "at the wall" for the present room size alone.
    const auto at = [&](float x, float z, float yaw, float y = 0) { return Offset(middle, {x, y, z}, yaw); };
    PutFloor(site, room, theme.floor);
    site.Put(Shell(room, theme));
    PutZone(site, lobby.copZone, "OFFICERS", "Scan. Tase. Arrest.", Color::Hex(0x2A55B0), OfficersEmblem());
    PutZone(site, lobby.bomberZone, "SMUGGLERS", "Pack. Blend in. Board.", Color::Hex(0xE56F14), SmugglersEmblem());
    site.Put(HangingSign("←  PICK A SIDE  →", "HAVE A NICE FLIGHT", 6, 1.6f), at(0, 7, South, 4.8f));

    Piece markings;
    markings.castsShadow = false;
    markings.RoundInlay({0, 0}, 1.9f, Yellow);
    markings.RoundInlay({0, 0}, 1.7f, theme.accent, 2).Glossy();
    site.Put(markings, lobby.kiosk);
    site.Put(Rug({10, 6}, theme.carpet, Sand), at(0, -6.5f, North));

    // The shell's trim begins 0.8 below the ceiling, so the slats end right beneath it.
    site.Put(FeatureWall(room.max.y - 0.8f), at(0, -10.8f, North));
    site.Put(Signboard(theme.name, {11, 1.5f}, theme.structure, Paper), at(0, -10.65f, North, 4.9f));
    site.Put(Sofa(Orange), {at(-8.3f, -10.2f, North), at(-11.6f, -10.2f, North)});
    site.Put(WorkTable({4.9f, 1.1f}, Wood, Charcoal), at(8, -9.9f, North));
    site.Put(SeatRow(4, Yellow), at(13.3f, -6.5f, West));
    site.Put(SeatRow(5, theme.accent), at(0, 10.1f, South));
    site.Put(FlowerBox(5, Paper), at(0, -10.3f, North));
    site.Put(PottedPalm(Paper), {at(-3.1f, 9.9f, North), at(3.1f, 9.9f, South), at(12.7f, -9.8f, West)});
    site.Put(PottedTree(Yellow), {at(-6, -9.9f, North), at(-12.9f, -8.2f, East)});
    // Poster indices 0 to 2 go on the west wall and 3 to 5 on the east, at z offsets 3, 5.6 and
    // 8.2.
    for (int i = 0; i < 3; ++i) {
        site.Put(WallPoster(i, 2.6f), at(-13.8f, 3 + 2.6f * float(i), East, 2.9f));
        site.Put(WallPoster(i + 3, 2.6f), at(13.8f, 3 + 2.6f * float(i), West, 2.9f));
    }
    site.Put(WorldClocks(), {at(-13.8f, -4.5f, East, 5), at(13.8f, -4.5f, West, 5)});
    site.Put(WallPoster(0), at(-9.1f, -10.8f, North, 2.9f));
    site.Put(WallPoster(5), at(9.1f, -10.8f, North, 2.9f));
}

} // namespace Roviraz
