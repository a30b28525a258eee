/*
 * Builds the templates of the four bags that smugglers and travellers carry. Two sculpting
 * functions per bag shape the white shell and the trim, MakeBag turns the pair into a carryable
 * item with colours, grip points and sounds, and each template then sets what differs. Inside
 * MakeBag the order matters, as later steps use objects that earlier ones put on the root. The
 * meshes are statics inside the build functions, so they are sculpted when the first bag of a kind
 * is built and shared by the rest.
 */
#include "content/templates/bags.hpp"

#include "content/meshes/palette.hpp"
#include "content/sounds/screening_sounds.hpp"
#include "content/templates/contraband_items.hpp"
#include "content/templates/item.hpp"
#include "contraband/bag_interactable.hpp"
#include "contraband/duffle_interactable.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/camera/orbital_follow.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "facilities/networked_random_looks.hpp"
#include "helpers/layers.hpp"
#include "player/cameras/ragdoll_camera_orbit.hpp"
#include "ui/networked_audio_source.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// Each bag is a white shell, which takes a random colour and gives the collider its size, and the trim on it.

void SculptSuitcase(Model& shell) {
    shell.Box({0.26f, 0.54f, 0.76f}, White).On(0, 0, 0).Bevel(0.06f).Glossy(0.6f);
    // The ribs are 0.28 wide against the shell's 0.26, so they stand 0.01 proud on either side.
    for (const float y : {0.15f, 0.27f, 0.39f})
        shell.Box({0.28f, 0.035f, 0.56f}, White.Scaled(0.86f)).At(0, y, 0).Bevel(0.012f).NearOnly();
}

void SculptSuitcaseTrim(Model& trim) {
    // This band is 0.015 taller and longer than the shell and centred on it, so it shows as a rim
    // 0.0075 proud at the top, the bottom and both ends.
    trim.Box({0.035f, 0.555f, 0.775f}, Charcoal).At(0, 0.27f, 0).Bevel(0.017f);
    trim.Tube({{0, 0.53f, -0.11f}, {0, 0.63f, -0.1f}, {0, 0.63f, 0.1f}, {0, 0.53f, 0.11f}}, 0.022f, Charcoal)
        .Bevel(0.04f)
        .Essential();
    for (const float z : {-0.24f, 0.24f}) trim.Box({0.09f, 0.03f, 0.07f}, Silver).At(0, 0.545f, z).Glossy();
    trim.Rod({0.09f, 0.05f, -0.34f}, {0.145f, 0.05f, -0.34f}, 0.05f, Ink).Mirrored();
    trim.Box({0.01f, 0.11f, 0.065f}, Paper).At(0.146f, 0.45f, 0.14f).Rotated(14, 0, 0).Mirrored();
}

/// Its straps are on the +z side, toward the wearer.
void SculptBackpack(Model& shell) {
    shell.Box({0.5f, 0.62f, 0.28f}, White).On(0, 0, 0).Taper(0.86f, 0.9f).Bevel(0.11f);
    shell.Box({0.34f, 0.24f, 0.12f}, White.Scaled(0.8f)).At(0, 0.19f, -0.15f).Bevel(0.045f);
    shell.Box({0.09f, 0.2f, 0.16f}, White.Scaled(0.8f)).At(0.25f, 0.17f, 0).Bevel(0.035f).Mirrored();
}

void SculptBackpackTrim(Model& trim) {
    trim.Tube({{0.13f, 0.54f, 0.1f}, {0.15f, 0.52f, 0.2f}, {0.17f, 0.2f, 0.2f}, {0.17f, 0.1f, 0.11f}}, 0.024f, Charcoal)
        .Bevel(0.06f)
        .Mirrored();
    trim.Tube({{-0.07f, 0.6f, 0.03f}, {-0.05f, 0.7f, 0.03f}, {0.05f, 0.7f, 0.03f}, {0.07f, 0.6f, 0.03f}}, 0.015f,
              Charcoal)
        .Bevel(0.03f);
    // The front pocket is centred at z = -0.15 and is 0.12 deep, so its face lies at -0.21. The
    // strip sits at -0.211 so that it is not buried in it; move both together.
    trim.Box({0.26f, 0.018f, 0.01f}, Paper).At(0, 0.26f, -0.211f);
    trim.Box({0.08f, 0.08f, 0.012f}, Wood).At(0, 0.45f, -0.134f).Rotated(0, 0, 45);
}

void SculptHandbag(Model& shell) {
    shell.Box({0.2f, 0.32f, 0.5f}, White).On(0, 0, 0).Taper(0.55f, 0.82f).Bevel(0.045f).Glossy();
    shell.Box({0.15f, 0.12f, 0.41f}, White.Scaled(0.78f)).At(0, 0.27f, 0).Taper(0.8f, 1).Bevel(0.03f).Glossy();
}

void SculptHandbagTrim(Model& trim) {
    trim.Tube({{0, 0.3f, -0.14f}, {0, 0.52f, -0.1f}, {0, 0.52f, 0.1f}, {0, 0.3f, 0.14f}}, 0.016f, Coffee)
        .Bevel(0.09f)
        .Essential();
    trim.Box({0.17f, 0.06f, 0.06f}, Gold).At(0, 0.215f, 0).Bevel(0.012f).Glossy();
}

void SculptDuffle(Model& shell) {
    shell.Box({0.56f, 0.54f, 1.2f}, White).On(0, 0, 0).Bevel(0.22f);
    shell.Box({0.6f, 0.2f, 0.34f}, White.Scaled(0.8f)).At(0, 0.25f, 0).Bevel(0.04f);
}

// Each strap is modelled as one half, from under the bag up its side to the grip, and mirrored. z
// / 3 draws the straps in from 0.26 to about 0.087, which keeps their ends within the grip's reach
// of 0.1.
void SculptDuffleTrim(Model& trim) {
    for (const float z : {-0.26f, 0.26f})
        trim.Tube({{0, 0.008f, z}, {0.275f, 0.008f, z}, {0.275f, 0.5f, z}, {0.02f, 0.66f, z / 3}}, 0.022f, Charcoal)
            .Bevel(0.17f)
            .Mirrored()
            .Essential();
    trim.Rod({0, 0.66f, -0.1f}, {0, 0.66f, 0.1f}, 0.04f, Ink);
    trim.Box({0.04f, 0.016f, 0.8f}, Gold).At(0, 0.541f, 0).Glossy();
    trim.Box({0.045f, 0.02f, 0.1f}, Silver).At(0, 0.555f, 0.42f).Glossy();
}

// Needs a child called "Model" on the root, so it has to run after MakeItem. The trim becomes a
// child with a renderer of its own, while the applier goes on the model that holds the shell.
void AddColours(SceneObject& root, const MeshPtr& trim) {
    SceneObject& model = *root.FindChild("Model");
    model.AddChild("Trim").Add<MeshRenderer>(trim);
    auto& look = model.Add<NetworkedRandomMaterialApplier>();
    for (const Color& color : {Teal, Blue, Yellow, Orange, Purple, Pink, Leaf, Brown, Slate, Sky})
        look.materialOptions.push_back({.color = color});
}

/// `handle` is where the hand carries it. Raised, it is held broadside before the chest. The design's singular name
/// leads into the list of what the bag holds ("a handbag with a rubber duck") when a smuggler boards with it.
BagInteractable& MakeBag(SceneObject& root, ItemDesign design, const MeshPtr& trim, Vec3 handle) {
    // The design was passed by value, so these lines change only this copy. They replace any grip
    // or knock that the caller set.
    design.grip = Pose{handle};
    design.knock = Knock::Soft;
    auto& bag = MakeItem<BagInteractable>(root, design);
    AddColours(root, trim);
    // The bag gets the Contraband component but is not itself contraband; what makes it illegal is
    // what is inside.
    AddContraband(root, false);
    bag.canBePutInBags = bag.canPutInButt = false;
    bag.debugBagExplodeLogs = false;
    bag.relativeTorqueOnThrow = {1.5f, 0, 0};
    bag.tutorialLeftClickText = "Take Item Out";
    bag.tutorialRightClickText = "Block";

    const Bounds& shell = design.mesh->LocalBounds();
    // Turns the wider side to the front. The suitcase is longer along z (0.76 against 0.28 with
    // its ribs) and turns by 90 degrees; the backpack is wider along x and turns by 180.
    const Quat broadside = Euler(0, shell.Size().z > shell.Size().x ? 90 : 180, 0);
    bag.centerOfBagTransform = root.AddChild("Centre", shell.Center());
    bag.hipPointTransform->SetLocalPose({handle});
    // The grip is at three quarters of the shell's height, so 0.405 for the duffle's 0.54. The
    // sideways offset is rotated along with the bag: at 180 degrees (0.1, 0, -0.25) becomes (-0.1,
    // 0, 0.25).
    bag.blockingHoldPointTransform =
        root.AddChild("Shield grip", Vec3(0, shell.max.y * 0.75f, 0) + broadside * Vec3(0.1f, 0, -0.25f), broadside);
    bag.blockingIkTargetOffsetOverride = root.AddChild("Shield arm", {-0.25f, 0.2f, 0.1f});

    bag.nas = root.Add<NetworkedAudioSource>();
    // The networked component is on the root, but the sound comes from the bag's centre, so
    // centerOfBagTransform must be set by now.
    bag.nas->audioSource = bag.centerOfBagTransform->Add<AudioSource>();
    bag.nas->audioSource->maxDistance = 20;
    bag.nas->clips = {GetScreeningSounds().bagBombTick, GetScreeningSounds().bagBombReady};
    return bag;
}

// The camera starts inactive, and nothing here switches it on; the caller stores it in the
// duffle's bagCamera. It hangs under the given centre and also follows it, so that object must
// belong to the bag.
SceneObject& AddHidersCamera(SceneObject& center) {
    SceneObject& camera = center.AddChild("Hider's camera");
    camera.SetActive(false);
    camera.Add<VirtualCamera>().priority = 15;
    camera.Add<RagdollCameraLookGain>();
    auto& boom = camera.Add<RagdollCameraOrbit>();
    boom.sphereCastLayerMask = Layers::BlocksView;
    boom.sphereCastMaxDistance = 3.5f;
    boom.orbitDegreesPerSecond = 0;
    auto& orbit = camera.Add<OrbitalFollow>();
    orbit.followTarget = center;
    orbit.centerHeight = 0.4f;
    orbit.verticalAngle = 14;
    return camera;
}

} // namespace

const Template& SuitcaseTemplate() {
    static const Template suitcase("Suitcase", [](SceneObject& root) {
        static const MeshPtr shell = Sculpt(SculptSuitcase), trim = Sculpt(SculptSuitcaseTrim);
        MakeBag(root,
                {.mesh = shell,
                 .singularNames = {"a suitcase full of"},
                 .pluralNames = {"suitcases"},
                 .mass = 6,
                 .throwSpeed = 8},
                trim, {0, 0.63f, 0});
    });
    return suitcase;
}

const Template& BackpackTemplate() {
    static const Template backpack("Backpack", [](SceneObject& root) {
        static const MeshPtr shell = Sculpt(SculptBackpack), trim = Sculpt(SculptBackpackTrim);
        auto& bag = MakeBag(root,
                            {.mesh = shell,
                             .singularNames = {"a backpack stuffed with"},
                             .pluralNames = {"backpacks"},
                             .mass = 4,
                             .throwSpeed = 9},
                            trim, {0, 0.7f, 0.03f});
        bag.isBackpack = true;
        // Order matters: the hold point that MakeItem provided is saved for agents first, and only
        // then replaced by the one on the back. Swapped, both would point to the back.
        bag.agentHoldPointTransform = bag.holdPointTransform;
        bag.holdPointTransform = root.AddChild("Back", {0, 0.36f, 0.12f});
    });
    return backpack;
}

// MakeBag still creates the shield points here; blocking is turned off afterwards through the
// reference it returns.
const Template& HandbagTemplate() {
    static const Template handbag("Handbag", [](SceneObject& root) {
        static const MeshPtr shell = Sculpt(SculptHandbag), trim = Sculpt(SculptHandbagTrim);
        MakeBag(root, {.mesh = shell, .singularNames = {"a handbag with"}, .pluralNames = {"handbags"}, .mass = 2},
                trim, {0, 0.52f, 0})
            .isBlockingAllowed = false;
    });
    return handbag;
}

const Template& DuffleTemplate() {
    static const Template duffleBag("Duffle Bag", [](SceneObject& root) {
        static const MeshPtr shell = Sculpt(SculptDuffle), trim = Sculpt(SculptDuffleTrim);
        auto& bag = MakeBag(root,
                            {.mesh = shell,
                             .singularNames = {"a duffle bag of"},
                             .pluralNames = {"duffle bags"},
                             .mass = 9,
                             .throwSpeed = 7},
                            trim, {-0.12f, 0.66f, 0});
        bag.canHideInsideBag = true;
        bag.hasInstructionText = true;
        bag.ItemInstruction = "Big enough for a person. Hold R with it in your hand to climb in.";

        auto& duffle = root.Add<DuffleInteractable>();
        // The hiding place comes first because the camera and the climbing sound are both attached
        // to it.
        duffle.bagCenter = root.AddChild("Hiding place", {0, 0.2f, 0});
        duffle.bagCamera = AddHidersCamera(*duffle.bagCenter);
        duffle.climbInBagSfx = duffle.bagCenter->Add<AudioSource>(GetScreeningSounds().zip);
    });
    return duffleBag;
}

// Repeats act as weights. An even pick from the eight entries gives a suitcase 3 times in 8, a
// backpack or a handbag 2 in 8 each, and a duffle 1 in 8. The pointers refer to static templates
// and stay valid, though the vector is new on each call.
std::vector<const Template*> TravellerBagTemplates() {
    return {&SuitcaseTemplate(), &SuitcaseTemplate(), &SuitcaseTemplate(), &BackpackTemplate(),
            &BackpackTemplate(), &HandbagTemplate(),  &HandbagTemplate(),  &DuffleTemplate()};
}

} // namespace Roviraz
