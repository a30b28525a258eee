/*
 * Builds the terminal's enclosed rooms and its casino corner and hands them to a Site. Positions
 * are derived from the bounds, openings and spots of the plan, so a room follows when its bounds
 * move. Wall shells are built in world coordinates and put with the default pose, while furniture
 * is modelled round its own origin and put with a Spot or an Offset from a doorway. Lid roofs the
 * stash, the break room and the cell, and PutTableUnder sizes tables from the places where things
 * lie. WashroomDoors puts nothing and returns its piece to the caller.
 */
#include "content/levels/scenery/rooms.hpp"

#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/surfaces.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

constexpr Color Lamplight = Color::Hex(0xFFF6D6);

// Drops the height, so that z becomes the second plan coordinate, as Inlay expects. It serves for
// sizes as well as points.
Vec2 OnPlan(Vec3 point) {
    return {point.x, point.z};
}

/// A flat roof with lamps under it and vents on top.
Piece Lid(const Bounds& room, const Color& ceiling, const Color& fascia) {
    Piece lid;
    const float top = room.max.y;
    // The slab hangs 0.25 m below room.max.y. The lamps here and the height of the stash's screen
    // both count on that figure.
    lid.Mass({room.min.x, top - 0.25f, room.min.z}, {room.max.x, top + 0.1f, room.max.z}, ceiling).Glowing(0.6f);
    lid.Box({2.2f, 0.8f, 1.4f}, Silver).On(room.Center().x, top + 0.1f, room.Center().z).Bevel(0.1f);
    for (const float x : {-0.5f, 0.5f})
        lid.Cylinder(0.42f, 0.1f, Slate).On(room.Center().x + x, top + 0.9f, room.Center().z);
    for (const WallLine& side : SidesOf({room.min - 0.1f, room.max + 0.1f}))
        AddCourses(lid, side, {{top - 0.05f, top + 0.3f, fascia, 0.3f}});
    // A lamp is 0.08 m thick and centred 0.29 m below the top, so its upper face just meets the
    // underside of the slab at 0.25 m. A room 12 m wide gets int(3.53) = 3 lamps, and one narrower
    // than 3.4 m gets none.
    for (const Pose& lamp :
         Row(Spot({room.Center().x, top - 0.29f, room.Center().z}, North), int(room.Size().x / 3.4f), 3.4f))
        lid.Box({0.5f, 0.08f, 2.4f}, Lamplight).At(lamp.position).Bevel(0.03f).Glowing();
    return lid;
}

/// A table under a row of spots, or under rows of them one behind the other.
void PutTableUnder(Site& site, std::span<const Pose> spots, const Color& top, const Color& legs) {
    // There must be at least one spot. The first one sets the heading of the table, and the others
    // are turned into its frame, where the extent starts as a point at the first spot itself.
    // Three spots a metre apart give a table 2 + 1.1 = 3.1 m wide and 1.1 m deep; a second row 0.9
    // m behind them deepens it to 1.66 m.
    const Pose& first = spots.front();
    const Quat toTable = Inverse(first.rotation);
    Bounds extent{Vec3(0), Vec3(0)};
    for (const Pose& spot : spots) extent.Include(toTable * (spot.position - first.position));
    const Vec3 size = extent.max - extent.min;
    site.Put(WorkTable({size.x + 1.1f, std::max(1.1f, size.z + 0.76f)}, top, legs),
             Pose{Flat(first.position + first.rotation * extent.Center()), first.rotation});
}

/// A shelf of suitcases on brackets, about as long as the table under it.
Piece LuggageShelf(float length) {
    Piece shelf;
    shelf.castsShadow = false;
    // For a table of 4.1 m, int(4.55) - 1 gives 3 piles on a shelf 2.8 m wide, so the shelf stays
    // within the table's length. A short table still gets two piles.
    const int count = std::max(2, int(length / 0.9f) - 1);
    const float width = 0.9f * float(count) + 0.1f;
    shelf.Box({width, 0.07f, 0.8f}, Steel).At(0, 2.2f, 0);
    const Color colors[] = {Brown, Teal, Purple, Sand, Blue, Coral, Leaf};
    // Remainders stand in for chance, so the shelf looks the same each time it is built. The piles
    // are 1, 3, 2, 1, 3, 2... cases high, and each case is turned by between -10 and 10 degrees.
    // The second pile, for instance, is Teal, Blue and Brown from the bottom up.
    for (int i = 0; i < count; ++i)
        for (int layer = 0; layer <= i * 5 % 3; ++layer)
            shelf.Add(Suitcase(colors[(i + 3 * layer) % 7]))
                .At(0.9f * (float(i) - float(count - 1) / 2), 2.24f + 0.3f * float(layer), 0)
                .Rotated(0, float((i + layer) * 7 % 5 - 2) * 5, 0);
    // Mirroring repeats both brackets at -x, which makes four.
    for (const float x : {0.14f * width, 0.44f * width})
        shelf.Beam({x, 1.7f, -0.4f}, {x, 2.18f, 0.3f}, 0.05f, Slate).Mirrored();
    return shelf;
}

/// The smugglers' plan, pinned to a cork board.
Piece Plot() {
    Piece board;
    board.Box({6.6f, 1.85f, 0.1f}, Brown).Bevel(0.04f);
    board.Box({6.36f, 1.62f, 0.12f}, Wood).Glowing(0.4f);
    const char* steps[] = {"1\nGRAB\nGOODS", "2\nHIDE THEM\nIN A BAG", "3\nBLEND\nIN", "4\nBOARD\nTHE PLANE"};
    const Color notes[] = {Yellow, Mint, Pink, Sky};
    std::vector<Vec3> thread;
    for (int i = 0; i < 4; ++i) {
        // Seen from the front, +x is on the left, so the steps start at x = 2.3 and run down to
        // -2.29 to be read in order. Odd notes hang lower and tilt the other way.
        const Vec3 place{2.3f - 1.53f * float(i), i % 2 ? -0.14f : 0.08f, 0.07f};
        const float tilt = i % 2 ? 4 : -5;
        board.Box({1.25f, 1.2f, 0.01f}, notes[i]).At(place).Rotated(0, 0, tilt).Glowing(0.6f);
        Words(board, steps[i], 0.16f, Ink, 1.1f).At(place + Vec3(0, -0.04f, 0.015f)).Rotated(0, 0, tilt);
        // The pins are collected as the notes are placed, because the thread has to be drawn
        // through all four once the loop is done.
        thread.push_back(place + Vec3(0, 0.52f, 0.04f));
        board.Sphere(0.05f, Red).At(thread.back()).Glossy();
    }
    board.Tube(thread, 0.01f, Red);
    return board;
}

Piece Crates() {
    // The crate is a Model, which has no solids, so the two copies are made solid by the single
    // box below. The upper one stands on the lid at 0.98 + 0.13 = 1.11 m and is 0.8 of the size,
    // so the pile ends at about 1.11 + 0.89 = 2 m, the height of that box.
    Model crate;
    crate.Box(Vec3(1.06f), Wood).On(0, 0.02f, 0).Tiled(Surfaces::Planks(), 1.7f);
    for (const float y : {0.f, 0.98f}) crate.Box({1.12f, 0.13f, 1.12f}, Brown).On(0, y, 0).Bevel(0.02f);
    Words(crate, "NOT\nSUSPICIOUS", 0.12f, Coffee, 0.9f).At(0, 0.56f, 0.54f);
    Piece crates;
    crates.Add(crate);
    crates.Add(crate).At(0.04f, 1.11f, 0).Rotated(0, 14, 0).Scaled(0.8f);
    crates.Obstruct({-0.56f, 0, -0.56f}, {0.56f, 2, 0.56f});
    return crates;
}

Piece Kitchenette() {
    Piece kitchen;
    kitchen.Mass({-1.1f, 0, -0.35f}, {0.6f, 0.92f, 0.35f}, Mint).Bevel(0.04f);
    kitchen.Block({-1.14f, 0.92f, -0.35f}, {0.62f, 0.98f, 0.39f}, Wood).Bevel(0.02f);
    kitchen.Mass({0.68f, 0, -0.35f}, {1.5f, 1.9f, 0.38f}, Paper).Bevel(0.1f).Glossy();
    kitchen.Block({0.7f, 1.24f, 0.3f}, {1.48f, 1.26f, 0.385f}, Steel);
    kitchen.Box({0.04f, 0.4f, 0.06f}, Steel).At(0.82f, 0.95f, 0.41f);
    kitchen.Box({0.4f, 0.52f, 0.36f}, Charcoal).On(0.25f, 0.98f, -0.1f).Bevel(0.05f).Glossy();
    kitchen.Sphere(0.12f, Coffee).At(0.25f, 1.12f, 0.12f).Glossy();
    kitchen.Box({0.66f, 0.06f, 0.44f}, Paper).On(-0.55f, 0.98f, 0.05f);
    // Two rows of three, centred on the tray at x = -0.55 and resting on its top at 0.98 + 0.06 =
    // 1.04 m. The colours alternate along the rows and also between them, since three to a row is
    // odd.
    for (int i = 0; i < 6; ++i)
        kitchen.Torus(0.06f, 0.035f, i % 2 ? Pink : Brown)
            .On(-0.76f + 0.21f * float(i % 3), 1.04f, i < 3 ? -0.05f : 0.15f);
    return kitchen;
}

Piece Bunk() {
    Piece bunk;
    bunk.Mass({-1.1f, 0, -0.45f}, {1.1f, 0.42f, 0.45f}, Slate).Bevel(0.04f);
    bunk.Box({2.1f, 0.16f, 0.82f}, Silver).On(0, 0.42f, 0).Bevel(0.07f);
    // The blanket is slightly deeper and higher than the mattress, 0.86 m against 0.82 m and 0.6 m
    // against 0.58 m, so that it covers it without faces that coincide.
    bunk.Box({1.3f, 0.19f, 0.86f}, Orange).On(0.42f, 0.41f, 0).Bevel(0.07f);
    bunk.Box({0.42f, 0.14f, 0.6f}, Paper).On(-0.75f, 0.56f, 0).Bevel(0.065f);
    Words(bunk, "|||| |||| ||", 0.2f, Slate).At(0, 1.7f, -0.44f).Rotated(0, 0, 5);
    return bunk;
}

Piece Lavatory() {
    Piece lavatory;
    // The profile is a list of radius and height pairs: up the outside to the rim at 0.46 m, then
    // inwards and down to 0.3 m on the axis, which leaves a hollow bowl.
    lavatory.Lathe({{0.2f, 0}, {0.16f, 0.18f}, {0.3f, 0.4f}, {0.3f, 0.46f}, {0.2f, 0.46f}, {0, 0.3f}}, Silver).Glossy();
    lavatory.Box({0.52f, 0.5f, 0.22f}, Silver).On(0, 0.42f, -0.36f).Bevel(0.05f).Glossy();
    lavatory.Obstruct({-0.28f, 0, -0.45f}, {0.28f, 0.46f, 0.28f});
    return lavatory;
}

void AddBars(Piece& piece, const WallLine& line, float height) {
    // Rounding to whole gaps puts a bar on both ends of the line and spaces them evenly at about
    // 0.36 m: a side of 4 m gets 11 gaps of 0.364 m and 12 bars. The line must be long enough for
    // at least one gap, since the count is a divisor.
    const int gaps = RoundToInt(Length(line.to - line.from) / 0.36f);
    for (int i = 0; i <= gaps; ++i) {
        const Vec2 foot = Lerp(line.from, line.to, float(i) / float(gaps));
        piece.Cylinder(0.04f, height, Charcoal).On(foot.x, 0, foot.y).Glossy();
    }
    AddCourses(piece, line, {{0, 0.25f, Slate}, {1.15f, 1.25f, Charcoal, 0.12f}, {height - 0.9f, height, Slate}});
    // The bars themselves are only drawn; this makes the side solid over its full height.
    Obstruct(piece, line, 0, height);
}

Piece CasinoArch() {
    Piece arch;
    arch.Box({7, 1.6f, 0.4f}, Plum).At(0, 4.3f, 0).Bevel(0.18f).Glowing(0.3f);
    Words(arch, "LUCKY LAYOVER", 0.62f, Yellow, 5.8f).At(0, 4.3f, 0.22f);
    // Thirteen bulbs span 12 * 0.52 = 6.24 m of the 7 m board, in rows 0.18 m inside its lower and
    // upper edges. A disc shows its face towards -z, so each is given a half turn to face the
    // front.
    for (const Pose& bulb : Row({}, 13, 0.52f))
        for (const float y : {3.68f, 4.92f})
            arch.Disc(0.08f, Lamplight).At(bulb.position.x, y, 0.215f).Rotated(0, 180, 0).Glowing();
    for (const float side : {-1.f, 1.f}) {
        arch.Cylinder(0.2f, 3.6f, Gold).On(3.1f * side, 0, 0).Glossy();
        arch.Obstruct({3.1f * side - 0.2f, 0, -0.2f}, {3.1f * side + 0.2f, 3.6f, 0.2f});
    }
    Model die;
    die.Box(Vec3(1), Paper).Bevel(0.16f).Glossy();
    // The pips sit at z = 0.51, just proud of the die's face at 0.5, or they would be hidden in
    // it.
    for (const Vec2& pip : {Vec2(0, 0), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1)})
        die.Disc(0.09f, Ink).At({pip * 0.24f, 0.51f}).Rotated(0, 180, 0);
    arch.Add(die).At(0.75f, 5.7f, 0).Rotated(0, -15, 18).Mirrored();
    return arch;
}

} // namespace

void PutStash(Site& site, const TerminalPlan::Stash& stash, const Theme& theme) {
    const Bounds& room = stash.room;
    // The wall line at the room's west side is moved 0.3 m inwards, and the plot below hangs 0.2 m
    // in front of it at room.min.x + 0.5. Change the two together.
    std::array<WallLine, 4> sides = SidesOf({room.min + Vec3(0.3f, 0, 0), room.max});
    // The index follows the order in which SidesOf returns the sides, so the doorway has to lie on
    // the last of them.
    sides[3].holes = {stash.doorway};
    Piece walls;
    for (const WallLine& side : sides) {
        AddWall(walls, side, room.max.y, theme.wall, Orange);
        // This line is made anew from the two ends, without the holes, so the band runs on
        // unbroken above the doorway.
        AddCourses(walls, {side.from, side.to}, {{3.55f, 3.75f, Lerp(Orange, theme.wall, 0.5f), 0.32f}});
    }
    AddFrame(walls, stash.doorway, Coffee);
    // The floor covers the whole room, including the strip behind the wall that was moved in.
    walls.Inlay(OnPlan(room.min), OnPlan(room.max), Color::Hex(0xF4C98C), 2).Tiled(Surfaces::Planks(), 3).Glowing(0.4f);

    const auto& [screenFrom, screenTo] = stash.screen;
    const Vec3 screen = (screenFrom + screenTo) / 2.f;
    // It ends 0.25 m below the top, where the underside of the lid begins.
    AddWall(walls, {OnPlan(screenFrom), OnPlan(screenTo)}, room.max.y - 0.25f, theme.wall, Orange);
    Words(walls, "NOTHING TO\nSEE HERE", 0.3f, Coffee).At(screen + Vec3(0.17f, 2.1f, 0)).Rotated(0, East, 0);
    Words(walls, "PACK A BAG.\nACT NATURAL.", 0.32f, Coffee).At(screen + Vec3(-0.17f, 2.3f, 0)).Rotated(0, West, 0);
    site.Put(walls);
    // Inside, the way out is round either end of the screen and then along behind it to the door.
    site.Put(Signboard("←  WAY OUT  →", {3.2f, 0.55f}), Spot(screen + Vec3(-0.22f, 3.45f, 0), West));
    // The doorway's pose faces out of the room. Negative z is therefore inside and needs the half
    // turn, while the sign and posters below use positive z and none.
    site.Put(Signboard("WAY OUT", {2, 0.5f}), Offset(stash.doorway.pose, {0, 3.55f, -0.22f}, 180));
    site.Put(Lid(room, Cream, Coffee));
    site.Put(Plot(), Spot({room.min.x + 0.5f, 2.35f, room.Center().z}, East));
    // Raised by the two layers that the planks take up, so that the rug lies over them.
    site.Put(Rug({5, 4.2f}, Teal, Paper), Spot({room.Center().x - 1, 2 * InlayStep, room.Center().z}, North));
    site.Put(Signboard("LOST LUGGAGE", {4.6f, 0.8f}), Offset(stash.doorway.pose, {0, 3.75f, 0.22f}));
    site.Put(WallPoster(4), Offset(stash.doorway.pose, {3.6f, 2.4f, 0.2f}));
    site.Put(WallPoster(3), Offset(stash.doorway.pose, {-3.6f, 2.4f, 0.2f}));
    // Outside, beside the door, a counter of gadgets that anybody may help themselves to.
    PutTableUnder(site, stash.gadgetSpots, Yellow, Coffee);

    for (int i = 0; i < 2; ++i)
        site.Put(WallPoster(1 + 4 * i), Spot({room.max.x - 2 - 2.8f * float(i), 2.35f, room.min.z - 0.2f}, South));

    // A table for each heading of the spots; the long one under the plot, the others under shelves.
    std::span<const Pose> spots = stash.itemSpots;
    for (bool isFirst = true; !spots.empty(); isFirst = false) {
        // Counts how many spots in a row share the heading of the first, to within about 8 degrees
        // (a cosine of 0.99). Spots for one table must therefore stand next to each other in the
        // list: headings A, A, A, B, B give tables of three and two, while A, B, A would give
        // three tables.
        size_t count = 1;
        while (count < spots.size() &&
               Dot(spots[count].rotation * Axis::Forward, spots[0].rotation * Axis::Forward) > 0.99f)
            ++count;
        const std::span<const Pose> table = spots.first(count);
        PutTableUnder(site, table, Paper, Coffee);
        if (!isFirst) {
            // The distance between the end spots, measured along the table, plus the same 1.1 m
            // that PutTableUnder adds to its width. The spots may run either way, hence the
            // absolute value.
            const Vec3 ends = table.back().position - table.front().position;
            const float length = std::abs(Dot(ends, table.front().rotation * Axis::Right)) + 1.1f;
            site.Put(LuggageShelf(length),
                     Offset({Flat(table.front().position + table.back().position) / 2.f, table.front().rotation},
                            {0, 0, -0.3f}));
        }
        spots = spots.subspan(count);
    }
    // Behind the screen, where less than 3.5 m is left beyond its ends, the crates stand square and tight in the
    // corners so as not to block the way round it.
    const bool isTight = screenFrom.z - room.min.z < 3.5f;
    // The solid of the crates reaches 0.56 m from their middle when square to the walls, but up to
    // 0.79 m when turned by 45 degrees. An inset of 0.7 m therefore goes only with the right
    // angles 180 and 270, and the slanting poses need the wider 1.1 m.
    const float inset = isTight ? 0.7f : 1.1f;
    site.Put(Crates(), {Spot(room.min.x + 1.2f, room.max.z - 0.9f, 130), Spot(room.min.x + 1.2f, room.min.z + 0.9f, 50),
                        Spot(room.max.x - inset, room.max.z - inset, isTight ? 180 : 235),
                        Spot(room.max.x - inset, room.min.z + inset, isTight ? 270 : 300)});
}

void PutBreakRoom(Site& site, const TerminalPlan::BreakRoom& plan, const Theme& theme) {
    const Bounds& room = plan.room;
    std::array<WallLine, 4> sides = SidesOf(room);
    // The door has to lie on the second side that SidesOf returns. The first side gets no wall
    // here, as only the last three are built below.
    sides[1].holes = {plan.door};
    Piece walls;
    for (const WallLine& side : std::span(sides).last(3)) AddWall(walls, side, room.max.y, theme.wall, Navy);
    AddFrame(walls, plan.door, Steel, 0.18f, 0.42f);
    walls.Inlay(OnPlan(room.min), OnPlan(room.max), Lerp(Sky, Steel, 0.3f), 3)
        .Tiled(Surfaces::Carpet(), 1)
        .Glowing(0.4f);
    walls.Block({room.min.x + 0.15f, 1.14f, room.min.z}, {room.max.x - 0.15f, 3.1f, room.min.z + 0.2f}, Slate);
    Words(walls, "ALWAYS WATCHING", 0.26f, Navy).At(room.Center().x, 3.42f, room.min.z + 0.17f);
    site.Put(walls);
    site.Put(Lid(room, Paper, Navy));
    site.Put(Signboard("OFFICERS ONLY", {3.4f, 0.6f}, Navy, Yellow),
             Spot({room.min.x + 2.6f, 3.1f, room.max.z + 0.2f}, North));
    site.Put(Bench(), Spot(room.min.x + 2.4f, room.max.z + 0.6f, North));
    site.Put(WallPoster(4), Spot({room.max.x + 0.2f, 2.4f, room.Center().z}, East));

    PutTableUnder(site, plan.switches, Silver, Navy);
    // A copy, since the plan is const. Weapons and gadgets share one bench, and as the weapons
    // come first, their first spot sets its heading.
    std::vector<Pose> bench = plan.weaponSpots;
    Append(bench, plan.gadgetSpots);
    PutTableUnder(site, bench, Silver, Navy);
    site.Put(Signboard("ARMOURY", {2.2f, 0.5f}), Spot({room.min.x + 0.2f, 2.2f, room.Center().z + 0.9f}, East));
    site.Put(WallPoster(0, 1.4f), Spot({room.max.x - 0.2f, 2.3f, room.Center().z - 0.6f}, West));
    site.Put(Kitchenette(), Spot(room.max.x - 0.55f, room.Center().z, West));
    site.Put(Lockers(3, Blue), Spot(room.min.x + 2.6f, room.max.z - 0.45f, South));
}

void PutCell(Site& site, const TerminalPlan::Cell& cell) {
    const Bounds& room = cell.room;
    // The same 0.3 m shift as in the stash, with a slight one in z besides. The floor and the lid
    // still use the full bounds.
    const std::array<WallLine, 4> sides = SidesOf({room.min + Vec3(0.3f, 0, 0.06f), room.max});
    Piece walls;
    // Sides 0 and 2 are plain wall and 1 and 3 are bars, in the order of SidesOf.
    for (const int side : {0, 2}) AddWall(walls, sides[side], room.max.y, Silver, Steel);
    for (const int side : {1, 3}) AddBars(walls, sides[side], room.max.y);
    walls.Inlay(OnPlan(room.min), OnPlan(room.max), Steel, 3).Tiled(Surfaces::FloorTiles(), 1.5f);
    site.Put(walls);
    site.Put(Lid(room, Steel, Charcoal));
    site.Put(Signboard("AIRPORT JAIL", {3.8f, 0.66f}, Red, Paper),
             Spot({room.Center().x, 3.52f, room.max.z + 0.2f}, North));
    // The tally marks belong to the bunk, 0.44 m behind its origin, so they land 0.18 m in front
    // of the line at room.min.x + 0.3. Moving the bunk away from there leaves them hanging in the
    // air.
    site.Put(Bunk(), Spot(room.min.x + 0.92f, room.Center().z + 0.6f, East));
    site.Put(Lavatory(), Spot(room.max.x - 0.9f, room.min.z + 0.7f, North));
}

void PutCasino(Site& site, const TerminalPlan::Attractions& attractions) {
    const Bounds& corner = attractions.casino;
    const Vec3 center = Flat(corner.Center());
    // Taking 0.6 m off both dimensions leaves a bare margin of 0.3 m all round.
    site.Put(Rug(OnPlan(corner.Size()) - 0.6f, Plum, Gold), Pose{center});
    site.Put(CasinoArch(), Spot(corner.min.x + 0.6f, center.z, West));
    site.Put(Sofa(Purple), Row(Spot(corner.max.x - 1.2f, center.z, West), 3, 3.9f));
    // The spacing keeps each palm 1.3 m from its end of the corner: with a depth of 12 m they
    // stand 9.4 m apart.
    site.Put(PottedPalm(Gold), Row(Spot(corner.min.x + 1.2f, center.z, West), 2, corner.Size().z - 2.6f));
}

Piece WashroomDoors() {
    Piece doors;
    for (const float x : {-1.5f, 1.5f}) {
        AddFrame(doors, {Spot(x, 0, North), {1.5f, 2.6f}}, Paper, 0.14f, 0.16f);
        doors.Box({1.5f, 2.6f, 0.1f}, x < 0 ? Blue : Coral).On(x, 0, 0);
        doors.Box({0.07f, 0.4f, 0.08f}, Silver).At(x - 0.55f, 1.2f, 0.08f).Glossy();
        doors.Disc(0.11f, Paper).At(x, 2.1f, 0.06f).Rotated(0, 180, 0);
        // The two figures share one outline and differ in the hem: 0.11 m makes trousers and 0.24
        // m a skirt. Its points already hold their heights above the floor, so the shape is placed
        // at y = 0.
        const float hem = x < 0 ? 0.11f : 0.24f;
        doors
            .Extrude({{-0.13f, 1.95f},
                      {-hem, 1.55f},
                      {-0.08f, 1.55f},
                      {-0.08f, 1.3f},
                      {0.08f, 1.3f},
                      {0.08f, 1.55f},
                      {hem, 1.55f},
                      {0.13f, 1.95f}},
                     0.01f, Paper)
            .At(x, 0, 0.06f);
    }
    doors.Add(Signboard("TOILETS", {2.6f, 0.6f})).At(0, 3.25f, 0.02f);
    return doors;
}

} // namespace Roviraz
