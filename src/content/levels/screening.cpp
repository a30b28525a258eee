#include "content/levels/screening.hpp"

#include "content/levels/placing.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/templates/bags.hpp"
#include "content/templates/contraband_items.hpp"
#include "content/templates/dynamite.hpp"
#include "content/templates/screening_tools.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "facilities/networked_transform_randomizer.hpp"
#include "player/interaction/resettable_item_spawner.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

constexpr Vec3 CrateSize{1.1f, 0.7f, 0.8f};
/// The goal stops growing at five smugglers.
constexpr int MostPerSmuggler = 5;

SpawnableItem OneForEachSmuggler(const Template& item) {
    return {.itemPrefab = &item, .totalMaxSpawnCount = MostPerSmuggler, .spawnSmugglerCountOfItems = true};
}

/// About twice the goal in stars, so that losing a bag or two does not lose the match.
void AddStash(World& world, const TerminalPlan::Stash& stash) {
    ResettableItemSpawner& goods = AddSpawner(world, "Contraband", stash.itemSpots);
    for (const Template& item : ContrabandTemplates()) goods.spawnableItems.push_back({&item, {1, 1}});
    goods.spawnableItems.push_back({&DynamiteTemplate(), {1, 2}});
    goods.spawnableItems.push_back({&BagBombTemplate(), {1, 1}});
    for (const char* name :
         {"Undeclared Cash", "Stolen Painting", "Gold Bar", "Durian", "Dinosaur Egg", "Crown Jewels"})
        goods.spawnableItems.push_back(OneForEachSmuggler(ContrabandTemplate(name)));

    AddSpawner(world, "Bags", stash.bagSpots).spawnableItems = {
        {&SuitcaseTemplate(), {2, 2}}, {&BackpackTemplate(), {1, 1}},          {&HandbagTemplate(), {2, 2}},
        {&DuffleTemplate(), {2, 2}},   OneForEachSmuggler(SuitcaseTemplate()), OneForEachSmuggler(BackpackTemplate())};
}

/// Travellers keep out of the stash, or they would stroll in and carry its bags away. Only their paths are barred:
/// people walk through.
void KeepTravellersOut(World& world, const TerminalPlan::Stash& stash) {
    const Vec2 opening = stash.doorway.size;
    world.Create("Staff only", stash.doorway.pose.position, stash.doorway.pose.rotation)
        .Add<NavMeshObstacle>(Vec3(opening.x + 0.6f, opening.y, 0.6f), Axis::Up * opening.y / 2.f);
}

void SculptLostProperty(Model& crate) {
    crate.Box(CrateSize, Wood).On(0, 0, 0).Bevel(0.02f);
    for (const float y : {0.05f, CrateSize.y - 0.05f})
        crate.Box({CrateSize.x + 0.04f, 0.1f, CrateSize.z + 0.04f}, Brown).At(0, y, 0).Bevel(0.015f);
    for (const float side : {1.f, -1.f})
        Words(crate, "LOST &\nFOUND", 0.15f, Coffee)
            .At(0, 0.35f, side * (CrateSize.z / 2 + 0.005f))
            .Rotated(0, 90 - 90 * side, 0);
}

/// A crate that turns up somewhere else on the landside for each match, with a prize on it for whoever dares.
void AddLostProperty(World& world, const TerminalPlan& plan) {
    static const MeshPtr mesh = Sculpt(SculptLostProperty);
    const Pose lid{Axis::Up * CrateSize.y};
    ResettableItemSpawner& prize = AddSpawner(world, "Lost property", {&lid, 1});
    prize.spawnableItems = {{&ContrabandTemplate("Plutonium"), {1, 1}}};

    SceneObject& crate = prize.Object();
    crate.Add<MeshRenderer>(mesh);
    crate.Add<BoxCollider>(CrateSize, lid.position / 2.f);
    crate.Add<NavMeshObstacle>(CrateSize, lid.position / 2.f);
    auto& mover = crate.Add<NetworkedTransformRandomizer>();
    mover.targetTransform = crate;
    for (const Pose& spot : plan.propSpots) {
        // Beside the spot, which has a prop of its own.
        const Vec3 beside = spot.position + Axis::Forward * 2.2f;
        if (beside.z < 0) mover.randomizedTransforms.push_back({1, world.Create("Crate place", beside, spot.rotation)});
    }
    crate.SetPose(mover.randomizedTransforms.front().transform->WorldPose());
}

void AddTools(World& world, const TerminalPlan::OfficersPost& post) {
    AddSpawner(world, "Screening tools", std::span(post.toolSpots).first(post.toolSpots.size() / 2)).spawnableItems = {
        {&BeeperTemplate(), {2, 2}},
        {&WandTemplate(), {1, 1}},
        {.itemPrefab = &WandTemplate(), .spawnAgentCountOfItems = true}};
}

} // namespace

void AddScreening(World& world, const TerminalPlan& plan) {
    AddStash(world, plan.stash);
    KeepTravellersOut(world, plan.stash);
    AddLostProperty(world, plan);
    AddTools(world, plan.post);
    AddScreeningLanes(world, plan);
    AddRobot(world, plan.post.robot);
    AddCctv(world, plan);
}

} // namespace Roviraz
