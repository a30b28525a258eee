/*
 * Builds the security line along z = 0 and the things that belong to it on either side. Passengers
 * queue at negative z and pass the gates towards positive z, where the officers' post lies.
 * PutCheckpoint puts the wall and its heading first, then the markings, sign and barrier of each
 * lane, the board of forbidden things and the post. The wall and the lane floors are built in
 * world coordinates from the plan, so they are put without a pose.
 */
#include "content/levels/scenery/security.hpp"

#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/surfaces.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

constexpr float FasciaBottom = 4;
constexpr float FasciaTop = 5.5f;

/// Glass where the officers watch the queues, and plain wall beside the rooms.
Piece Screen(const TerminalPlan& plan, const Theme& theme) {
    // The glazed stretch has to leave out both the gate and the hatch of each lane, or its glass
    // and its solid would close them.
    std::vector<TerminalPlan::Opening> holes;
    for (const TerminalPlan::Lane& lane : plan.lanes) Append(holes, {lane.gate, lane.hatch});
    const float west = plan.hall.min.x, east = plan.hall.max.x;
    // The glass runs from the break room's east side to a metre past the last lane's belt, so the
    // lanes must be listed with the easternmost last.
    const float glassWest = plan.breakRoom.room.max.x, glassEast = plan.lanes.back().belt.max.x + 1;

    Piece wall;
    AddWall(wall, {{west, 0}, {glassWest, 0}}, FasciaBottom, theme.wall, theme.accent);
    AddWall(wall, {{glassEast, 0}, {east, 0}, plan.attractions.vents}, FasciaBottom, theme.wall, theme.accent);
    for (const TerminalPlan::Opening& vent : plan.attractions.vents) AddFrame(wall, vent, Steel, 0.14f, 0.4f);
    const WallLine glazed{{glassWest, 0}, {glassEast, 0}, holes};
    AddCourses(wall, glazed,
               {{0, 1.05f, theme.structure},
                {1.05f, 1.13f, Yellow, 0.36f},
                {1.13f, FasciaBottom, Glass.WithAlpha(0.16f), 0.04f}});
    AddGlazing(wall, glazed, 1.1f, FasciaBottom, 2.9f, Silver);
    Obstruct(wall, glazed, 0, FasciaBottom);

    // The fascia spans the whole hall, but the netting stops where the mezzanine begins.
    const WallLine whole{{west, 0}, {east, 0}}, open{{west, 0}, {plan.attractions.mezzanine.min.x, 0}};
    AddCourses(wall, whole,
               {{FasciaBottom, FasciaBottom + 0.14f, Yellow, 0.56f},
                {FasciaBottom + 0.14f, FasciaTop, theme.structure, 0.5f}});
    Obstruct(wall, whole, FasciaBottom, FasciaTop);
    // Netting from here to the roof keeps things from being thrown over.
    AddCourses(wall, open, {{7.4f, 7.46f, Silver, 0.06f}, {9.3f, 9.36f, Silver, 0.06f}});
    // The length is cut to whole metres before the division: 30.5 m gives 30 / 4 + 1 = 8 wires,
    // which span 28 m and leave 1.25 m at either end.
    for (const Pose& wire : Row(Spot((west + open.to.x) / 2, 0, North), int(open.to.x - west) / 4 + 1, 4))
        wall.Box({0.06f, 9.36f - FasciaTop, 0.06f}, Silver).On(wire.position.x, FasciaTop, 0);
    // It starts where the solid fascia ends, so there is no gap between them, and goes on up to
    // the roof, above the highest wire drawn.
    wall.Fence({west, FasciaTop, -0.15f}, {open.to.x, plan.hall.max.y + theme.roofRise, 0.15f});

    for (const TerminalPlan::Lane& lane : plan.lanes) {
        AddFrame(wall, lane.gate, theme.structure, 0.3f, 0.4f);
        AddFrame(wall, lane.hatch, Steel, 0.16f, 0.42f);
    }
    return wall;
}

Piece Heading(const Theme& theme) {
    Piece sign;
    sign.Box({11, 2.1f, 0.8f}, theme.structure).At(0, 5.9f, 0).Bevel(0.25f);
    // Being 0.9 m deep against 0.8 m, the yellow panel stands proud on both faces and leaves a
    // border of 0.25 m. The words lie just beyond it at 0.47 m, a different text for each side.
    sign.Box({10.5f, 1.6f, 0.9f}, Yellow).At(0, 5.9f, 0).Bevel(0.1f).Glowing(0.85f);
    Words(sign, "★ SECURITY ★", 0.95f, Ink, 9.6f).At(0, 5.9f, -0.47f).Rotated(0, 180, 0);
    Words(sign, "NO WAY BACK", 0.8f, Ink, 9.6f).At(0, 5.9f, 0.47f);
    return sign;
}

void PutLane(Site& site, const TerminalPlan::Lane& lane, const Theme& theme) {
    // The queue runs towards -z and its last place must be the farthest, since the carpet ends 1.2
    // m beyond it.
    const float x = lane.gate.pose.position.x, tail = lane.queue.back().z - 1.2f;
    Piece floor;
    floor.castsShadow = false;
    floor.Inlay({x - 1.1f, tail}, {x + 1.1f, 8}, theme.paths, 2).Glossy(0.6f);
    for (const float side : {-1.1f, 1.1f}) floor.Inlay({x + side - 0.07f, tail}, {x + side + 0.07f, 8}, Yellow, 3);
    floor.Inlay({x - 1.03f, -1.2f}, {x + 1.03f, -0.8f}, White, 3).Tiled(Surfaces::HazardStripes(), 0.5f);
    // Each place is marked by two discs squeezed to 0.48 of their width, which makes a pair of
    // footprints. Only the z of the place is used; x is that of the gate.
    for (const Vec3& place : lane.queue)
        for (const float foot : {-0.16f, 0.16f})
            floor.RoundInlay({x + foot, place.z}, 0.22f, Paper, 3).Scaled(0.48f, 1, 1);
    for (const float z : {3.f, 6.f}) Words(floor, "↑", 1.1f, Paper).At(x, 3 * InlayStep, z).Rotated(-90, 180, 0);
    site.Put(floor);

    // Only the last character of the name is shown, so the name must not be empty and has to end
    // in a single character that tells the lanes apart.
    const std::string title = std::string("LANE ") + lane.name.back() + "  ↓";
    site.Put(Signboard(title, {3.2f, 0.85f}), Spot({x, 4.8f, -0.3f}, South));
    // With the tail at -13.2 the barrier is 9.8 m long round z = -7.3. It thus runs from -12.2 to
    // -2.4, a metre short of the tail and clear of the gate.
    site.Put(QueueBarrier(-tail - 3.4f, Blue), Spot(x - 1.7f, (tail - 1.4f) / 2, East));
}

/// A board of what may not be taken through, on two posts.
Piece Prohibitions() {
    Piece board;
    board.Mass({-1.7f, 0.9f, -0.07f}, {1.7f, 2.7f, 0.07f}, Paper).Bevel(0.06f).Glowing(0.6f);
    board.Box({3.42f, 0.5f, 0.16f}, Navy).At(0, 2.46f, 0).Bevel(0.06f);
    Words(board, "PLEASE DO NOT BRING", 0.2f, Paper).At(0, 2.46f, 0.09f);
    board.Box({0.1f, 0.9f, 0.1f}, Steel).On(1.4f, 0, 0).Mirrored();
    // Closes the space under the board, so that nobody walks between the posts.
    board.Obstruct({-1.5f, 0, -0.07f}, {1.5f, 0.9f, 0.07f});

    Model bomb, bottle, fish;
    bomb.Cylinder(0.2f, 0.01f, Ink).Rotated(90, 0, 0);
    bomb.Beam({0, 0, 0}, {-0.2f, 0.2f, 0}, 0.07f, Ink);
    bottle.Extrude({{-0.11f, -0.27f},
                    {0.11f, -0.27f},
                    {0.11f, 0.07f},
                    {0.04f, 0.17f},
                    {0.04f, 0.28f},
                    {-0.04f, 0.28f},
                    {-0.04f, 0.17f},
                    {-0.11f, 0.07f}},
                   0.01f, Ink);
    fish.Ellipsoid({0.21f, 0.12f, 0.01f}, Ink).At(0.07f, 0, 0);
    fish.Extrude({{-0.08f, 0}, {-0.28f, 0.13f}, {-0.28f, -0.13f}}, 0.01f, Ink);
    // The signs stand at -1.08, 0 and 1.08. The bar is set farther forward than the picture, so
    // that it crosses it out.
    float x = -1.08f;
    for (const Model& thing : {bomb, bottle, fish}) {
        board.Add(thing).At(x, 1.55f, 0.08f);
        board.Torus(0.42f, 0.045f, Red).At(x, 1.55f, 0.08f).Rotated(90, 0, 0).Glowing(0.6f);
        board.Box({0.82f, 0.07f, 0.02f}, Red).At(x, 1.55f, 0.12f).Rotated(0, 0, 45).Glowing(0.6f);
        x += 1.08f;
    }
    return board;
}

Piece Podium(const Theme& theme) {
    Piece podium;
    podium.Mass({-1.2f, 0, -0.45f}, {1.2f, PodiumHeight, 0.45f}, Navy).Bevel(0.08f).Glossy(0.5f);
    // The top ends 2 mm above the body, as two faces at exactly PodiumHeight would flicker.
    podium.Block({-1.26f, PodiumHeight - 0.08f, -0.5f}, {1.26f, PodiumHeight + 0.002f, 0.5f}, Silver)
        .Bevel(0.03f)
        .Glossy();
    podium.Extrude(StarOutline(6, 0.32f, 0.19f), 0.05f, Gold).At(0, 0.54f, -0.46f).Bevel(0.015f).Glossy();
    podium.Block({-1.21f, 0.06f, -0.46f}, {1.21f, 0.14f, 0.46f}, theme.accent);
    return podium;
}

void PutPost(Site& site, const TerminalPlan& plan, const Theme& theme) {
    const TerminalPlan::OfficersPost& post = plan.post;
    const float x = plan.copSpawn.position.x;
    site.Put(Rug({6, 13.6f}, Lerp(Navy, Blue, 0.4f), Yellow), Spot(x, 11.2f, North));
    site.Put(Podium(theme), Spot(x, post.intercom.position.z, North));
    // One table at the z of the first tool spot and one at that of the last, so the spots should
    // form two rows, listed one after the other.
    site.Put(WorkTable({4.6f, 1}, Silver, Navy),
             {Spot(x, post.toolSpots.front().position.z, North), Spot(x, post.toolSpots.back().position.z, North)});

    Piece badge;
    badge.castsShadow = false;
    badge.RoundInlay({0, 0}, 1.7f, Paper, 3);
    badge.RoundInlay({0, 0}, 1.5f, Blue, 4);
    // The star lies at 4.6 steps, or 0.0276 m, just above the blue disc on layer 4.
    badge.Extrude(StarOutline(6, 1.25f, 0.72f), 0.001f, Yellow).Rotated(90, 0, 0).At(0, 4.6f * InlayStep, 0);
    site.Put(badge, plan.copSpawn);
}

} // namespace

void PutCheckpoint(Site& site, const TerminalPlan& plan, const Theme& theme) {
    site.Put(Screen(plan, theme));
    site.Put(Heading(theme));
    for (const TerminalPlan::Lane& lane : plan.lanes) PutLane(site, lane, theme);
    // Well clear of the first lane's rope, so that whoever comes up beside it can walk on to the gate.
    site.Put(Prohibitions(),
             Spot(plan.lanes.front().queue.back().x - 5.5f, plan.lanes.front().queue.back().z + 5, 160));
    PutPost(site, plan, theme);
}

} // namespace Roviraz
