/*
 * Furnishes the terminal by putting pieces on the shared `site`, with places taken from `plan` and
 * colours from `theme`. Things that hang ask `DropTo` how long their wires must be. `Raise` comes
 * last: it sets the scene's environment and hands the gathered site to the world.
 */
#include "content/levels/scenery/terminal.hpp"

#include "content/levels/scenery/boarding.hpp"
#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/hall.hpp"
#include "content/levels/scenery/lounge.hpp"
#include "content/levels/scenery/outdoors.hpp"
#include "content/levels/scenery/rooms.hpp"
#include "content/levels/scenery/security.hpp"
#include "content/levels/scenery/signs.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_scene.hpp"

namespace Roviraz {

using namespace Palette;

void Terminal::PutBuilding() {
    PutHall(site, plan, theme);
    PutCheckpoint(site, plan, theme);
    PutStash(site, plan.stash, theme);
    PutBreakRoom(site, plan.breakRoom, theme);
    PutCell(site, plan.cell);
    PutCasino(site, plan.attractions);
    PutBoarding(site, plan, theme);
    PutLounge(site, plan.lobby, theme);
    PutAirfield(site, plan, theme);
}

float Terminal::DropTo(Vec3 point) const {
    // The roof's height depends on x alone. Under a roof at 9, a point at 6.5 gives 2.5.
    return RoofHeight(plan, theme, point.x) - point.y;
}

void Terminal::HangSign(Vec3 place, const char* towardGate, const char* towardEntrance, float width) {
    site.Put(HangingSign(towardGate, towardEntrance, width, DropTo(place)), Spot(place, South));
}

void Terminal::HangBanners(float x, float height, std::initializer_list<float> places) {
    const Color colors[] = {Orange, theme.accent, Purple, Blue};
    const char* symbols[] = {"✈", "★", "♥"};
    int count = 0;
    for (const float z : places) {
        // One pass hangs a pair, at x and -x. The drop is measured at +x for both, so the roof
        // must be as high on the other side. Four colours against three symbols repeat a
        // combination only after twelve pairs.
        site.Put(Banner(colors[count % 4], symbols[count % 3], DropTo({x, height, z})),
                 Row(Spot({0, height, z}, North), 2, 2 * x));
        ++count;
    }
}

void Terminal::PutSeating(const TerminalPlan::Seating& seating, const Color& seats) {
    const Vec2 size{5.9f * float(seating.columns) + 1.6f, 4.3f * float(seating.rows) + 0.8f};
    site.Put(Rug(size, theme.carpet, Sand), seating.middle);
    site.Put(SeatIsland(SeatsPerRow, seats), SeatIslands(seating));
}

std::vector<Pose> SeatIslands(const TerminalPlan::Seating& seating) {
    std::vector<Pose> islands;
    // Rows are centred on the middle of the seating: two lie at -2.15 and 2.15, three at -4.3, 0
    // and 4.3. `PutSeating` sizes its rug by the same 4.3, so change both together.
    for (int row = 0; row < seating.rows; ++row)
        Append(islands, Row(Offset(seating.middle, {0, 0, 4.3f * (float(row) - float(seating.rows - 1) / 2)}),
                            seating.columns, 6.2f));
    return islands;
}

// `hub` is a point on the floor, so its y is the world's z. The inlays overlap, and each lies on a
// higher step than the one beneath, up to the star on step 4, so that no two share a plane.
void Terminal::PutWayIn(Vec2 hub, float radius) {
    Piece way;
    way.castsShadow = false;
    const Color band = Lerp(theme.paths, Paper, 0.3f);
    way.Inlay({-2.6f, plan.hall.min.z}, {2.6f, hub.y}, band).Glossy();
    way.RoundInlay(hub, radius, theme.carpet, 2).Glossy();
    way.RoundInlay(hub, radius - 0.35f, band, 3).Glossy();
    way.Extrude(StarOutline(8, radius - 0.6f, radius * 0.55f), 0.001f, Paper)
        .Rotated(90, 0, 0)
        .At(hub.x, 4 * InlayStep, hub.y)
        .Glossy();
    // Arrows stop a unit short of the circle. From a hall edge at 0 to a hub at 30 with radius 5,
    // they lie at 7, 13 and 19.
    for (float z = plan.hall.min.z + 7; z < hub.y - radius - 1; z += 6)
        Words(way, "↑", 1.5f, Paper).At(0, 2 * InlayStep, z).Rotated(-90, 180, 0);
    site.Put(way);
}

void Terminal::Raise(World& world, Environment environment) const {
    Bounds hall = plan.hall;
    // Takes the space under the raised roof into the interior; `plan` itself is unchanged, as this
    // is a copy.
    hall.max.y += theme.roofRise;
    // The cabin's box grows by 0.3 at the sides and top, but its floor stays where it is.
    environment.interiors = {
        hall, plan.lobby.room, {plan.cabin.room.min - Vec3(0.3f, 0, 0.3f), plan.cabin.room.max + 0.3f}};
    world.Service<RenderScene>().environment = environment;
    site.Raise(world);
}

} // namespace Roviraz
