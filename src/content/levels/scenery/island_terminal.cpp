/*
 * Builds the island terminal and hands it to a World. RaiseIslandTerminal is the way in: its first
 * call builds a Terminal through MakeIslandTerminal, and Raise then puts that finished terminal
 * into the world under the island's own light. MakeIslandTerminal pairs the plan with a theme,
 * then adds building, mezzanine, ocean and furniture to the one Site held by the Terminal. Seating
 * and flight screens take their places from the plan, while most other furniture stands at literal
 * coordinates that have to agree with it.
 */
#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/hall.hpp"
#include "content/levels/scenery/outdoors.hpp"
#include "content/levels/scenery/rooms.hpp"
#include "content/levels/scenery/shops.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/terminal.hpp"
#include "content/levels/scenery/terminals.hpp"
#include "engine/render/render_scene.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// Positive z is north, so a piece on the south face of the wall near z = 0 sits at a small
// negative z and faces South. The literal positions do not follow the plan: if the hall changes
// size, move them by hand. The plan must hold at least two seating entries.
void FurnishIsland(Terminal& terminal) {
    Site& site = terminal.site;
    PutCheckIn(site, Spot(-18.3f, -36.5f, East), 3, 4.5f, Coral);
    PutShop(site, Spot(18.3f, -37, West), {"COCO CAFE", Wares::Coffee, Leaf, Cream, 10});
    PutShop(site, Spot(18.3f, -26.9f, West), {"BEACH BUDDIES", Wares::Toys, Yellow, Coffee, 10});
    PutShop(site, Spot(-18.3f, 19, East), {"RUM & RUN", Wares::Bottles, Teal, Paper, 10});
    terminal.PutWayIn({0, -23}, 4.6f);
    terminal.PutSeating(terminal.plan.seating[0], Yellow);
    terminal.PutSeating(terminal.plan.seating[1], Coral);

    Piece grove;
    grove.Cylinder(2, 0.6f, Wood).On(0, 0, 0).Bevel(0.12f);
    // The sand starts at 0.55, just under the planter's 0.6 top, so no gap shows between them.
    grove.Dome(1.8f, Sand).At(0, 0.55f, 0).Scaled(1, 0.25f, 1);
    // Three palms, 120 degrees apart on a circle of radius 0.7. The turn is about the vertical
    // axis, so each keeps its height of 0.7 while the size argument grows: 4.2, 5.3, 6.4.
    for (int i = 0; i < 3; ++i)
        grove.Add(Palm(4.2f + 1.1f * float(i)))
            .At(Euler(0, 120 * float(i), 0) * Vec3(0.7f, 0.7f, 0))
            .Rotated(0, 120 * float(i), 0);
    // Two equal squares, one turned by 45 degrees, follow the round planter more closely than a
    // single square would.
    for (const float yaw : {0.f, 45.f}) grove.solids.push_back({Spot({0, 0.5f, 0}, yaw), {3.1f, 1, 3.1f}});
    site.Put(grove, Spot(0, -23, North));

    site.Put(FlightScreens(), terminal.plan.attractions.flightScreens);
    site.Put(VendorCart("SNACKS", Wares::Burgers, Orange), Spot(13.5f, -10, 230));
    site.Put(PosterStand(1, 3), Spot(-9.5f, -29, 20));
    site.Put(PosterStand(2, 5), Spot(9, 21, -20));
    site.Put(PottedPalm(Coral),
             {Spot(-4, -44.6f, 0), Spot(4, -44.6f, 140), Spot(-12.4f, -44.6f, 70), Spot(16, -44.4f, 200),
              Spot(-23.4f, -13.2f, 0), Spot(-23, 36, 0), Spot(23, 36, 90), Spot(23, 26.5f, 0), Spot(-23, 26.5f, 0)});
    site.Put(CafeTable(Yellow), {Spot(-19.5f, -9.5f, 20), Spot(-21.5f, -5, 80), Spot(-22, 31, 80)});
    site.Put(TrolleyRank(4), {Spot(21, -43.6f, West), Spot(21, -44.8f, West)});
    site.Put(FlowerBox(5, Wood), {Spot(1, -1, North), Spot(-11.5f, 25.4f, North), Spot(11.5f, 25.4f, North)});
    site.Put(Bins(), {Spot(13.4f, -0.6f, South), Spot(-11.5f, 37.2f, South)});
    site.Put(WashroomDoors(), Spot(-15.5f, -0.2f, South));
    // Beside the vent under the deck, not in front of it.
    site.Put(CashMachine(), Spot(20.8f, -0.6f, South));
    site.Put(WallPoster(4), {Spot({16.5f, 2.5f, -0.2f}, South), Spot({-19, 2.6f, -14.8f}, North)});
    // Each sign carries one text per face. Sideways arrows swap direction between the faces, since
    // left for a reader on one side is right for a reader on the other.
    terminal.HangSign({0, 5.6f, -35}, "↑  SECURITY · GATE", "EXIT · BEACH  ↑", 7.5f);
    terminal.HangSign({-12, 5.2f, -36}, "←  CHECK-IN", "CHECK-IN  →", 4.6f);
    terminal.HangSign({12, 5.2f, -36}, "SHOPS  →", "←  SHOPS", 4.2f);
    terminal.HangSign({0, 5.8f, 19}, "↑  GATE 2  ↑", "SECURITY", 5);
    // The drop is taken from a point 1.1 above the clock's own pose, 9 against 7.9. Change both
    // heights together.
    terminal.site.Put(HangingClock(terminal.DropTo({0, 9, 0})), Pose{{0, 7.9f, -6}});
    terminal.HangBanners(10.5f, 10, {-40, -17, 12, 28});
}

Terminal MakeIslandTerminal() {
    // Designated initializers must keep the order in which the theme declares its fields. A field
    // left out keeps its default.
    Terminal terminal{IslandTerminalPlan(),
                      {.name = "PALM CAY AIRFIELD",
                       .gateName = "GATE 2",
                       .destination = "New Yawn",
                       .structure = DeepTeal,
                       .accent = Coral,
                       .trusses = Brown,
                       .ceiling = Color::Hex(0xEFD3A0),
                       .floor = Color::Hex(0xF0F4F0),
                       .carpet = Teal,
                       .paths = Color::Hex(0x8FDCD8),
                       .roofRise = 5}};
    terminal.PutBuilding();
    PutMezzanine(terminal.site, terminal.plan, terminal.theme);
    PutOcean(terminal.site, terminal.plan);
    FurnishIsland(terminal);
    return terminal;
}

} // namespace

void RaiseIslandTerminal(World& world) {
    // Built on the first call and kept until the program ends, so raising the level again reuses
    // the same scenery. It is const, so nothing that belongs to one World can be stored in it
    // here.
    static const Terminal terminal = MakeIslandTerminal();
    terminal.Raise(world, {.sunDirection = {-0.62f, -0.6f, 0.5f},
                           .sunColor = {0.31f, 0.24f, 0.12f},
                           .skyLight = {0.78f, 0.78f, 0.84f},
                           .groundLight = {0.83f, 0.75f, 0.68f},
                           .zenithColor = Color::Hex(0x5E86D6),
                           .horizonColor = Color::Hex(0xFFD0A0)});
}

} // namespace Roviraz
