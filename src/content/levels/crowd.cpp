#include "content/levels/crowd.hpp"

#include "content/levels/match_fixtures.hpp"
#include "content/levels/placing.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/meshes/model.hpp"
#include "content/people/person.hpp"
#include "content/templates/bags.hpp"
#include "content/templates/traveller.hpp"
#include "contraband/screening/conveyor_interactable.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/physics/collider.hpp"
#include "helpers/layers.hpp"
#include "npc/npc_line.hpp"
#include "npc/npc_manager.hpp"
#include "npc/npc_targets.hpp"
#include "npc/secure_zone_manager.hpp"
#include "npc/shuffle_npc_repeatedly.hpp"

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

/// Shows off disguise after disguise beside the lobby's mirror.
void AddMannequin(World& world, const Pose& mirror) {
    constexpr float PlinthHeight = 0.3f;
    static const MeshPtr mesh = Sculpt([](Model& plinth) {
        plinth.Cylinder(0.62f, PlinthHeight, Palette::Paper).On(0, 0, 0).Bevel(0.04f);
        plinth.Torus(0.62f, 0.03f, Palette::Orange).At(0, PlinthHeight / 2, 0).Glowing(0.6f);
    });
    SceneObject& plinth = AddFixture(world, "Mannequin", Offset(mirror, {2.1f, 0, 0.5f}, -20), mesh);
    plinth.Add<CapsuleCollider>(0.45f, 2, Vec3(0, PlinthHeight + 1, 0));
    AddTraveller(plinth.AddChild("Stand", {0, PlinthHeight, 0})).model->Add<ShuffleNpcRepeatedly>().period = 2;
}

} // namespace

void AddCrowd(World& world, const TerminalPlan& plan) {
    AddNavigationMesh(world, plan);
    AddTargets(world, plan);
    AddLines(world, plan);
    AddMannequin(world, plan.lobby.mirror);

    auto& manager = world.Create("NpcManager").Add<NpcManager>();
    manager.periodicSpawnLocations = plan.entrances;
    manager.gameStartSpawnLocations = plan.travellerStarts;
    manager.npcPrefab = &TravellerTemplate();
    manager.bagPrefabs = TravellerBagTemplates();
}

} // namespace Roviraz
