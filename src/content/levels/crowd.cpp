#include "content/levels/crowd.hpp"

#include "content/levels/placing.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/templates/bags.hpp"
#include "content/templates/traveller.hpp"
#include "contraband/screening/conveyor_interactable.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "helpers/layers.hpp"
#include "npc/npc_line.hpp"
#include "npc/npc_manager.hpp"
#include "npc/npc_targets.hpp"
#include "npc/secure_zone_manager.hpp"

namespace Roviraz {
namespace {

/// The hall and the jet bridge, up to head height: travellers stay on the ground floor.
void AddNavigationMesh(World& world, const TerminalPlan& plan) {
    const Bounds area{{plan.hall.min.x, -0.5f, plan.hall.min.z}, {plan.hall.max.x, 2.4f, plan.gate.bridge.max.z}};
    world.Create("NavMesh").Add<NavMeshSurface>(
        NavBakeSettings{.area = area, .layers = Layers::Walls, .stepHeight = 0.1f, .steepestDegrees = 10});
}

void AddTargets(World& world, const TerminalPlan& plan) {
    world.Create("NpcEnterTarget", plan.enterTarget.center).Add<NpcEnterTarget>().radius = plan.enterTarget.radius;
    world.Create("NpcExitTarget", plan.gate.exitTarget.center).Add<NpcExitTarget>().radius =
        plan.gate.exitTarget.radius;

    auto& shops = world.Create("NpcShoppingTargets").Add<NpcShoppingTargets>();
    shops.shoppingTargets = plan.meetingPoints;
    // A quarter of the crowd is shopping at any time, so each counter serves two abreast.
    for (const Pose& counter : plan.shopTargets)
        for (const Pose& place : Row(counter, 2, 1.5f)) shops.shoppingTargets.push_back(place.position);

    auto& zone = world.Create("SecureZone").Add<SecureZoneManager>();
    zone.secureZoneCollider = plan.secureZone;
    for (Bounds box : plan.secureZoneExclusions) {
        // A stroll's target is drawn at any height of the zone, and only then put on the floor.
        box.min.y = plan.secureZone.min.y;
        box.max.y = plan.secureZone.max.y;
        zone.subtractBoxColliders.push_back(box);
    }
}

NpcLine& AddLine(World& world, const std::string& name, const std::vector<Vec3>& points) {
    auto& line = world.Create("Line " + name, points.front()).Add<NpcLine>();
    line.identifier = name;
    line.points = points;
    return line;
}

void AddLines(World& world, const TerminalPlan& plan) {
    for (const TerminalPlan::Lane& lane : plan.lanes) {
        NpcLine& line = AddLine(world, lane.name, lane.queue);
        line.conveyorInteractable =
            world.FindByName("Belt " + lane.name, Inactive::Include)->Get<ConveyorInteractable>();
        // A traveller walks to the very point that it draws, so that has to be on the floor.
        line.bagPlacementZone = Bounds{Flat(lane.bagPlacement.min), Flat(lane.bagPlacement.max)};
    }
    AddLine(world, GateLineName, plan.gate.queue).randomizeLineCapcityOnBoardingNotTimer = true;
}

} // namespace

void AddCrowd(World& world, const TerminalPlan& plan) {
    AddNavigationMesh(world, plan);
    AddTargets(world, plan);
    AddLines(world, plan);

    auto& manager = world.Create("NpcManager").Add<NpcManager>();
    manager.periodicSpawnLocations = plan.entrances;
    manager.gameStartSpawnLocations = plan.travellerStarts;
    manager.npcPrefab = &TravellerTemplate();
    manager.bagPrefabs = TravellerBagTemplates();
}

} // namespace Roviraz
