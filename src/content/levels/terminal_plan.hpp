#pragma once

#include "engine/core/math.hpp"

#include <array>
#include <string>
#include <vector>

namespace Roviraz {

/// The named places of a terminal, in world space. The building is raised round them and every fixture is set down
/// from them, so the same code furnishes each level.
///
/// The floor is y = 0, the checkpoint wall stands at z = 0, and screening runs toward +z. A pose rests on the floor or
/// table (or lies on the wall) that carries it, and its +z points at whoever uses the thing that stands there.
struct TerminalPlan {
    /// A hole in a wall: the middle of its sill, with +z through the wall, and its width and height.
    struct Opening {
        Pose pose;
        Vec2 size;
    };

    struct Circle {
        Vec3 center;
        float radius = 0;
    };

    /// A camera's mount, looking along its +z, and how far it should see.
    struct CameraMount {
        Pose pose;
        float range = 0;
    };

    struct Lane {
        /// The name of its queue.
        std::string name;
        /// The hole for the walk-through gate, and a place on the wall's airside face for its screen.
        Opening gate;
        Pose screen;
        /// Head first.
        std::vector<Vec3> queue;
        /// The belt from the floor to its running surface. It carries toward +z, through the hatch.
        Bounds belt;
        Opening hatch;
        Vec3 placePoint;
        /// Where a traveller stands to put a bag down.
        Bounds bagPlacement;
        /// No one idles here.
        Bounds keepClear;
    };

    /// The smugglers' back room.
    struct Stash {
        /// Officers are barred from all of it, and sent to `outside`.
        Bounds room;
        Opening doorway;
        /// The ends of a wall just inside the doorway that hides the room from the hall; the way in is round either.
        std::array<Vec3, 2> screen;
        Vec3 outside;
        /// On the benches, and on the floor.
        std::vector<Pose> itemSpots;
        std::vector<Pose> bagSpots;
        /// On a counter against the room's outer wall, beside the doorway: the smugglers' gadgets; and on the floor
        /// at its end, for a ladder to stand.
        std::vector<Pose> gadgetSpots;
        Pose ladderSpot;
    };

    struct OfficersPost {
        /// On the equipment tables.
        std::vector<Pose> toolSpots;
        /// On the podium's top.
        Pose lockdownButton;
        Pose intercom;
        Pose robot;
        Pose dogCage;
        /// What the lockdown shutters close: they hang just airside of each lane's gate.
        std::vector<Opening> shutters;
    };

    struct BreakRoom {
        Bounds room;
        /// Its +z points out of the room.
        Opening door;
        Pose outsideControl;
        Pose insideControl;
        /// One of each for each of `cameras`: the middle of a 1.6 by 1.2 m place on the wall, and a place on the desk.
        std::vector<Pose> monitors;
        std::vector<Pose> switches;
        /// On the armoury bench: the weapons, and then the officers' gadgets.
        std::vector<Pose> weaponSpots;
        std::vector<Pose> gadgetSpots;
    };

    struct Cell {
        Bounds room;
        Pose prisonPoint;
        Pose jailFixture;
    };

    struct Gate {
        Opening door;
        /// Head first.
        std::vector<Vec3> queue;
        /// The jet bridge behind the door, all of which is the stuck zone, and the part of it that scores.
        Bounds bridge;
        Bounds scoringBox;
        Circle exitTarget;
        /// Where someone caught behind the closing door is put.
        Vec3 outside;
        /// The middle of a 3 by 0.8 m dark panel over the door, for the boarding state.
        Pose statusSign;
    };

    /// The inside of the aircraft, where the finale plays.
    struct Cabin {
        Bounds room;
        Pose winnersPoint;
        Pose losersPoint;
        std::vector<Vec3> lights;
        std::vector<Vec3> dynamitePoints;
        /// Where smuggled goods go off.
        Bounds blastArea;
    };

    struct Lobby {
        Bounds room;
        std::vector<Pose> startPositions;
        Bounds copZone;
        Bounds bomberZone;
        Pose kiosk;
        /// These three stand on the floor against a wall.
        Pose mirror;
        Pose wardrobe;
        Pose outfitShop;
        /// On a table, and on the floor.
        std::vector<Pose> toySpots;
        std::vector<Pose> propSpots;
    };

    /// A fixed ladder up the side of the deck: its foot on the floor, with +z pointing away from the deck.
    struct Ladder {
        Pose foot;
        bool officersOnly = false;
    };

    /// An escalator up to the deck: its foot on the floor, with +z running up toward the deck.
    struct Escalator {
        /// Wide enough for an officer, who is a size larger than everybody else.
        static constexpr float Width = 1.75f;
        /// Of the run to the rise: they climb at 30 degrees.
        static constexpr float Slope = 1.7320508f;
        /// The flat plate at the head that meets the deck's edge.
        static constexpr float Landing = 0.3f;

        Pose foot;
        bool goingUp = true;

        /// Where the head meets a deck that high.
        Vec3 Top(float rise) const { return foot.position + foot.rotation * Vec3(0, rise, rise * Slope + Landing); }
    };

    /// The till on a shop's counter, which sells that shop's gift bags.
    struct ShopTill {
        std::string shop;
        Pose till;
    };

    /// Islands of seats back to back on a carpet: the middle of the carpet, and how many islands across and deep.
    struct Seating {
        Pose middle;
        int columns = 1;
        int rows = 1;
    };

    /// Floor and wall kept free for attractions.
    struct Attractions {
        std::vector<Pose> vendingMachines;
        /// Where the golden machine may turn up, besides its hiding place.
        std::vector<Pose> goldenMachinePlaces;
        Vec3 goldenMachineHideout;
        std::vector<ShopTill> shopTills;
        /// Posts with a departures board on either side.
        std::vector<Pose> flightScreens;
        Bounds casino;
        std::vector<Pose> casinoTables;
        Pose segway;
        /// The deck from the floor up to its walking surface.
        Bounds mezzanine;
        /// Where the stairs from the floor meet the deck's edge, facing the way up.
        Pose stairhead;
        std::vector<Ladder> ladders;
        std::vector<Escalator> escalators;
        std::vector<Pose> trashCans;
        /// The middle of the lift's shaft beside the deck, with +z pointing out of its door on the floor; its other
        /// door opens onto the deck.
        Pose lift;
        /// Holes through the checkpoint wall under the deck, each behind a cover that can be kicked off.
        std::vector<Opening> vents;
        Pose toyTable;
        Pose advertScreen;
    };

    /// The whole hall, from the floor to the eaves.
    Bounds hall;
    /// Where the menu's camera looks from.
    Pose menuCamera;
    Pose bomberSpawn;
    Pose copSpawn;

    std::vector<Pose> entrances;
    Circle enterTarget;
    std::vector<Pose> travellerStarts;
    /// Where a shopper stands, facing the counter.
    std::vector<Pose> shopTargets;
    /// Where people stand about in the middle of the landside, so that a smuggler has company on the way to a queue.
    std::vector<Vec3> meetingPoints;
    Bounds secureZone;
    /// The parts of the secure zone that are no place to stroll to: lanes, rooms, shops and seats.
    std::vector<Bounds> secureZoneExclusions;
    /// Open floor for things that can be pushed about.
    std::vector<Pose> propSpots;
    /// Landside first, then airside.
    std::vector<Seating> seating;
    std::vector<CameraMount> cameras;

    std::vector<Lane> lanes;
    Stash stash;
    OfficersPost post;
    BreakRoom breakRoom;
    Cell cell;
    Gate gate;
    Cabin cabin;
    Lobby lobby;
    Attractions attractions;
};

/// The plans of "Level 1" and "Level 2".
const TerminalPlan& MainTerminalPlan();
const TerminalPlan& IslandTerminalPlan();

} // namespace Roviraz
