/*
 * Builds the main terminal and hands it to a World. RaiseMainTerminal keeps one Terminal, built on
 * first use by MakeMainTerminal, which starts from the plan and a theme and lets each helper add
 * to the same Site. The halves of the hall are furnished apart: landside at negative z, airside at
 * positive z, with the checkpoint wall near z = 0. Seating, flight screens and the mezzanine come
 * from the plan, while most other positions are literal and have to be kept in step with it by
 * hand.
 */
#include "content/levels/scenery/furniture.hpp"
#include "content/levels/scenery/hall.hpp"
#include "content/levels/scenery/outdoors.hpp"
#include "content/levels/scenery/rooms.hpp"
#include "content/levels/scenery/shops.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/scenery/surfaces.hpp"
#include "content/levels/scenery/terminal.hpp"
#include "content/levels/scenery/terminals.hpp"
#include "content/levels/scenery/vehicles.hpp"
#include "engine/render/render_scene.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// Fills the southern half, where z is negative. Shops at positive x face West and the check-in at
// negative x faces East, so both open towards the middle of the hall.
void FurnishLandside(Terminal& terminal) {
    Site& site = terminal.site;
    PutCheckIn(site, Spot(-28.3f, -46.5f, East), 4, 5, Teal);
    PutShop(site, Spot(28.3f, -47, West), {"JET LAG CAFE", Wares::Coffee, Brown, Cream, 10});
    PutShop(site, Spot(28.3f, -36.9f, West), {"PAGE TURNER", Wares::Books, Blue, Paper, 10});
    PutShop(site, Spot(28.3f, -26.8f, West), {"LAST-MINUTE GIFTS", Wares::Toys, Pink, Plum, 10});
    site.Put(CafeTable(Orange),
             {Spot(29.5f, -55, 20), Spot(32.5f, -58.5f, 70), Spot(27.5f, -60, -30), Spot(23.5f, -55.5f, 50)});
    site.Put(Rug({12.5f, 10}, Brown, Sand), Spot(28, -57.8f, North));
    site.Put(QueueBarrier(4.4f, Teal),
             {Spot(-23.6f, -51.5f, North), Spot(-23.6f, -46.5f, North), Spot(-23.6f, -41.5f, North)});
    site.Put(TrolleyRank(5), {Spot(-25, -60.6f, North), Spot(-26.2f, -60.6f, North), Spot(-27.4f, -60.6f, North)});

    // The way in and the fountain share the centre (0, -30). Move them together.
    terminal.PutWayIn({0, -30}, 7);
    site.Put(GlobeFountain(), Spot(0, -30, North));
    // The first two seating entries of the plan belong to this half and the next two to
    // FurnishAirside, so the plan must list at least four, in that order.
    terminal.PutSeating(terminal.plan.seating[0], Orange);
    terminal.PutSeating(terminal.plan.seating[1], Yellow);
    site.Put(Rug({6.4f, 9}, terminal.theme.carpet, Sand), Spot(0, -12, North));
    site.Put(SeatIsland(7, Orange), Spot(0, -12, East));
    site.Put(TreeSeat(Paper), {Spot(17, -54, 0), Spot(-18, -55.5f, 50), Spot(18.5f, -6, 20)});
    site.Put(VendorCart("COCOA", Wares::Coffee, Coral), Spot(22, -23, 240));
    site.Put(InformationDesk(), Spot(-20.5f, -9, North));
    site.Put(PosterStand(0, 2), Spot(-13.5f, -19.5f, 20));
    site.Put(PosterStand(5, 1), Spot(14, -21, -20));
    site.Put(PottedPalm(Paper),
             {Spot(-4.6f, -62.4f, 0), Spot(4.6f, -62.4f, 140), Spot(-19.6f, -62.4f, 70), Spot(19.6f, -62.4f, 200),
              Spot(-33, -62, 0), Spot(-19.8f, -31, 90), Spot(-33, -16, 0), Spot(26.6f, -20.4f, 0)});
    site.Put(PottedTree(Yellow), {Spot(-15, -42, 0), Spot(15.5f, -42, 60), Spot(-15, -32, 120), Spot(15.5f, -32, 200)});
    site.Put(FlowerBox(5, Paper), {Spot(-9.8f, -63, North), Spot(9.8f, -63, North), Spot(1, -1, North)});
    site.Put(Bench(), {Spot(-34, -12, East), Spot(-34, -8, East), Spot(-28, -17.2f, North), Spot(34, -10, West),
                       Spot(34, -6, West)});
    site.Put(Bins(), {Spot(-15, -0.6f, South), Spot(-33.8f, -34, East), Spot(33.9f, -19.5f, West)});
    // Row centres its copies on the given spot: two machines 1.3 apart stand at x = 26.35 and
    // 27.65.
    site.Put(CashMachine(), Row(Spot(27, -0.6f, South), 2, 1.3f));
    site.Put(WashroomDoors(), Spot(-29, -0.2f, South));
    // Three runs of posters, with indices 3, 4, 5, then 0, 1, 2, then 0, 2, 4. The first two hang
    // on the south face of the wall at z = 0. The third faces North from z = -17.8 and is spaced
    // wider, at x = -31.5, -28 and -24.5.
    for (int i = 0; i < 3; ++i) {
        site.Put(WallPoster(i + 3), Spot({-23.5f + 2.6f * float(i), 2.5f, -0.2f}, South));
        site.Put(WallPoster(i), Spot({15.5f + 2.8f * float(i), 2.5f, -0.2f}, South));
        site.Put(WallPoster(i * 2), Spot({-31.5f + 3.5f * float(i), 2.6f, -17.8f}, North));
    }
}

// Fills the northern half, where z is positive. Pieces against the checkpoint wall have a small
// positive z and face North, the reverse of the landside ones.
void FurnishAirside(Terminal& terminal) {
    Site& site = terminal.site;
    PutShop(site, Spot(-28.3f, 20.5f, East), {"DUTY FREE", Wares::Bottles, Purple, Paper, 11});
    PutShop(site, Spot(-28.3f, 31.6f, East), {"BURGER RUNWAY", Wares::Burgers, Orange, Coffee, 11});
    site.Put(Rug({11, 10.5f}, Brown, Sand), Spot(-28.8f, 43.5f, North));
    site.Put(CafeTable(Teal),
             {Spot(-31.5f, 41, 20), Spot(-26.5f, 41.5f, 70), Spot(-31, 46, -30), Spot(-26, 46.2f, 10)});
    terminal.PutSeating(terminal.plan.seating[2], Orange);
    terminal.PutSeating(terminal.plan.seating[3], Yellow);
    site.Put(FlightScreens(), terminal.plan.attractions.flightScreens);
    site.Put(TreeSeat(Paper), {Spot(-12.5f, 17, 0), Spot(12.5f, 17, 70)});
    site.Put(VendorCart("TEDDIES", Wares::Toys, Blue), Spot(17.5f, 26, 250));
    site.Put(PosterStand(3, 5), Spot(-19, 22, 60));
    site.Put(PosterStand(1, 0), Spot(19.5f, 16, -60));
    site.Put(FlowerBox(6, Paper), {Spot(-14, 31.6f, North), Spot(14, 31.6f, North)});
    site.Put(PottedPalm(Paper), {Spot(-22, 48.4f, 0), Spot(22, 48.4f, 100), Spot(33, 48, 30), Spot(33, 33.5f, 200),
                                 Spot(-33.3f, 13.2f, 0)});
    site.Put(PottedTree(Yellow), {Spot(-19, 31.6f, 0), Spot(19, 31.6f, 70), Spot(-9, 31.6f, 140), Spot(9, 31.6f, 210)});
    site.Put(SeatRow(5, Teal), Row(Spot(33.9f, 41, West), 2, 5));
    site.Put(Bins(), {Spot(14, 0.6f, North), Spot(-14, 49.2f, South), Spot(14, 49.2f, South)});
    site.Put(WashroomDoors(), Spot(29.5f, 0.2f, North));
    site.Put(Signboard("THANK YOU FOR YOUR PATIENCE", {7.4f, 0.7f}, Teal, Paper), Spot({18, 3.3f, 0.22f}, North));
    site.Put(WallPoster(3), Spot({22.6f, 2.5f, 0.2f}, North));
    site.Put(WallPoster(5), Spot({25.6f, 2.5f, 0.2f}, North));
    site.Put(WallPoster(2), Spot({-25.2f, 2.5f, 0.2f}, North));
}

// Hangs what belongs to the roof: signs, banners, a clock and a model airliner. Where a sign has
// sideways arrows, they are swapped between its two faces, so both point at the same side of the
// hall.
void HangDecorations(Terminal& terminal) {
    terminal.HangSign({0, 6, -50}, "↑  SECURITY · ALL GATES", "EXIT · TAXIS  ↑", 9.5f);
    terminal.HangSign({-18, 5.4f, -50}, "←  CHECK-IN", "CHECK-IN  →", 5);
    terminal.HangSign({18, 5.4f, -50}, "SHOPS  →", "←  SHOPS", 4.2f);
    terminal.HangSign({0, 6.2f, 21}, "←  FOOD    ↑ GATE 1 ↑    CASINO  →", "SECURITY", 12.5f);
    terminal.HangBanners(13, 12.4f, {-57, -35, -12, 11, 33});
    // The drop is measured from 1.1 above the clock's pose, 11.5 against 10.4. Change both heights
    // together.
    terminal.site.Put(HangingClock(terminal.DropTo({0, 11.5f, 0})), Pose{{0, 10.4f, -6}});

    Piece mobile = Airliner(Orange, Teal, false);
    // The cables are part of the airliner's piece and are written in its full-size units. The
    // scale of 0.2 below shrinks them as well, so a rise of 40 becomes about 8 in the hall.
    for (const Vec3& hook : {Vec3(0, 3, 12), Vec3(0, 3, -12)})
        mobile.Beam(hook, hook + Vec3(-8, 40, -4), 0.25f, Slate).Essential();
    terminal.site.Put(mobile, {Pose{{0, 10.4f, -30}, Euler(-8, 125, 12)}}, 0.2f);
}

/// A perch above the mezzanine, high enough for a fall to hurt. Its stairs leave room to step out of the lift beside
/// them.
void PutLookout(Terminal& terminal) {
    Site& site = terminal.site;
    const Bounds& deck = terminal.plan.attractions.mezzanine;
    // The perch takes its x range, its lower height and its north edge from the deck, but its top
    // at 10.6 and its south edge at z = 8 are fixed. The deck must therefore stay below 10.6 and
    // reach well past z = 8.
    const Bounds perch{{deck.min.x + 0.3f, deck.max.y, 8}, {deck.min.x + 5, 10.6f, deck.max.z - 0.3f}};
    Piece piece;
    piece.Mass({perch.min.x, perch.max.y - 0.3f, perch.min.z}, perch.max, terminal.theme.structure);
    // A striped board with its top flush with the perch. The perch starts 0.3 inside the deck's
    // edge and the board is 2.4 long, so it reaches 2.1 beyond the deck, over the hall.
    piece.Mass({perch.min.x - 2.4f, perch.max.y - 0.12f, 9.3f}, {perch.min.x, perch.max.y, 10.5f}, White)
        .Tiled(Surfaces::HazardStripes(), 0.8f);
    // The pillar ends where the 0.3 thick slab begins. It stands under the slab in line with the
    // board, whose z range of 9.3 to 10.5 contains it.
    piece.Mass({perch.Center().x - 0.25f, perch.min.y, 9.6f}, {perch.Center().x + 0.25f, perch.max.y - 0.3f, 10.1f},
               terminal.theme.accent);
    // Two sides stay without a railing: the south, where the stairs arrive, and the west, where
    // the board leaves.
    for (const int side : {1, 3}) AddRailing(piece, SidesOf(perch)[side], perch.max.y, Wood);
    site.Put(piece);
    // The stairs start at z = -1 and run 9 north, which brings them to the perch's edge at z = 8.
    // Their rise is the perch's height above the deck, so a new height needs no change here, but a
    // new south edge does.
    site.Put(Stairs(2.4f, 9, perch.Size().y, terminal.theme), Spot({perch.Center().x, deck.max.y, -1}, North));
    // Sofas and trees share a centre and a spacing but not a count, so they alternate: sofas at z
    // = -8, -2 and 4, trees at -11, -5, 1 and 7.
    site.Put(Sofa(Teal), Row(Spot({33.8f, deck.max.y, -2}, West), 3, 6));
    site.Put(PottedTree(Paper), Row(Spot({33.6f, deck.max.y, -2}, West), 4, 6));
    site.Put(Signboard("VIEWING DECK", {4.4f, 0.62f}), Spot({29.5f, deck.max.y - 0.35f, deck.min.z - 0.15f}, South));
}

// Names just three fields of the theme and leaves the rest at their defaults. PutLookout builds on
// the deck that PutMezzanine lays, and both read its bounds from the plan.
Terminal MakeMainTerminal() {
    Terminal terminal{MainTerminalPlan(),
                      {.name = "ROVIRAZ INTERNATIONAL", .gateName = "GATE 1", .destination = "Palm Cay"}};
    terminal.PutBuilding();
    PutMezzanine(terminal.site, terminal.plan, terminal.theme);
    PutLookout(terminal);
    PutCountryside(terminal.site);
    FurnishLandside(terminal);
    FurnishAirside(terminal);
    HangDecorations(terminal);
    return terminal;
}

} // namespace

void RaiseMainTerminal(World& world) {
    // Initialized once, on the first call, then shared by later ones. The empty braces below take
    // the default light.
    static const Terminal terminal = MakeMainTerminal();
    terminal.Raise(world, {});
}

} // namespace Roviraz
