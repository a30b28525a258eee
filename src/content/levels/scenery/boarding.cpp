/*
 * Builds the way out of the hall: the portal and its desk, the bridge beyond, and the aircraft
 * with its cabin. `PutBoarding` takes sizes and places from the plan, so the scenery follows the
 * rooms that it surrounds. The portal, desk and palms are placed in a frame that faces into the
 * hall, the bridge is modelled directly in the level's coordinates, and the cabin is modelled
 * about its own centre.
 */
#include "content/levels/scenery/boarding.hpp"

#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/outdoors.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/surfaces.hpp"
#include "content/levels/scenery/vehicles.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

constexpr Color Lamplight = Color::Hex(0xFFF6D6);

/// It stands in the hall's north wall and faces the hall.
Piece Portal(const TerminalPlan::Gate& gate, const Theme& theme) {
    Piece portal;
    // The door's width sets the inner edge of the posts, while their outer edge is fixed at 3.7,
    // so the door has to stay narrower than 7.4.
    const float half = gate.door.size.x / 2, top = gate.door.size.y;
    for (const float side : {-1.f, 1.f}) {
        // When `side` is -1 the first corner has the greater x, so the two corners are not in
        // ascending order here.
        portal.Mass({side * half, 0, -0.3f}, {side * 3.7f, top, 0.6f}, theme.accent);
        portal.Block({side * (half - 0.02f), 0, 0.45f}, {side * (half + 0.2f), top, 0.66f}, Yellow).Glowing(0.6f);
    }
    portal.Mass({-3.7f, top, -0.3f}, {3.7f, 4.5f, 0.6f}, theme.accent);
    // The dark backing takes its height from the plan's status sign, so the two stay together if
    // the sign is moved.
    portal.Box({3.2f, 0.95f, 0.08f}, Ink).At(0, gate.statusSign.position.y, 0.6f).Bevel(0.035f);
    portal.Box({8.2f, 2.7f, 1.1f}, theme.structure).On(0, 4.5f, 0.2f).Bevel(0.25f);
    portal.Box({7.6f, 1.4f, 0.1f}, Yellow).At(0, 6.2f, 0.76f).Bevel(0.04f).Glowing(0.85f);
    Words(portal, "✈ " + theme.gateName, 0.9f, Ink, 6.8f).At(0, 6.2f, 0.83f);
    Words(portal, "Flight RZ 404 to " + theme.destination, 0.34f, Paper, 7).At(0, 5, 0.77f);
    // The path is on layer 2 and its yellow edges on layer 3, so the edges show where they
    // overlap. The arrows below lie at the height of layer 3 as well.
    portal.Inlay({-1.3f, 0}, {1.3f, 19.4f}, theme.paths, 2).Glossy(0.6f);
    for (const float x : {-1.3f, 1.3f}) portal.Inlay({x - 0.07f, 0}, {x + 0.07f, 19.4f}, Yellow, 3);
    // A turn of -90 lays each arrow face up with its tip toward -z, which is back toward the door.
    for (const float z : {3.f, 9.f, 15.f}) Words(portal, "↑", 1.1f, Paper).At(0, 3 * InlayStep, z).Rotated(-90, 0, 0);
    return portal;
}

Piece GateDesk(const Theme& theme) {
    Piece desk;
    desk.Mass({-1.4f, 0, -0.45f}, {1.4f, 1.05f, 0.45f}, Paper).Bevel(0.16f).Glossy(0.5f);
    desk.Block({-1.15f, 0.2f, 0.3f}, {1.15f, 0.85f, 0.48f}, theme.structure).Bevel(0.03f);
    desk.Box({2.95f, 0.08f, 1.05f}, Wood).On(0, 1.05f, 0).Bevel(0.035f);
    Words(desk, "BOARDING", 0.22f, Paper).At(0, 0.53f, 0.49f);
    // The screen faces +z by itself, so half a turn points it at the clerk's side, away from the
    // lettering. 1.13 is the top of the counter, 1.05 + 0.08.
    desk.Add(DeskComputer()).At(0.7f, 1.13f, 0).Rotated(0, 180, 0);
    return desk;
}

Piece Bridge(const TerminalPlan::Gate& gate, const Theme& theme) {
    Piece bridge;
    bridge.castsShadow = false;
    const Bounds& inside = gate.bridge;
    // Only the maximum x is read for the half width, so the bridge's bounds must be centred on x =
    // 0, with the floor at y = 0.
    const float start = inside.min.z - 0.3f, end = inside.max.z, half = inside.max.x, top = inside.max.y;
    bridge.Mass({-half - 0.3f, -0.6f, start}, {half + 0.3f, 0, end + 1}, Steel);
    bridge.Inlay({-1.3f, start}, {1.3f, end}, theme.carpet.Scaled(1.2f), 2).Tiled(Surfaces::Carpet(), 1.3f);
    bridge.Mass({-half - 0.3f, top, start + 0.3f}, {half + 0.3f, top + 0.4f, end + 1}, Paper)
        .Bevel(0.15f)
        .Glowing(0.6f);
    for (const float x : {-half - 0.15f, half + 0.15f}) {
        const WallLine side{{x, start + 0.3f}, {x, end}};
        // The courses leave a gap from 1.2 + 0.2 = 1.4 up to 2.8, which the glazing on the next
        // line fills. The solid after it runs the full height, glass included, so `top` has to be
        // above 2.8.
        AddCourses(bridge, side, {{0, 1.2f, Paper}, {1.2f, 1.4f, theme.accent, 0.36f}, {2.8f, top, Paper}});
        AddGlazing(bridge, side, 1.4f, 2.8f, 2.1f, theme.structure);
        Obstruct(bridge, side, 0, top);
    }
    for (float z = start + 2; z < end; z += 3) bridge.Box({2, 0.06f, 0.5f}, Lamplight).At(0, top - 0.03f, z).Glowing();
    for (const float z : {end - 0.9f, end - 0.5f, end - 0.1f})
        AddFrame(bridge, {Spot(0, z, North), {2 * half - 0.2f, top - 0.1f}}, Charcoal, 0.7f, 0.25f);

    // The aircraft's door.
    bridge.Mass({-half, 0, end - 0.1f}, {half, top, end + 0.2f}, Paper);
    bridge.Box({2.3f, 3.1f, 0.1f}, theme.accent).At(0, 1.45f, end - 0.1f).Bevel(0.04f);
    bridge.Box({1.9f, 2.8f, 0.1f}, Orange).At(0, 1.4f, end - 0.12f).FadeTo(Lamplight).Glowing();
    // Turned to face back down the bridge, toward those who walk up it.
    Words(bridge, "WELCOME ABOARD", 0.22f, theme.structure).At(0, 3.3f, end - 0.12f).Rotated(0, South, 0);
    // The legs run from the apron up to the underside of the floor slab at -0.6.
    for (const float z : {start + 3, end - 2})
        bridge.Block({1.2f, ApronLevel, z - 0.3f}, {1.8f, -0.6f, z + 0.3f}, Slate).Mirrored();
    return bridge;
}

// The shell is centred on x and z but takes `top` straight from the room, so it expects the room's
// floor at y = 0.
Piece CabinShell(const Bounds& room, const Theme& theme) {
    Piece cabin;
    cabin.castsShadow = false;
    const float half = room.Size().z / 2, length = room.Size().x, top = room.max.y;
    cabin.Mass({-length / 2, -0.5f, -half}, {length / 2, 0, half}, Slate);
    cabin.Inlay({-length / 2, -0.95f}, {length / 2, 0.95f}, theme.carpet.Scaled(1.2f)).Tiled(Surfaces::Carpet(), 0.95f);
    cabin.Mass({-length / 2, top, -2.6f}, {length / 2, top + 0.2f, 2.6f}, Paper).Glowing(0.7f);
    cabin.Box({length, 0.05f, 0.5f}, Lamplight).At(0, top - 0.02f, 0).Glowing();
    for (const float side : {-1.f, 1.f}) {
        cabin.Mass({-length / 2, 0, side * half}, {length / 2, top, side * (half + 0.15f)}, Cream);
        cabin.Mass({side * length / 2, 0, -half}, {side * (length / 2 + 0.2f), top, half}, theme.accent);
        cabin.Box({length, 0.02f, 0.06f}, Yellow).On(0, 0, side * 0.98f).Glowing();
        // One long solid stands for the whole line of overhead boxes.
        cabin.Obstruct({-length / 2, 2.6f, side * 1.9f}, {length / 2, top, side * half});
        // One bay for each full 2 metres: a cabin 21 long gets 10 bays, centred, with 0.5 left
        // over at each end.
        for (const Pose& bay : Row({}, int(length / 2), 2)) {
            const float x = bay.position.x;
            cabin.Box({1.96f, 1.1f, 1.3f}, Paper).At(x, top - 0.48f, side * (half - 0.6f)).Bevel(0.3f).Glossy(0.4f);
            cabin.Box({0.3f, 0.06f, 0.05f}, Steel).At(x, top - 0.6f, side * (half - 1.26f));
            cabin.Disc(0.42f, Silver)
                .At(x, 1.65f, side * (half - 0.01f))
                .Rotated(0, side > 0 ? 0 : 180, 0)
                .Scaled(0.85f, 1.15f, 1);
            // The pane is 0.01 nearer the aisle than its silver rim, or the rim would cover it.
            // The yaw turns both toward the inside of the cabin.
            cabin.Disc(0.33f, Paper)
                .At(x, 1.65f, side * (half - 0.02f))
                .Rotated(0, side > 0 ? 0 : 180, 0)
                .Scaled(0.85f, 1.2f, 1)
                .FadeTo(Blue)
                .Glowing();
        }
        cabin.Box({0.1f, 2.6f, 1.4f}, Silver).On(side * length / 2, 0, 0).Bevel(0.04f);
    }
    cabin.Add(Signboard("★ FIRST CLASS ★", {3, 0.55f}, Gold, Ink)).At(0.1f - length / 2, 3.05f, 0).Rotated(0, East, 0);
    cabin.Add(Signboard("NO CLASS", {2.4f, 0.55f}, Charcoal, Paper))
        .At(length / 2 - 0.1f, 3.05f, 0)
        .Rotated(0, West, 0);
    return cabin;
}

Piece CabinSeats(const Color& color) {
    Piece seats;
    seats.castsShadow = false;
    for (const float x : {-0.46f, 0.46f}) {
        seats.Box({0.8f, 0.26f, 0.75f}, color).On(x, 0.25f, 0.05f).Bevel(0.1f);
        seats.Box({0.8f, 1, 0.22f}, color).At(x, 0.92f, -0.36f).Rotated(-9, 0, 0).Bevel(0.1f);
        seats.Box({0.5f, 0.26f, 0.25f}, Paper).At(x, 1.3f, -0.42f).Rotated(-9, 0, 0).Bevel(0.05f);
    }
    for (const float x : {-0.92f, 0.f, 0.92f}) seats.Box({0.1f, 0.7f, 0.65f}, Silver).On(x, 0, 0).Bevel(0.04f);
    // The solid ends just above the cushions, whose tops are at 0.25 + 0.26 = 0.51.
    seats.Obstruct({-0.95f, 0, -0.5f}, {0.95f, 0.55f, 0.42f});
    return seats;
}

void PutAircraft(Site& site, const TerminalPlan::Cabin& cabin, const Theme& theme) {
    const Vec3 center = Flat(cabin.room.Center());
    // Its wings are clipped to clear the hall's windows.
    Piece plane = Airliner(theme.accent, Yellow, true, 13);
    plane.castsShadow = false;
    site.Put(plane, Spot({center.x + 0.5f, ApronLevel + FuselageHeight, center.z}, West));
    site.Put(CabinShell(cabin.room, theme), Pose{center});
    // The rows start 6 metres in from the low end, to leave open floor there, and stop a metre
    // short of the other.
    for (float x = cabin.room.min.x + 6; x < cabin.room.max.x - 1; x += 2)
        site.Put(CabinSeats(x < center.x - 2 ? Gold : Navy), Row(Spot(x, center.z, West), 2, 4.2f));
}

} // namespace

void PutBoarding(Site& site, const TerminalPlan& plan, const Theme& theme) {
    // The half turn makes +z lead into the hall. Offsets from this pose are therefore metres out
    // from the wall in z, and their x runs opposite to that of the door's own pose.
    const Pose door = Offset(plan.gate.door.pose, {}, South);
    site.Put(Portal(plan.gate, theme), door);
    site.Put(GateDesk(theme), Offset(door, {4.6f, 0, 2.4f}));
    site.Put(PottedPalm(Paper), {Offset(door, {-4.8f, 0, 1.2f}), Offset(door, {7.4f, 0, 1.2f})});
    // No pose is given, because the bridge already stands where the plan's bounds put it.
    site.Put(Bridge(plan.gate, theme));
    PutAircraft(site, plan.cabin, theme);
}

} // namespace Roviraz
