/*
 * Builds the two hand-held screening tools and gives a player what it takes to use the wand. Each
 * template pairs a name with a build function that sculpts its meshes once, has MakeItem turn the
 * bare root into an item, then hangs lamp, sound and behaviour on it. The wand's work is split:
 * the item carries the lamp, the sweep and the speaker, while AddWandTrigger puts the aiming on
 * the player and ties it to the item through WandTemplate.
 */
#include "content/templates/screening_tools.hpp"

#include "content/levels/scenery/signs.hpp"
#include "content/meshes/palette.hpp"
#include "content/sounds/screening_sounds.hpp"
#include "content/templates/item.hpp"
#include "content/templates/weapons.hpp"
#include "contraband/screening/contraband_proximity_detector.hpp"
#include "contraband/screening/wand_scanner_interactable.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "gadgets/raycast_weapon.hpp"
#include "helpers/layers.hpp"
#include "ui/networked_audio_source.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// The wand lies along z, handle at the negative end. The paddle is 0.04 thick about y 0.035, so
// its top is at 0.055, and the lettering sits at 0.057 to stay clear of that surface.
void SculptWand(Model& wand) {
    wand.Limb({0, 0.035f, -0.26f}, {0, 0.035f, -0.08f}, 0.032f, 0.028f, Charcoal);
    wand.Box({0.1f, 0.06f, 0.12f}, Yellow).At(0, 0.035f, -0.03f).Bevel(0.022f).Glossy();
    wand.Box({0.13f, 0.04f, 0.36f}, Ink).At(0, 0.035f, 0.18f).Bevel(0.019f).Glossy(0.5f);
    Words(wand, "SCAN", 0.045f, Yellow).At(0, 0.057f, 0.17f).Rotated(-90, 90, 0);
}

// Kept apart from the body's mesh so that the lamp can change material without recolouring the
// wand. The tube follows the paddle's rim: x 0.065 is half its width of 0.13.
void SculptWandLight(Model& light) {
    light
        .Tube({{0.065f, 0.035f, 0.04f}, {0.065f, 0.035f, 0.365f}, {-0.065f, 0.035f, 0.365f}, {-0.065f, 0.035f, 0.04f}},
              0.013f, White)
        .Bevel(0.05f)
        .Essential();
    light.Dome(0.028f, White).At(0, 0.062f, -0.03f);
}

void SculptBeeper(Model& beeper) {
    beeper.Box({0.18f, 0.26f, 0.1f}, Yellow).On(0, 0, 0).Bevel(0.03f).Glossy(0.6f);
    beeper.Box({0.19f, 0.05f, 0.11f}, Charcoal).On(0, -0.002f, 0).Bevel(0.02f);
    // Each layer of the dial is slightly deeper than the one under it, 0.108 for the rim, 0.112
    // for the face and 0.116 for the needle, so it shows on both sides of the box without
    // flickering.
    beeper.Rod({0, 0.18f, -0.054f}, {0, 0.18f, 0.054f}, 0.055f, Ink);
    beeper.Rod({0, 0.18f, -0.056f}, {0, 0.18f, 0.056f}, 0.045f, Mint);
    beeper.Box({0.007f, 0.045f, 0.116f}, Ink).At(0.008f, 0.19f, 0).Rotated(0, 0, -25);
    for (const float y : {0.07f, 0.087f, 0.104f}) beeper.Box({0.1f, 0.008f, 0.103f}, Charcoal).At(0, y, 0);
    beeper.Rod({0.06f, 0.25f, 0}, {0.06f, 0.42f, 0}, 0.007f, Steel);
    beeper.Sphere(0.015f, Ink).At(0.06f, 0.42f, 0);
}

// The emission repeats the colour, so a lit lamp keeps its hue in the dark.
Material Lamp(Color color) {
    return {.color = color, .emission = color};
}

void BuildWand(SceneObject& root) {
    static const MeshPtr mesh = Sculpt(SculptWand), light = Sculpt(SculptWandLight);
    // The clip starts and ends in the rest pose, so it can be played again without a jump. It
    // turns the child named "Model", which must keep that name.
    static const AnimatorControllerPtr sweep = [] {
        const auto clip = std::make_shared<AnimationClip>("Attack", 0.45f);
        clip->Turn("Model", {{0, {}}, {0.3f, {12, -22, 0}}, {0.7f, {12, 16, 0}}, {1, {}}});
        return AnimatorController::OneShots({clip});
    }();

    auto& wand = MakeItem<WandScannerInteractable>(root, {.mesh = mesh,
                                                          .singularNames = {"a scanner wand"},
                                                          .pluralNames = {"scanner wands"},
                                                          .grip = Pose{{0, 0.035f, -0.17f}, Euler(28, 0, 0)}});
    wand.canPutInButt = false;
    wand.tutorialLeftClickText = "Scan";
    wand.hasInstructionText = true;
    wand.ItemInstruction = "Hold it on a bag to scan it. Whatever is inside spills out.";
    wand.anim = root.Add<Animator>(sweep);
    // The lamp hangs under "Model" rather than the root, so it swings with the sweep. MakeItem has
    // to come first, as this child is looked up and used at once.
    wand.lightMeshRenderer = root.FindChild("Model")->AddChild("Light").Add<MeshRenderer>(light);
    wand.lightOffMaterial = {.color = Slate};
    wand.lightScanningMaterial = Lamp(Sky);
    wand.lightSafeMaterial = Lamp(Green);
    wand.lightDangerMaterial = Lamp(Red);
    wand.nas = root.Add<NetworkedAudioSource>();
    wand.nas->audioSource = root.AddChild("Speaker").Add<AudioSource>();
    wand.nas->clips = {GetScreeningSounds().wandAlarm, GetScreeningSounds().wandSweep};
}

void BuildBeeper(SceneObject& root) {
    static const MeshPtr mesh = Sculpt(SculptBeeper);
    static const MeshPtr lamp =
        Sculpt([](Model& dome) { dome.Capsule(0.042f, 0.13f, Charcoal).At(-0.025f, 0.265f, 0).Essential(); });

    auto& item = MakeItem(
        root, {.mesh = mesh, .singularNames = {"a beeper"}, .pluralNames = {"beepers"}, .grip = Pose{{0, 0.04f, 0}}});
    item.canPutInButt = false;
    item.hasInstructionText = true;
    item.ItemInstruction =
        "Keep it still, in your hand or on the floor. It beeps while contraband or a smuggler is near.";

    auto& detector = root.Add<ContrabandProximityDetector>();
    detector.debugLogs = false;
    detector.localPlayerOnly = false;
    // Scenery and travellers would fill its list of colliders, and have nothing for it to find.
    detector.detectionMask = Layers::Players | LayerMask::Of(Layers::FreeItem, Layers::HeldItem, Layers::Bone);
    // Nothing animates the beeper, so its lamp can hang straight from the root.
    detector.lightRenderer = root.AddChild("Lamp").Add<MeshRenderer>(lamp);
    detector.audioSource = root.AddChild("Speaker").Add<AudioSource>();
    detector.alarmClip = GetScreeningSounds().beeperAlarm;
    detector.readyClip = GetScreeningSounds().beeperReady;
}

} // namespace

const Template& WandTemplate() {
    static const Template wand("Scanner Wand", BuildWand);
    return wand;
}

const Template& BeeperTemplate() {
    static const Template beeper("Beeper", BuildBeeper);
    return beeper;
}

// AddWeapon sets the trigger up for aiming at people, so its settings are replaced afterwards. The
// broad mask covers what can be aimed at, and the narrower one leaves just items, lying free or
// held, as targets.
void AddWandTrigger(SceneObject& player) {
    RaycastWeapon& trigger = AddWeapon(player, WandTemplate());
    trigger.isScannerWand = true;
    trigger.requireAttackLayerHit = true;
    trigger.shouldCauseRagdoll = false;
    trigger.layerMask = Layers::Aimable;
    trigger.attackableLayerMask = LayerMask::Of(Layers::FreeItem, Layers::HeldItem);
    trigger.chargeBarColor = Yellow;
    trigger.fireSOund = GetScreeningSounds().wandSweep->Name();
}

} // namespace Roviraz
