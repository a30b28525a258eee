/*
 * Lays out what can be seen around a terminal. PutAirfield adds the apron, the kerb, the
 * buildings, parked aircraft and clouds from the plan's measures, and the terminal then chooses
 * its surroundings with PutCountryside or PutOcean. The hall floor is at height 0 and the ground
 * outside is measured from ApronLevel, with flat layers stacked at small fixed steps that decide
 * which one shows. Distant things are scattered by Around, which uses no random numbers, so the
 * view is the same on each build.
 */
#include "content/levels/scenery/outdoors.hpp"

#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/vehicles.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

constexpr Color Concrete = Color::Hex(0xB4BAC2);
constexpr Color Tarmac = Color::Hex(0x69727F);

/// Ground is seen from so far that its layers must lie well apart.
Shape& AddGround(Model& model, Vec2 from, Vec2 to, const Color& color, int layer) {
    // The y of these vectors is the world's z. The corners may come in any order, since the size
    // is taken as an absolute value. Layer -2 lies 0.16 below ApronLevel and layer 0 exactly on
    // it.
    const Vec2 middle = (from + to) / 2.f;
    return model.Panel(glm::abs(to - from), color)
        .Rotated(90, 0, 0)
        .At(middle.x, ApronLevel + 0.08f * float(layer), middle.y)
        .Essential();
}

/// In squares, so that the haze thickens evenly across it.
Piece Plain(const Color& color, int layer) {
    Piece plain;
    plain.castsShadow = false;
    // Seven edges make six strips each way, hence the loop bounds. The panels are 200 wide in the
    // middle and 600 at the rim.
    constexpr float Edges[] = {-1100, -500, -200, 0, 200, 500, 1100};
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 6; ++z) AddGround(plain, {Edges[x], Edges[z]}, {Edges[x + 1], Edges[z + 1]}, color, layer);
    return plain;
}

Piece Apron(const TerminalPlan& plan) {
    Piece apron;
    apron.castsShadow = false;
    // The rest of the apron hangs on these lines: the stand line follows the middle of the cabin,
    // and the runway's axis lies 105 north of the hall.
    const float north = plan.hall.max.z, stand = plan.cabin.room.Center().z, runway = north + 105;
    // Three slabs 85 wide meet edge to edge from x = -110 to 145. Concrete, runway and the strip
    // joining them share layer -2, so they may touch but must not overlap, or they would flicker.
    for (const float x : {-110.f, -25.f, 60.f})
        AddGround(apron, {x, plan.hall.min.z}, {x + 85, north + 62}, Concrete, -2);
    for (const float x : {-240.f, -80.f, 80.f}) AddGround(apron, {x, runway - 14}, {x + 160, runway + 14}, Tarmac, -2);
    AddGround(apron, {-70, north + 62}, {-52, runway - 14}, Tarmac, -2);
    // Dashes of 12 with gaps of 12. The last starts at 226 and ends at 238, just inside the
    // runway's end at 240.
    for (float x = -230; x < 230; x += 24) AddGround(apron, {x, runway - 0.6f}, {x + 12, runway + 0.6f}, Paper, 0);
    for (const float z : {stand, north + 50}) AddGround(apron, {-105, z - 0.25f}, {140, z + 0.25f}, Yellow, -1);
    AddGround(apron, {-61.25f, plan.hall.min.z + 10}, {-60.75f, runway - 14}, Yellow, -1);
    return apron;
}

/// The storey under a hall.
Piece Undercroft(const Bounds& hall, const Theme& theme) {
    Piece base;
    base.castsShadow = false;
    // The walls reach 1 below ApronLevel so that no gap opens at the ground, and stop at -0.01 to
    // stay out of the plane of the floor.
    for (const WallLine& side : SidesOf(hall))
        AddCourses(base, side, {{ApronLevel - 1, -0.7f, theme.wall, 0.3f}, {-0.7f, -0.01f, theme.accent, 0.7f}});
    return base;
}

void PutKerb(Site& site, const TerminalPlan& plan, const Theme& theme) {
    // From the hall outwards: pavement up to 5 away, road up to 15, grass up to 24. The road's
    // surface is at -0.17, which is why the vehicles stand at that height and the dashes lie 0.02
    // above it.
    const float wall = plan.hall.min.z, half = plan.hall.max.x + 45;
    Piece road;
    road.castsShadow = false;
    road.Block({-half, ApronLevel, wall - 5}, {half, -0.02f, wall - 0.2f}, Sand);
    road.Block({-half, ApronLevel, wall - 15}, {half, -0.17f, wall - 5}, Tarmac);
    road.Block({-half, ApronLevel, wall - 24}, {half, 0, wall - 15}, Green);
    for (float x = -half + 1; x < half; x += 7) road.Inlay({0, 0}, {3, 0.2f}, Paper).At(x, -0.15f, wall - 10);
    site.Put(road);
    site.Put(Car(Yellow, true), {Spot({-9, -0.17f, wall - 7}, East), Spot({-15, -0.17f, wall - 7}, East),
                                 Spot({7, -0.17f, wall - 7}, East)});
    site.Put(Car(Coral, false), Spot({-1, -0.17f, wall - 12.5f}, West));
    site.Put(Bus(theme.accent), Spot({21, -0.17f, wall - 7.2f}, East));
    Piece palm;
    palm.Add(Palm(7));
    site.Put(palm, Row(Spot(0, wall - 18, North), 7, 13));
}

Piece ControlTower(const Theme& theme) {
    Piece tower;
    // Pairs of radius and height, from the ground up. The parts that follow continue the stack:
    // glass from 31 to 35, roof from 35, mast from 37 to 43 and the lamp on its tip.
    tower.Lathe({{5, 0}, {3, 8}, {2.6f, 26}, {6, 30}, {6, 31}}, Paper);
    // The shaft is about 2.82 wide in radius at height 16 and 2.76 at 19, so this band stands out
    // by roughly 0.1.
    tower.Cone(2.95f, 2.85f, 3, theme.accent).On(0, 16, 0);
    tower.Cone(5.6f, 7, 4, Blue).On(0, 31, 0).Facets(10).FadeTo(Sky).Glossy();
    tower.Cone(7.8f, 1, 2.4f, theme.structure).On(0, 35, 0).Facets(10);
    tower.Cone(0.3f, 0.15f, 6, Paper).On(0, 37, 0);
    tower.Sphere(0.8f, Orange).At(0, 43, 0).Glowing();
    return tower;
}

Piece Hangar(const Theme& theme) {
    Piece hangar;
    hangar.Extrude(Arc({0, 0}, 19, 0, 180, 12), 30, Silver).Scaled(1, 0.75f, 1);
    // The box runs through the whole hangar and is 0.6 longer, so it shows as a door 0.3 proud of
    // each end.
    hangar.Box({22, 9, 30.6f}, theme.structure).On(0, 0, 0);
    hangar.Box({23, 1, 31}, Yellow).On(0, 9, 0);
    return hangar;
}

Piece Cloud() {
    Piece cloud;
    cloud.castsShadow = false;
    // Each vector packs an x, a z and a radius, in that order. Raising a dome by a quarter of its
    // radius brings the undersides of large and small puffs to nearly one level.
    for (const Vec3& puff : {Vec3(0, 0, 22), Vec3(-26, 4, 15), Vec3(25, -3, 17), Vec3(-42, 0, 9), Vec3(44, 2, 10)})
        cloud.Dome(puff.z, Color::Hex(0xE4EEFA), 105).At(puff.x, puff.z * 0.25f, puff.y).FadeTo(White).Glowing(0.85f);
    return cloud;
}

/// Poses round the airfield, at uneven distances between the two given.
std::vector<Pose> Around(int count, float nearest, float furthest, float lowest, float highest) {
    std::vector<Pose> poses;
    for (int i = 0; i < count; ++i) {
        // Each pose gets an equal sector plus a shift of less than half of one, so neighbours stay
        // over half a sector apart and keep their order. Adding the nearest distance as an angle
        // turns rings with different distances against each other. For Around(4, 60, 170, 150,
        // 190), pose 1 has yaw 360 * 1.205 / 4 + 60 = 168.45, height 164.8 and distance about 128.
        const float yaw = 360 * (float(i) + 0.5f * Repeat(float(i) * 0.41f, 1)) / float(count) + nearest;
        poses.push_back(Offset(Spot(0, 0, yaw), {0, Lerp(lowest, highest, Repeat(float(i) * 0.37f, 1)),
                                                 Lerp(nearest, furthest, Repeat(float(i) * 0.618f, 1))}));
    }
    return poses;
}

Piece Hill(const Color& foot, const Color& top) {
    Piece hill;
    hill.castsShadow = false;
    hill.Lathe({{130, 0}, {95, 16}, {60, 33}, {30, 42}, {0, 45}}, foot).FadeTo(top);
    return hill;
}

} // namespace

void PutAirfield(Site& site, const TerminalPlan& plan, const Theme& theme) {
    const Bounds& hall = plan.hall;
    // An airliner's origin is on the axis of its fuselage, so parked ones are raised by
    // FuselageHeight to stand on the apron.
    const float axis = ApronLevel + FuselageHeight;
    site.Put(Apron(plan));
    site.Put(Undercroft(hall, theme));
    site.Put(Undercroft(plan.lobby.room, theme));
    PutKerb(site, plan, theme);
    site.Put(ControlTower(theme), Spot({-48, ApronLevel, hall.max.z + 75}, North));
    // Each hangar is 38 wide, so a spacing of 46 leaves 8 between the two.
    site.Put(Hangar(theme), Row(Spot({-128, ApronLevel, 10}, East), 2, 46));
    site.Put(Airliner(Orange, Navy), Spot({hall.min.x - 32, axis, hall.max.z - 16}, 150));
    site.Put(Airliner(Purple, Yellow), Spot({hall.max.x + 32, axis, -22}, 200));
    site.Put(Airliner(Blue, Paper), Spot({plan.lobby.room.Center().x + 2, axis, plan.lobby.room.max.z + 42}, 235));
    site.Put(Airliner(Green, Yellow, false), Pose{{70, 52, hall.max.z + 130}, Euler(-14, West, 0)});
    site.Put(BaggageTrain(),
             {Spot({-20, ApronLevel, hall.max.z + 26}, 70), Spot({hall.min.x - 12, ApronLevel, 0}, 10)});
    site.Put(Cloud(), Around(11, 330, 480, 70, 170));
    site.Put(Cloud(), Around(4, 60, 170, 150, 190), 0.8f);
}

void PutCountryside(Site& site) {
    site.Put(Plain(Color::Hex(0x86C560), -5));
    // The hills are 45 high and sink by up to 14, so one model shows as hills of different
    // heights.
    site.Put(Hill(Green, Lime), Around(12, 380, 470, ApronLevel - 14, ApronLevel));
    Piece mountain;
    mountain.castsShadow = false;
    mountain.Cone(190, 48, 112, Color::Hex(0x6F93C4)).On(0, 0, 0).Facets(6);
    // The snow cap starts with the radius and height at which the rock ends, 48 and 112, and has
    // as many facets, so the edges run on without a step.
    mountain.Cone(48, 0, 38, White).On(0, 112, 0).Facets(6);
    site.Put(mountain, Around(10, 720, 860, -60, -8));

    Piece grove;
    // Again x, z and radius. The trunk is 3 high and the crown starts at 2, so they overlap by 1.
    for (const Vec3& tree : {Vec3(0, 0, 6), Vec3(11, 4, 4.5f), Vec3(-10, -3, 5)}) {
        grove.Ellipsoid(Vec3(1, 1.25f, 1) * tree.z, Leaf).On(tree.x, 2, tree.y).FadeTo(Green);
        grove.Box({1, 3, 1}, Brown).On(tree.x, 0, tree.y);
    }
    site.Put(grove, Around(16, 195, 260, ApronLevel, ApronLevel));
}

void PutOcean(Site& site, const TerminalPlan& plan) {
    site.Put(Plain(Color::Hex(0x2FB4CF), -14));
    Piece island;
    island.castsShadow = false;
    // Heights below ApronLevel must keep their order: sea 1.12, shallows 0.8, sand 0.45, concrete
    // 0.16. The scale acts on the disc before it is laid flat, so 1.3 stretches it east to west
    // and 0.8 shortens it north to south.
    island.Disc(215, Mint).Rotated(90, 0, 0).At(10, ApronLevel - 0.8f, 40).Scaled(1.3f, 0.8f, 1);
    island.Disc(195, Color::Hex(0xF6E2AE)).Rotated(90, 0, 0).At(10, ApronLevel - 0.45f, 40).Scaled(1.3f, 0.8f, 1);
    site.Put(island);
    site.Put(Hill(Sand, Leaf), Around(5, 480, 640, ApronLevel - 12, ApronLevel));

    Piece volcano;
    volcano.castsShadow = false;
    // Past the rim at 135 the profile turns inwards and down to 120, which forms a crater 15 deep.
    volcano.Lathe({{200, 0}, {110, 45}, {38, 135}, {28, 128}, {0, 120}}, Leaf).FadeTo(Plum).Facets(9);
    site.Put(volcano, Spot({-190, ApronLevel - 2, 560}, North));
    Piece palm;
    palm.Add(Palm(15));
    for (const float x : {plan.hall.min.x - 9, plan.hall.max.x + 9})
        site.Put(palm, Row(Spot({x, ApronLevel, -34}, East), 2, 16));
    site.Put(palm, Around(14, 150, 165, ApronLevel, ApronLevel));
}

} // namespace Roviraz
