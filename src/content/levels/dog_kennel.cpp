#include "content/levels/match_fixtures.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/meshes/palette.hpp"
#include "content/templates/item.hpp"
#include "content/templates/police_dog.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "helpers/layers.hpp"
#include "npc/dog/dog_cage_interactable.hpp"
#include "npc/dog/dog_cage_manager.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// The inside, in metres: wide enough for the dog to turn round in.
constexpr float HalfWidth = 0.95f;
constexpr float Back = -0.9f;
constexpr float Front = 0.9f;
constexpr float Height = 1.45f;
constexpr float BarSpacing = 0.16f;

/// Bars from the line between from and to up to the roof.
void AddBars(Model& model, Vec3 from, Vec3 to) {
    const int count = int(Distance(from, to) / BarSpacing);
    for (int bar = 1; bar < count; ++bar) {
        const Vec3 foot = Lerp(from, to, float(bar) / float(count));
        model.Rod(foot, {foot.x, Height, foot.z}, 0.014f, Silver).Glossy();
    }
}

void SculptKennel(Model& model) {
    model.Box({2 * HalfWidth + 0.1f, 0.02f, Front - Back + 0.1f}, Slate).On(0, 0, 0).Bevel(0.01f);
    for (const float x : {-HalfWidth, HalfWidth})
        for (const float z : {Back, Front}) model.Box({0.08f, Height, 0.08f}, Teal).On(x, 0, z).Bevel(0.02f);
    for (const float x : {-HalfWidth, HalfWidth}) {
        model.Box({0.06f, 0.06f, Front - Back}, Teal).At(x, Height, 0);
        model.Box({0.06f, 0.06f, Front - Back}, Teal).At(x, 0.1f, 0);
        AddBars(model, {x, 0, Back}, {x, 0, Front});
    }
    model.Box({2 * HalfWidth, 0.9f, 0.04f}, Navy).On(0, 0, Back);
    AddBars(model, {-HalfWidth, 0.9f, Back}, {HalfWidth, 0.9f, Back});
    // A gabled roof with its sign over the door.
    model.Box({2 * HalfWidth + 0.3f, 0.08f, Front - Back + 0.3f}, Navy).On(0, Height, 0).Bevel(0.03f);
    model.Extrude({{-HalfWidth - 0.15f, 0}, {0, 0.35f}, {HalfWidth + 0.15f, 0}}, Front - Back + 0.3f, Navy)
        .At(0, Height + 0.08f, 0)
        .Rotated(0, 0, 0);
    model.Add(Signboard("K-9 UNIT", {1.1f, 0.28f})).At(0, Height + 0.2f, Front + 0.16f);
    Words(model, "CUPCAKE", 0.09f, Yellow, 0.8f).At(0, 0.7f, Back + 0.03f);
    // A bed and a bowl.
    model.Ellipsoid({0.45f, 0.07f, 0.35f}, Coral).On(0.25f, 0.02f, -0.3f);
    model.Torus(0.33f, 0.07f, Plum).On(0.25f, 0.04f, -0.3f).Scaled(1.3f, 1, 1);
    model.Lathe({{0, 0}, {0.14f, 0}, {0.17f, 0.08f}, {0.13f, 0.08f}, {0.11f, 0.02f}, {0, 0.02f}}, Steel)
        .At(-0.6f, 0.02f, -0.45f)
        .Glossy();
    model.Ellipsoid({0.1f, 0.03f, 0.1f}, Brown).At(-0.6f, 0.07f, -0.45f);
}

/// In the door's own space its height runs along +z, so that it stands upright when pitched up by 90 degrees.
void SculptDoor(Model& model) {
    const float width = 2 * HalfWidth;
    for (const float z : {0.08f, Height - 0.04f}) model.Box({width, 0.05f, 0.06f}, Teal).At(width / 2, 0, z);
    for (const float x : {0.03f, width - 0.03f}) model.Box({0.06f, 0.05f, Height}, Teal).At(x, 0, Height / 2);
    for (float x = BarSpacing; x < width - 0.05f; x += BarSpacing)
        model.Rod({x, 0, 0.08f}, {x, 0, Height - 0.04f}, 0.014f, Silver).Glossy();
    model.Box({0.46f, 0.03f, 0.2f}, Yellow).At(width / 2, -0.03f, 0.95f).Bevel(0.02f);
    Words(model, "K-9", 0.12f, Ink).At(width / 2, -0.05f, 0.95f).Rotated(90, 0, 0);
    model.Box({0.12f, 0.08f, 0.05f}, Gold).At(width - 0.1f, 0.04f, 0.75f).Bevel(0.015f);
}

void AddWalls(SceneObject& kennel) {
    for (const float x : {-HalfWidth, HalfWidth})
        kennel.Add<BoxCollider>(Vec3(0.1f, Height, Front - Back), Vec3(x, Height / 2, 0));
    kennel.Add<BoxCollider>(Vec3(2 * HalfWidth, Height, 0.1f), Vec3(0, Height / 2, Back));
}

/// Nobody fits in a kennel this low, and what is shoved at its open door must not end up in the dog's way. The inside
/// is fenced off for people and things, though not for the dog, which has no collider, nor for an aim at it. A body
/// keeps the fence out of the navigation mesh, so that the dog can still find its way in.
void FenceOffInside(SceneObject& kennel) {
    SceneObject& inside = kennel.AddChild("Inside");
    inside.SetLayer(Layers::Fence);
    inside.Add<BoxCollider>(Vec3(2 * HalfWidth - 0.1f, Height, Front - Back - 0.05f),
                            Vec3(0, Height / 2, (Front + Back + 0.05f) / 2));
    inside.Add<Rigidbody>().SetKinematic(true);
}

/// What a leaping dog bumps its head on. Like the fence, its body keeps it out of the navigation mesh, under which the
/// inside would count as too low to stand in.
void AddRoof(SceneObject& kennel) {
    SceneObject& roof = kennel.AddChild("Roof");
    roof.Add<BoxCollider>(Vec3(2 * HalfWidth + 0.3f, 0.08f, Front - Back + 0.3f), Vec3(0, Height + 0.04f, 0));
    roof.Add<Rigidbody>().SetKinematic(true);
}

/// The door swings about its hinge on the host; the doorway behind it is cut from the mesh while it is shut.
DogCageInteractable& AddDoor(SceneObject& kennel) {
    static const MeshPtr doorMesh = Sculpt(SculptDoor);
    SceneObject& doorway = kennel.AddChild("Doorway", {0, 0, Front});
    // Deeper than the door, or it would fall between the mesh's cells.
    auto& shut = doorway.Add<NavMeshObstacle>(Vec3(2 * HalfWidth, Height, 0.6f), Vec3(0, Height / 2, 0));

    SceneObject& door = doorway.AddChild("Door", {-HalfWidth, 0, 0}, Euler(-90, 0, 0));
    door.Add<MeshRenderer>(doorMesh);
    door.Add<BoxCollider>(Vec3(2 * HalfWidth, 0.06f, Height), Vec3(HalfWidth, 0, Height / 2));
    auto& motion = door.Add<NetworkTransform>();
    motion.syncPosition = false;
    AddHoverOutline(door);
    auto& interactable = door.Add<DogCageInteractable>();
    interactable.displayName = "Kennel Door";
    interactable.tutorialHoveredInteractText = interactable.closedTutorial;
    interactable.shutObstacle = shut;
    return interactable;
}

} // namespace

void AddDogKennel(World& world, const Pose& pose) {
    static const MeshPtr kennelMesh = Sculpt(SculptKennel);
    SceneObject& kennel = world.Create("Dog kennel", pose.position, pose.rotation);
    kennel.Add<MeshRenderer>(kennelMesh);
    AddWalls(kennel);
    FenceOffInside(kennel);
    AddRoof(kennel);
    auto& cage = kennel.Add<DogCageManager>();
    cage.dogTransform = kennel.AddChild("Dog spot", {0, 0, -0.05f});
    cage.dogPrefab = &PoliceDogTemplate();
    cage.dogCageInteractable = AddDoor(kennel);
}

} // namespace Roviraz
