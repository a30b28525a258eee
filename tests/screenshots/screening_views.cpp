/*
 * Stages and photographs scenes around bags, contraband, the stash, the checkpoint and the
 * developer window. Each constant hands Screenshot a function that gets a Studio, builds its own
 * Party, then spawns, places and steps before it takes pictures. In views that start a match, the
 * officer is chosen before StartMatch. Steps stand between an action and its picture because a
 * shot draws the world as it is at that moment. Views that call Look take bare pictures from a
 * free camera, while the others show a player's own screen.
 */
#include "content/levels/terminal_plan.hpp"
#include "content/templates/screening_tools.hpp"
#include "contraband/cctv/camera_disabler.hpp"
#include "engine/input/input.hpp"
#include "platform/settings.hpp"
#include "player/interaction/player_interactor.hpp"
#include "screenshots/studio.hpp"
#include "support/smuggling.hpp"

namespace Roviraz {
namespace {

const Screenshot goods("contraband-goods", [](Studio& studio) {
    Party party({.guests = 0, .signIn = true});
    MakeOfficer(party, party.Host());
    World& world = party.Host().GetWorld();
    studio.Attach(world);
    // Only addresses are kept here, so the templates have to outlive this list.
    std::vector<const Template*> small{&BagBombTemplate(), &WandTemplate(), &BeeperTemplate(),
                                       world.catalog.FindTemplate("Dropping")};
    for (const Template& item : ContrabandTemplates()) small.push_back(&item);
    const auto lay = [](const Template* source, Vec3 place, float yaw) {
        Network::Spawn(*source, {QuietSpot + place, Euler(0, yaw, 0)});
    };
    for (int index = 0; const Template* item : small) {
        // Six items go to a row, 0.62 apart and centred on QuietSpot, with 0.75 between rows. Item
        // 7 falls in column 1 of row 1, at x -0.93 and z 0.75.
        lay(item, {0.62f * float(index % 6) - 1.55f, 0, 0.75f * float(index / 6)}, 160);
        ++index;
    }
    // The list holds functions, so each bag's template is fetched by calling one. The bags stand
    // at x -1.7, -0.6, 0.5 and 1.6, just behind the fourth row of small items, which lies at z
    // 2.25.
    for (float x = -1.7f; auto* bag : {SuitcaseTemplate, BackpackTemplate, HandbagTemplate, DuffleTemplate}) {
        lay(&bag(), {x, 0, 2.6f}, bag == BackpackTemplate ? 20 : 70);
        x += 1.1f;
    }
    party.StepFrames(2);
    studio.Look(world, QuietSpot + Vec3(0, 2, -2), QuietSpot + Vec3(0, 0.1f, 1), 42);
    studio.ShootBare(world);
});

// One session carries through all the pictures, so each stage starts from what the one before left
// behind. The host is the smuggler here and the guest the officer.
const Screenshot hands("contraband-hands", [](Studio& studio) {
    Party party({.guests = 1, .signIn = true});
    Peer &smuggler = party.Host(), &officer = party.Guest();
    MakeOfficer(party, officer);
    StartMatch(party);
    for (Peer& peer : party.Everyone()) studio.Attach(peer.GetWorld());
    party.Step(6);
    const TerminalPlan::Stash& stash = MainTerminalPlan().stash;
    LookAt(party, smuggler, stash.itemSpots[5].position);
    studio.Shoot(smuggler.GetWorld(), "stash");

    BagInteractable& bag = SpawnBag(party, SuitcaseTemplate(), QuietSpot);
    HideInBag(party, smuggler, ContrabandTemplate("Undeclared Cash"), bag);
    GiveItem(party, smuggler, ContrabandTemplate("Live Lobster"));
    party.Step(0.6);
    studio.Shoot(smuggler.GetWorld(), "packing");

    PlaceAt(party, smuggler, QuietSpot + Vec3(1, 0, 1.5f));
    GiveItem(party, officer, WandTemplate());
    Approach(party, officer, bag.centerOfBagTransform->Position(), 2.3f);
    HoldFor(party, officer, Actions::Attack, 0.9);
    studio.Shoot(officer.GetWorld(), "scan");

    GiveItem(party, smuggler, SuitcaseTemplate());
    LookAt(party, smuggler, ChestOf(smuggler, officer));
    // Block stays down through the step and the picture. It has to be released before the duffle's
    // turn, or that picture would be taken with it still held.
    smuggler.Press(Actions::Block);
    party.Step(0.6);
    studio.Shoot(smuggler.GetWorld(), "block");
    smuggler.Release(Actions::Block);
    GiveItem(party, smuggler, DuffleTemplate());
    party.Step(0.6);
    studio.Shoot(smuggler.GetWorld(), "duffle");
    HoldFor(party, smuggler, Actions::TertiaryInteract, 1.7);
    party.Step(1.5);
    studio.Shoot(smuggler.GetWorld(), "inside");
});

const Screenshot carrying("contraband-carrying", [](Studio& studio) {
    Party party({.guests = 5, .signIn = true});
    const std::array bags{SuitcaseTemplate, BackpackTemplate, HandbagTemplate, DuffleTemplate, SuitcaseTemplate};
    MakeOfficer(party, party.Host());
    for (int index = 0; index < 5; ++index) {
        // The row is centred on index 2: with 1.9 between neighbours, guest 0 stands at -3.8 and
        // guest 4 at 3.8.
        const Vec3 place = QuietSpot + Axis::Right * 1.9f * float(index - 2);
        PlaceAt(party, party.Guest(index), place);
        // Guest 1 aims 9 to the side instead of 2, and so is seen more from the side by the camera
        // at z -6.
        LookAt(party, party.Guest(index), place + Vec3(index == 1 ? 9 : 2, 1.6f, -6));
        GiveItem(party, party.Guest(index), bags[index]());
    }
    party.Guest(4).Press(Actions::Block);
    party.Step(1);
    studio.Attach(party.Host().GetWorld());
    studio.Look(party.Host().GetWorld(), QuietSpot + Vec3(0, 1.7f, -6), QuietSpot + Axis::Up, 52);
    studio.ShootBare(party.Host().GetWorld());
});

/// The stash as a match starts, from its doorway's corner and from behind its screen, with the fewest and the most
/// smugglers.
const Screenshot stash("contraband-stash", [](Studio& studio) {
    for (const auto& [scene, plan, level] :
         {std::tuple("Level 1", &MainTerminalPlan(), "main"), std::tuple("Level 2", &IslandTerminalPlan(), "island")})
        for (const int smugglers : {1, 5}) {
            // The number of guests is given when a Party is built, so each count gets a session of
            // its own. Two levels, two counts and four views make 16 pictures, with suffixes such
            // as main-5-tables.
            Party party({.guests = smugglers, .scene = scene, .signIn = true});
            MakeOfficer(party, party.Host());
            StartMatch(party);
            for (int index = 0; index < smugglers; ++index) PlaceAt(party, party.Guest(index), QuietSpot);
            party.Step(3);
            World& world = party.Host().GetWorld();
            studio.Attach(world);
            const Bounds& room = plan->stash.room;
            const Vec3 center = room.Center();
            const auto shoot = [&](const char* view, Vec3 from, Vec3 at) {
                studio.Look(world, from, at, 70);
                studio.ShootBare(world, fmt::format("{}-{}-{}", level, smugglers, view));
            };
            // Camera points are measured from the room's bounds and the screen's end, so the same
            // four views serve both levels.
            shoot("tables", {room.max.x - 2.6f, 2.6f, room.max.z - 0.6f}, {room.min.x + 1.5f, 0.6f, center.z - 1.5f});
            shoot("bags", {room.max.x - 2.5f, 2.2f, room.min.z + 0.6f}, {center.x - 1, 0.2f, center.z + 1});
            shoot("way-out", {room.min.x + 1.6f, 1.7f, center.z + 1}, {room.max.x, 2.2f, center.z});
            const Vec3 end = plan->stash.screen[0];
            shoot("corridor", {end.x + 0.4f, 1.7f, end.z - 0.7f}, {room.max.x, 3, center.z});
        }
});

const Screenshot checkpoint("screening", [](Studio& studio) {
    Party party({.guests = 2, .signIn = true});
    const TerminalPlan& plan = MainTerminalPlan();
    const TerminalPlan::Lane& lane = plan.lanes.front();
    World& world = party.Host().GetWorld();
    studio.Attach(world);
    MakeOfficer(party, party.Host());
    StartMatch(party);
    const auto shoot = [&](const char* name, Vec3 from, Vec3 at) {
        studio.Look(party.Host().GetWorld(), from, at);
        studio.ShootBare(world, name);
    };

    for (auto* bag : {HandbagTemplate, DuffleTemplate, BackpackTemplate, SuitcaseTemplate}) {
        // Every bag enters at the same point, so without time between them all four would start
        // inside one another.
        SpawnItem(party, bag(), lane.placePoint);
        party.Step(1.2);
    }
    PlaceAt(party, party.Guest(0), lane.gate.pose.position);
    shoot("lane", lane.gate.pose.position + Vec3(0.8f, 2.6f, -10), lane.hatch.pose.position + Vec3(-1.3f, 1, -1));
    shoot("airside", lane.gate.pose.position + Vec3(3, 2.3f, 9.5f), lane.gate.pose.position + Vec3(2, 1.8f, 0));
    shoot("robot", plan.post.robot.position + Vec3(-3.2f, 1.8f, 1.3f), plan.post.robot.position + Axis::Up * 1.1f);
    shoot("camera", plan.cameras[2].pose.position + Vec3(1.5f, -1.2f, 3), plan.cameras[2].pose.position);
    // The crate is looked up by its object name, so renaming it in the level breaks this view.
    const Vec3 crate = world.FindByName("Lost property")->Position();
    shoot("crate", crate + Vec3(-3.2f, 2, -1.2f), crate + Axis::Up * 0.5f);

    PlaceAt(party, party.Guest(0), {3, 0, -14});
    PlaceAt(party, party.Guest(1), {-5, 0, 14});
    // The camera goes off before the 1.5 seconds pass, so the monitors have that time to show it.
    party.Host().FindAll<CameraDisabler>().back()->isCamOn = false;
    party.Step(1.5);
    const Vec3 wall = (plan.breakRoom.monitors.front().position + plan.breakRoom.monitors.back().position) / 2.f;
    shoot("monitors", wall + Vec3(0, 0, 4.6f), wall + Axis::Down * 0.4f);
});

const Screenshot developerWindow("developer-window", [](Studio& studio) {
    Party party(
        {.guests = 0, .prepare = [](World& world, int) { world.Service<Settings>().editor = true; }, .signIn = true});
    studio.Attach(party.Host().GetWorld());
    party.Host().Service<Input>().FeedKey(Key::Slash, true);
    party.StepFrames(4);
    studio.Shoot(party.Host().GetWorld());
});

} // namespace
} // namespace Roviraz
