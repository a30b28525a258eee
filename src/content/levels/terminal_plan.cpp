/*
 * Works out where everything in the two terminals goes, as one TerminalPlan each. Small helpers
 * derive a lane, room, gate, cabin or lobby from a single coordinate or box, so that its parts
 * keep their distances when it is moved. The two Make functions fill in what can be given
 * directly, then add the parts that are computed from others: the cabin from the gate, the post
 * from the officers' spawn and the lanes, and the exclusions last of all. The public functions
 * build each plan once and hand out the same constant object from then on.
 */
#include "content/levels/terminal_plan.hpp"

#include "content/levels/placing.hpp"

namespace Roviraz {
namespace {

using Plan = TerminalPlan;

// Everything is measured from x, the middle of the gate, with the belt 3.5 m to its +x side. For x
// = -8 the belt is centred on -4.5 and covers -5.2 to -3.8, while the strip for putting bags down
// covers -6.8 to -6.2, between the queue and the belt.
Plan::Lane LaneAt(std::string name, float x, int queuePlaces) {
    const float beltX = x + 3.5f;
    Plan::Lane lane{.name = std::move(name),
                    .gate = {Spot(x, 0, North), {2.2f, 3}},
                    .screen = Spot({x - 2.55f, 2.2f, 0.3f}, North),
                    .belt = {{beltX - 0.7f, 0, -6}, {beltX + 0.7f, 0.55f, 6}},
                    .hatch = {Spot(beltX, 0, North), {1.7f, 1.55f}},
                    .placePoint = {beltX, 0.95f, -5},
                    .bagPlacement = {{x + 1.2f, 0, -6}, {x + 1.8f, 2, -4.5f}},
                    .keepClear = {{x - 2.5f, 0, 1}, {x + 2.5f, 3, 9}}};
    // Counting from 1 keeps the head of the queue 2 m short of the wall: eight places run from z =
    // -2 to z = -16. A count of zero leaves the queue empty.
    for (int place = 1; place <= queuePlaces; ++place) lane.queue.emplace_back(x, 0, -2 * place);
    return lane;
}

/// Two rows of spots along a table, one behind the other.
std::vector<Pose> TableTop(const Pose& middle, int count) {
    constexpr float Spacing = 0.75f, Depth = 0.32f;
    std::vector<Pose> spots = Row(Offset(middle, {0, 0, Depth}), count, Spacing);
    Append(spots, Row(Offset(middle, {0, 0, -Depth}), count, Spacing));
    return spots;
}

/// A room against the west wall, with tables down three sides and its doorway screened from the hall. The tables
/// and the floor have a place for every item and bag of a round with the most smugglers, so that none lands on
/// another.
constexpr float StashBagRowInset = 3.7f;

Plan::Stash StashIn(Bounds room) {
    // The screen reaches 3 m either way from the doorway's middle, well past the 2.4 m opening. In
    // a room 14 m deep that leaves a 4 m way round each end, and in one of 12 m it leaves 3 m.
    const Vec3 center = room.Center();
    constexpr float ScreenReach = 3;
    const float screenX = room.max.x - 2.1f;
    Plan::Stash stash{.room = room,
                      .doorway = {Spot(room.max.x, center.z, East), {2.4f, 3}},
                      .screen = {Vec3(screenX, 0, center.z - ScreenReach), Vec3(screenX, 0, center.z + ScreenReach)},
                      .outside = {room.max.x + 3, 0, center.z}};
    // The long table leaves the corners to the crates; the side tables leave a way round it and the screen.
    const int along = int((room.Size().z - 4.4f) / 0.75f) + 1, across = room.Size().x < 13 ? 6 : 7;
    const float acrossX = center.x - 1 + (across < 7 ? 0.4f : 0.f);
    stash.itemSpots = TableTop(Spot({room.min.x + 1.3f, TableHeight, center.z}, East), along);
    Append(stash.itemSpots, TableTop(Spot({acrossX, TableHeight, room.max.z - 1.2f}, South), across));
    Append(stash.itemSpots, TableTop(Spot({acrossX, TableHeight, room.min.z + 1.2f}, North), across));
    // Three rows of bags across the room, with lanes between them and along the side tables from the long table to a
    // clear strip inside the screen: the smugglers' spawn lies in the lane north of the middle row.
    for (const float z : {room.max.z - StashBagRowInset, center.z, room.min.z + StashBagRowInset})
        Append(stash.bagSpots, Row(Spot(center.x - 0.7f, z, z < center.z ? North : South), 6, 0.9f));
    // The gadgets lie on the +z side of the doorway and the ladder on the other, both outside the
    // room, so the opening between them stays free.
    stash.gadgetSpots = Row(Spot({room.max.x + 0.6f, TableHeight, center.z + 4.65f}, East), 7, 0.75f);
    stash.ladderSpot = Spot(room.max.x + 0.5f, center.z - 2.2f, East);
    return stash;
}

// Takes its x from the officers' spawn and a shutter from each lane, in lane order, so the lanes
// must be complete before the call. The robot and the dog cage are left unset for the caller.
Plan::OfficersPost PostAt(float x, const std::vector<Plan::Lane>& lanes) {
    Plan::OfficersPost post{.lockdownButton = Spot({x - 0.55f, PodiumHeight, 5.6f}, North),
                            .intercom = Spot({x + 0.55f, PodiumHeight, 5.6f}, North)};
    post.toolSpots = Row(Spot({x, TableHeight, 9}, North), 5, 0.85f);
    Append(post.toolSpots, Row(Spot({x, TableHeight, 12}, North), 5, 0.85f));
    for (const Plan::Lane& lane : lanes)
        post.shutters.push_back({Spot(lane.gate.pose.position.x, 0.75f, North), {2.6f, 3}});
    return post;
}

/// A room against the checkpoint wall, which carries its monitors.
Plan::BreakRoom BreakRoomIn(Bounds room, int cameraCount) {
    const float doorX = room.max.x - 2.4f, middle = room.Center().x;
    // The bench has six spots, of which the first four take weapons and the last two gadgets. The
    // split below counts from the start, so fewer than four spots would run past the end of the
    // vector.
    std::vector<Pose> bench = Row(Spot({room.min.x + 0.85f, TableHeight, room.Center().z + 0.9f}, East), 6, 0.9f);
    return {.room = room,
            .door = {Spot(doorX, room.max.z, North), {2.2f, 2.8f}},
            .outsideControl = Spot({doorX - 1.7f, 1.4f, room.max.z + 0.16f}, North),
            .insideControl = Spot({doorX - 1.7f, 1.4f, room.max.z - 0.16f}, South),
            .monitors = Row(Spot({middle, 2.1f, room.min.z + 0.3f}, North), cameraCount, 1.9f),
            .switches = Row(Spot({middle, TableHeight, room.min.z + 0.9f}, North), cameraCount, 1.9f),
            .weaponSpots = {bench.begin(), bench.begin() + 4},
            .gadgetSpots = {bench.begin() + 4, bench.end()}};
}

Plan::Cell CellIn(Bounds room) {
    const Vec3 center = room.Center();
    // The values go in by position, and the last two are both poses, so swapping them would still
    // compile. The first is inside the room, the second 0.7 m beyond its +z wall.
    return {room, Spot(center.x, center.z + 0.5f, North), Spot(center.x - 1, room.max.z + 0.7f, North)};
}

// `z` is the line of the door, and both plans pass the far end of their hall. For 50 the bridge
// runs from 50.3 to 63 but scores from 52 to 62.5, so someone just through the door is on the
// bridge without scoring yet. The queue stands on the hall side, from 46 back to 32.
Plan::Gate GateAt(float z) {
    Plan::Gate gate{.door = {Spot(0, z, North), {3.4f, 3.1f}},
                    .bridge = {{-3, 0, z + 0.3f}, {3, 3.8f, z + 13}},
                    .scoringBox = {{-3, 0, z + 2}, {3, 3.5f, z + 12.5f}},
                    .exitTarget = {{0, 0, z + 10}, 2},
                    .outside = {0, 0, z - 3},
                    .statusSign = Spot({0, 3.75f, z - 0.66f}, South)};
    for (int place = 0; place < 8; ++place) gate.queue.emplace_back(0, 0, z - 4 - 2 * float(place));
    return gate;
}

/// The aircraft stands across the end of the bridge, nose to the west; winners up front, losers down the aisle. The
/// finale's blasts go off round the losers at chest height, just beyond the reach at which a blast floors someone, so
/// that they fill the winners' view down the aisle.
Plan::Cabin CabinBehind(const Plan::Gate& gate) {
    // The cabin is 6.2 m deep about this line, so its near side starts 1.3 m beyond the bridge.
    // With the bridge ending at 63, the line is at 67.4 and the cabin starts at 64.3.
    const float z = gate.bridge.max.z + 4.4f;
    Plan::Cabin cabin{.room = {{-4, 0, z - 3.1f}, {24, 3.6f, z + 3.1f}},
                      .winnersPoint = Spot(-1.5f, z, East),
                      .losersPoint = Spot(12, z, West),
                      .blastArea = {{12, 0.5f, z - 1}, {23, 1.5f, z + 1}}};
    for (int i = 0; i < 4; ++i) cabin.lights.emplace_back(-1 + 7 * i, 2.8f, z);
    for (int i = 0; i < 8; ++i)
        cabin.dynamitePoints.emplace_back(10.5f + 0.5f * float(i), 1.2f, z + (i % 2 ? 0.5f : -0.5f));
    return cabin;
}

// The centre given must lie far enough off for the lobby to clear the terminal. At x = 110 it
// covers 96 to 124, while that hall ends at 35. The two team zones mirror each other about x, with
// 8 m between them for the kiosk.
Plan::Lobby LobbyAt(float x, float z) {
    Plan::Lobby lobby{.room = {{x - 14, 0, z - 11}, {x + 14, 7, z + 11}},
                      .copZone = {{x - 12.5f, 0, z + 1.5f}, {x - 4, 4, z + 9.5f}},
                      .bomberZone = {{x + 4, 0, z + 1.5f}, {x + 12.5f, 4, z + 9.5f}},
                      .kiosk = Spot(x, z + 5, South),
                      .mirror = Spot(x + 13.5f, z - 2, West),
                      .wardrobe = Spot(x - 13.3f, z - 1.5f, East),
                      .outfitShop = Spot(x - 13.3f, z - 5, East)};
    // The second row stands in the gaps of the first, so that nobody lands with another's back in their face.
    lobby.startPositions = Row(Spot(x, z - 5.5f, North), 4, 2);
    Append(lobby.startPositions, Row(Spot(x + 1, z - 7.5f, North), 4, 2));
    lobby.toySpots = Row(Spot({x + 8, TableHeight, z - 9.9f}, North), 5, 0.9f);
    lobby.propSpots = {Spot(x - 6.5f, z - 3, 20), Spot(x + 6.5f, z - 3, -35), Spot(x + 8, z - 5, 70)};
    return lobby;
}

/// On the counter of the shop whose open front stands there, between its computer and its wares.
Pose TillOf(const Pose& shopFront) {
    // The offset is in the front's own frame, so one set of numbers serves shops on either side of
    // the hall. Half a metre behind a front at x = 28.3 that faces west is x = 28.8.
    return Offset(shopFront, {0.5f, 1.08f, -0.5f});
}

Plan::CameraMount CameraAt(Vec3 position, float yaw, float range) {
    return {Spot(position, yaw), range};
}

// The first point lies straight ahead of the centre and the rest follow at equal angles, 45
// degrees apart for eight. The full turn is not repeated, so no two points coincide, and a count
// of zero gives an empty ring without dividing by it.
std::vector<Vec3> RingAround(Vec3 center, float radius, int count) {
    std::vector<Vec3> ring;
    for (int i = 0; i < count; ++i)
        ring.push_back(center + Euler(0, 360 * float(i) / float(count), 0) * Axis::Forward * radius);
    return ring;
}

/// The lanes, the post and the rooms; each plan adds its own shops and seats.
void ExcludeWorkplaces(Plan& plan) {
    // Grows a box by 1 m on every side, downwards too, so that points on the floor fall inside it
    // and not on its face.
    const auto padded = [](Bounds room) { return Bounds{room.min - 1.f, room.max + 1.f}; };
    // Reads the hall, spawn, lanes, rooms, casino, dog cage and gate queue, so it must run after
    // all of them are set. The stash needs no entry, since it lies at negative z and the zone
    // starts at 0.5.
    const float postX = plan.copSpawn.position.x;
    plan.secureZone = {{plan.hall.min.x, -1, 0.5f}, {plan.hall.max.x, 4, plan.hall.max.z}};
    for (const Plan::Lane& lane : plan.lanes)
        Append(plan.secureZoneExclusions,
               {padded(lane.keepClear), padded({lane.belt.min, lane.belt.max + Vec3(0, 2, 2)})});
    // The queue is stored head first, so its last place marks where the strip up to the gate
    // begins. The queue must not be empty here.
    Append(plan.secureZoneExclusions,
           {padded(plan.breakRoom.room), padded(plan.cell.room), padded(plan.attractions.casino),
            padded({{postX - 2.5f, 0, 1}, {postX + 2.5f, 3, 13}}), Bounds::Around(plan.post.dogCage.position, Vec3(5)),
            padded({{-2, 0, plan.gate.queue.back().z}, {2, 3, plan.hall.max.z}})});
}

Plan MakeMainTerminal() {
    // Cabin and post are missing from this list because they are computed from members that must
    // exist first. Numbers shared between members are repeated by hand: the gate's 50 is the
    // hall's far end, and the stash and the cell start at the hall's west wall.
    Plan plan{.hall = {{-35, 0, -64}, {35, 12, 50}},
              .menuCamera = {{-4.5f, 3, -52}, Euler(0, 1, 0)},
              .bomberSpawn = Spot(-27, -23.2f, West),
              .copSpawn = Spot(0.6f, 16, South),
              .entrances = {Spot(-15, -62, North), Spot(0, -62, North), Spot(15, -62, North)},
              .enterTarget = {{0, 0, -45}, 10},
              .travellerStarts = {Spot(-6, -48, North), Spot(5, -46, North), Spot(-18, -47, East), Spot(20, -49, West),
                                  Spot(-7, -27, North), Spot(8, -24, North), Spot(21, -30, West), Spot(-15, -23, East)},
              .shopTargets = {Spot(-27.5f, -49, West), Spot(-27.5f, -44, West), Spot(-27.5f, -39, West),
                              Spot(27, -49, East), Spot(27, -44.5f, East), Spot(27, -37, East), Spot(27, -28, East),
                              Spot(27, -24, East)},
              .propSpots = {Spot(-21, -58, 30), Spot(8, -59, -70), Spot(23, -41, 10), Spot(-17, -12, 80),
                            Spot(18, -17, 200), Spot(-24, 24, 0), Spot(17, 12, 45), Spot(26, 40, 120)},
              .seating = {{Spot(-15, -37, East), 1, 2},
                          {Spot(15.5f, -37, East), 1, 2},
                          {Spot(-14, 39.5f, North), 2, 3},
                          {Spot(14, 39.5f, North), 2, 3}},
              .cameras = {CameraAt({0, 4.2f, -0.6f}, South, 28), CameraAt({27.6f, 4.6f, -41.5f}, West, 40),
                          CameraAt({0, 4.2f, 0.6f}, North, 26), CameraAt({4.2f, 4.4f, 49.2f}, South, 26)},
              .lanes = {LaneAt("ScanA", -8, 8), LaneAt("ScanB", 8, 8)},
              .stash = StashIn({{-35, 0, -32}, {-21, 4.4f, -18}}),
              .breakRoom = BreakRoomIn({{-22.5f, 0, 0}, {-13, 4, 8}}, 4),
              .cell = CellIn({{-35, 0, 0}, {-28, 4, 7}}),
              .gate = GateAt(50),
              .lobby = LobbyAt(110, 38),
              .attractions = {.vendingMachines = Row(Spot(18, 0.9f, North), 3, 1.8f),
                              .casino = {{23, 0, 17}, {35, 4, 31}},
                              .casinoTables = Row(Spot(29.5f, 24, West), 3, 4.2f),
                              .segway = Spot(-19, 13, North),
                              .mezzanine = {{24, 0, -14}, {35, 5.6f, 12}},
                              .stairhead = Spot({24, 5.6f, -12.2f}, East),
                              .ladders = {{Spot(23.5f, -4, West)}, {Spot(23.5f, 8, West), true}},
                              .escalators = {{Spot(14, -9.3f, East)}, {Spot(14, -7.5f, East), false}},
                              .trashCans = {Spot(12.6f, -10.6f, West), Spot(20.9f, 0.9f, North)},
                              .lift = Spot(22.7f, 2.3f, West),
                              .vents = {{Spot(33.6f, 0, North), {1.4f, 2.6f}}},
                              .toyTable = Spot(7.5f, -41.5f, South),
                              .advertScreen = Spot(-8.5f, -42, 160)}};
    // One wide ring of eight and four knots of three make 20 places. Within a knot people stand
    // about 1.9 m apart.
    plan.meetingPoints = RingAround({0, 0, -30}, 4.8f, 8);
    Append(plan.meetingPoints, RingAround({-16, 0, -17}, 1.1f, 3));
    Append(plan.meetingPoints, RingAround({0, 0, -19}, 1.1f, 3));
    Append(plan.meetingPoints, RingAround({14, 0, -24}, 1.1f, 3));
    Append(plan.meetingPoints, RingAround({-14, 0, -27}, 1.1f, 3));
    plan.cabin = CabinBehind(plan.gate);
    // This assigns the whole post, so the robot and the dog cage must be set after it or they
    // would be wiped.
    plan.post = PostAt(plan.copSpawn.position.x, plan.lanes);
    plan.post.robot = Spot(16, 7, West);
    plan.post.dogCage = Spot(-25, 10, East);
    Plan::Attractions& attractions = plan.attractions;
    attractions.goldenMachinePlaces = {Spot(23.2f, 0.9f, North), Spot(-18, 49.3f, South), Spot(18, 49.3f, South)};
    // Five metres below the floor, under the cell.
    attractions.goldenMachineHideout = {-30, -5, 4};
    attractions.shopTills = {{"JET LAG CAFE", TillOf(Spot(28.3f, -47, West))},
                             {"PAGE TURNER", TillOf(Spot(28.3f, -36.9f, West))},
                             {"LAST-MINUTE GIFTS", TillOf(Spot(28.3f, -26.8f, West))},
                             {"DUTY FREE", TillOf(Spot(-28.3f, 20.5f, East))},
                             {"BURGER RUNWAY", TillOf(Spot(-28.3f, 31.6f, East))}};
    attractions.flightScreens = {Spot(-11.5f, -53, 20), Spot(11.5f, -45.5f, -20), Spot(-8.5f, 26, 15),
                                 Spot(8.5f, 26, -15)};
    ExcludeWorkplaces(plan);
    // Added to the common exclusions: the strip of shops along the west wall, then the two blocks
    // of airside seats.
    Append(plan.secureZoneExclusions,
           {{{-36, -1, 14}, {-27, 4, 38}}, {{-22, -1, 32}, {-6, 4, 47}}, {{6, -1, 32}, {22, 4, 47}}});
    return plan;
}

Plan MakeIslandTerminal() {
    // This hall is 50 by 84 m against the main one's 70 by 114. The stash is 12 m square, which
    // selects the shorter side tables, and the three cameras match the 3 passed to BreakRoomIn.
    Plan plan{.hall = {{-25, 0, -46}, {25, 9.5f, 38}},
              .menuCamera = {{-4, 2.9f, -37}, Euler(0, 3, 0)},
              .bomberSpawn = Spot(-19, -19.85f, West),
              .copSpawn = Spot(0.9f, 15.5f, South),
              .entrances = {Spot(-8, -44, North), Spot(0, -44, North), Spot(8, -44, North)},
              .enterTarget = {{0, 0, -35}, 7},
              .travellerStarts = {Spot(-5, -37, North), Spot(4, -36, North), Spot(-11, -32, East), Spot(12, -33, West),
                                  Spot(-6, -24, North), Spot(6, -22, North), Spot(13, -19, West), Spot(0, -18, North)},
              .shopTargets = {Spot(-17.5f, -41, West), Spot(-17.5f, -36.5f, West), Spot(-17.5f, -32, West),
                              Spot(17, -39, East), Spot(17, -35, East), Spot(17, -28, East), Spot(17, -24, East)},
              .propSpots = {Spot(-13, -42, 30), Spot(13, -42, -70), Spot(-14, -8, 80), Spot(15, 11, 45)},
              .seating = {{Spot(-11.5f, 31, North), 2, 2}, {Spot(11.5f, 31, North), 2, 2}},
              .cameras = {CameraAt({0, 4.2f, -0.6f}, South, 30), CameraAt({0, 4.2f, 0.6f}, North, 20),
                          CameraAt({4.2f, 4.4f, 37.2f}, South, 20)},
              .lanes = {LaneAt("ScanA", -7, 7), LaneAt("ScanB", 7, 7)},
              .stash = StashIn({{-25, 0, -27}, {-13, 4.4f, -15}}),
              .breakRoom = BreakRoomIn({{-19, 0, 0}, {-11, 4, 8}}, 3),
              .cell = CellIn({{-25, 0, 0}, {-19.3f, 4, 6}}),
              .gate = GateAt(38),
              .lobby = LobbyAt(100, 26),
              .attractions = {.vendingMachines = Row(Spot(15, 0.9f, North), 2, 1.8f),
                              .casino = {{17, 0, 12}, {25, 4, 24}},
                              .casinoTables = Row(Spot(21.5f, 18, West), 3, 3.8f),
                              .segway = Spot(-15, 12, North),
                              .mezzanine = {{19, 0, -7}, {25, 5.6f, 8}},
                              .stairhead = Spot({23, 5.6f, -7}, North),
                              .ladders = {{Spot(18.5f, -2, West)}, {Spot(18.5f, 5, West), true}},
                              .escalators = {{Spot(19.9f, -17, North)}},
                              .trashCans = {Spot(18.5f, -17.6f, North), Spot(15.7f, -0.9f, South)},
                              .lift = Spot(17.7f, 2.6f, West),
                              .vents = {{Spot(22.5f, 0, North), {1.4f, 2.6f}}},
                              .toyTable = Spot(14.5f, -15.5f, West),
                              .advertScreen = Spot(0, -11, South)}};
    plan.meetingPoints = RingAround({0, 0, -23}, 3.8f, 8);
    Append(plan.meetingPoints, RingAround({-8, 0, -29.5f}, 1.1f, 3));
    Append(plan.meetingPoints, RingAround({11, 0, -19}, 1.1f, 3));
    plan.cabin = CabinBehind(plan.gate);
    plan.post = PostAt(plan.copSpawn.position.x, plan.lanes);
    plan.post.robot = Spot(14.5f, 7, West);
    plan.post.dogCage = Spot(-22, 10, East);
    Plan::Attractions& attractions = plan.attractions;
    attractions.goldenMachinePlaces = {Spot(12.6f, 0.9f, North), Spot(-15.5f, 37.3f, South), Spot(15.5f, 37.3f, South)};
    attractions.goldenMachineHideout = {-22, -5, 3};
    attractions.shopTills = {{"COCO CAFE", TillOf(Spot(18.3f, -37, West))},
                             {"BEACH BUDDIES", TillOf(Spot(18.3f, -26.9f, West))},
                             {"RUM & RUN", TillOf(Spot(-18.3f, 19, East))}};
    attractions.flightScreens = {Spot(9.5f, -29, -20), Spot(-7.5f, 21, 15)};
    // The dog cage has to be in place by now, because its position is read for the exclusions.
    ExcludeWorkplaces(plan);
    Append(plan.secureZoneExclusions,
           {{{-26, -1, 13}, {-17, 4, 25}}, {{-18, -1, 26}, {-5, 4, 36}}, {{5, -1, 26}, {18, 4, 36}}});
    return plan;
}

} // namespace

// The plan is built on the first call, which is safe from several threads, and lives until the
// program ends, so callers may keep the reference.
const TerminalPlan& MainTerminalPlan() {
    static const TerminalPlan plan = MakeMainTerminal();
    return plan;
}

const TerminalPlan& IslandTerminalPlan() {
    static const TerminalPlan plan = MakeIslandTerminal();
    return plan;
}

} // namespace Roviraz
