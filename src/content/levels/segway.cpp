/*
 * Builds one rideable segway in a world, with its meshes, physics, sounds and settings. AddSegway
 * creates a root object, hangs five sculpted parts on it through AddPart, and hands their
 * renderers to the SegwayInteractable on that root. The sculpting functions describe one kind of
 * part each, and ClatterTemplate holds the sound template that all segways share. Part positions
 * are relative to the root, which stands DeckHeight above the place given.
 */
#include "content/levels/match_fixtures.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/levels/ways_around.hpp"
#include "content/meshes/palette.hpp"
#include "content/sounds/facility_sounds.hpp"
#include "content/templates/item.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "facilities/segway_interactable.hpp"
#include "helpers/layers.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

/// The deck's top is the segway's origin; the wheels reach down to the floor.
constexpr float DeckHeight = 0.25f;
constexpr float WheelRadius = 0.42f;

// The template is built on the first call and lives until the program ends. AddSegway stores its
// address in the component, so it must not become a local or a temporary.
const Template& ClatterTemplate() {
    static const Template clatter("Segway clatter", [](SceneObject& root) {
        auto& source = root.Add<AudioSource>(GetFacilitySounds().clatter, 0.8f);
        source.maxDistance = 20;
    });
    return clatter;
}

/// One part of the segway, which becomes a loose piece when it is wrecked.
MeshRenderer& AddPart(SceneObject& root, std::string name, Vec3 at, float yaw, void (*sculpt)(Model&)) {
    SceneObject& part = root.AddChild(std::move(name), at, Euler(0, yaw, 0));
    auto& renderer = part.Add<MeshRenderer>(Sculpt(sculpt));
    // The collider is a box fitted to the finished mesh, so editing a sculpt also changes what the
    // part collides with.
    const Bounds bounds = renderer.GetMesh()->LocalBounds();
    part.Add<BoxCollider>(bounds.Size(), bounds.Center());
    return renderer;
}

void SculptDeck(Model& deck) {
    deck.Box({0.62f, 0.12f, 0.46f}, Charcoal).At(0, -0.07f, 0).Bevel(0.04f);
    deck.Box({0.56f, 0.02f, 0.4f}, Slate).At(0, 0, 0);
    deck.Box({0.66f, 0.06f, 0.08f}, Orange).At(0, -0.08f, 0.24f).Bevel(0.02f).Glossy();
    deck.Sphere(0.04f, Color::Hex(0xFFF3C4)).At(0, -0.06f, 0.28f).Glowing();
}

void SculptColumn(Model& column) {
    column.Cylinder(0.04f, 1.05f, Silver).On(0, 0, 0).Glossy();
    column.Box({0.16f, 0.2f, 0.1f}, Orange).At(0, 0.2f, 0).Bevel(0.04f).Glossy();
}

void SculptHandlebar(Model& bar) {
    bar.Rod({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.03f, Silver).Glossy();
    for (const float x : {-0.3f, 0.3f}) bar.Rod({x - 0.01f, 0, 0}, {x + (x > 0 ? 0.1f : -0.1f), 0, 0}, 0.045f, Ink);
    bar.Box({0.14f, 0.06f, 0.08f}, Navy).At(0, 0.03f, 0.02f).Bevel(0.02f);
}

/// A fat tyre on an orange hub; its axle is the part's z.
void SculptWheel(Model& wheel) {
    // Starting half the 0.16 thickness below zero centres the tyre on the part's origin, once the
    // turn about x has laid its axis along z.
    wheel.Cylinder(WheelRadius, 0.16f, Ink).On(0, -0.08f, 0).Rotated(90, 0, 0).Facets(18).Bevel(0.05f);
    wheel.Cylinder(WheelRadius * 0.5f, 0.18f, Orange).On(0, -0.09f, 0).Rotated(90, 0, 0).Glossy();
    // At 0.504 long and 0.19 thick, the bar stands out from a hub 0.42 across and 0.18 thick,
    // which makes the wheel's turning visible.
    wheel.Box({0.05f, WheelRadius * 1.2f, 0.19f}, Paper).At(0, 0, 0);
}

AudioSource& AddSound(SceneObject& root, const AudioClipPtr& clip, float volume, float reach) {
    auto& source = root.Add<AudioSource>(clip, volume);
    source.maxDistance = reach;
    return source;
}

} // namespace

void AddSegway(World& world, const Pose& place) {
    SceneObject& root = world.Create("Segway", place.position + Axis::Up * DeckHeight, place.rotation);
    root.SetLayer(Layers::Prop);
    // This reference is used to the end of the function while more components join the same root,
    // so Add has to leave earlier components where they are.
    auto& segway = root.Add<SegwayInteractable>();
    segway.tutorialHoveredInteractText = "Ride Segway";
    // This assignment replaces the whole list, so it must come before the loop that appends the
    // wheels. A braced list is evaluated left to right, which makes deck, column and handlebar
    // children in that order.
    segway.segwayMrs = {AddPart(root, "Deck", {}, 0, SculptDeck),
                        AddPart(root, "Column", {0, 0, 0.14f}, 0, SculptColumn),
                        AddPart(root, "Handlebar", {0, 1.05f, 0.14f}, 0, SculptHandlebar)};
    for (const float side : {-1.f, 1.f}) {
        // The wheel's centre is 0.42 - 0.25 = 0.17 above the root, hence 0.42 above the floor, and
        // the tyre just touches it. The yaw of 90 turns the axle from z to the segway's x.
        MeshRenderer& wheel = AddPart(root, side < 0 ? "Left wheel" : "Right wheel",
                                      {side * 0.41f, WheelRadius - DeckHeight, 0}, 90, SculptWheel);
        segway.segwayMrs.emplace_back(wheel);
        (side < 0 ? segway.leftWheelTransform : segway.rightWheelTransform) = wheel.Object();
    }
    // With rotation about x and z locked, the body can turn about y but cannot tip over.
    root.Add<Rigidbody>(BodySettings{
        .mass = 40, .drag = 0.4f, .angularDrag = 2, .constraints = AxisLocks::RotationX | AxisLocks::RotationZ});
    root.Add<NetworkTransform>();
    AddImpactSound(root, Knock::Metal);
    AddHoverOutline(root);

    segway.polarTransformLocalOffset = root.AddChild("Rider's feet", {0, DeckHeight, 0});
    segway.brokenLayer = LayerMask::Of(Layers::Debris);
    segway.segwayPieceSfxTemplate = &ClatterTemplate();
    const FacilitySounds& sounds = GetFacilitySounds();
    segway.beepOneSfx = AddSound(root, sounds.hornHigh, 0.8f, 40);
    segway.beepTwoSfx = AddSound(root, sounds.hornLow, 0.8f, 40);
    // The whirr and the backup beep start at volume 0, so they stay silent until their volume is
    // raised.
    segway.whirrSfx = AddSound(root, sounds.segwayWhirr, 0, 30);
    segway.whirrSfx->loop = true;
    segway.backupBeepSfx = AddSound(root, sounds.backupBeep, 0, 25);
    segway.crashSfx = AddSound(root, sounds.segwayCrash, 1, 40);
    segway.skidSfx = AddSound(root, sounds.skid, 0.8f, 30);
    segway.skidVolumeSpeedRange = {8, 40};
    segway.whirrPitchRange = {0.7f, 1.8f};
    segway.whirrVolumeSpeedRange = {0.5f, 30};
    segway.whirrPitchSpeedRange = {0.5f, 45};
    segway.backupBeepPitchRange = {1, 1.1f};
    segway.backupBeepPitchSpeedRange = {5, 30};
    segway.backupBeepVolumeSpeedRange = {5, 15};
}

} // namespace Roviraz
