/*
 * Builds Brumley, a toothed, bin-shaped robot, and wires up its motion, belly panel and voice.
 * Body, lid and arms are separate meshes on nested objects, so that clips can turn the lid and
 * arms about their own joints. The names "Body", "Lid" and "Arms" tie the clips in Motions to the
 * objects made in AddRobot, so they must match. AddRobot sets the animator before AddVoice, which
 * subscribes to its events.
 */
#include "content/levels/scenery/signs.hpp"
#include "content/levels/screening.hpp"
#include "content/screens/style.hpp"
#include "content/sounds/screening_sounds.hpp"
#include "content/templates/item.hpp"
#include "contraband/screening/brumley_robot_interactable.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

/// The lid is hinged at the back of the rim.
constexpr Vec3 Hinge{0, 1.45f, -0.45f};
// The arm mesh uses x and the "Arms" object is raised by y, so a single pitch swings both arms
// about the shoulder line.
constexpr Vec3 Shoulder{0.62f, 1.1f, 0};
// The lid's pitch in degrees when no clip turns it; negative lifts the front edge.
constexpr float RestingGape = -16;

// Five teeth, 0.15 wide and 0.18 apart, span centres from x -0.36 to 0.36. A pitch of 180 points
// them downward for the lid.
void AddTeeth(Model& model, float y, float z, float pitch) {
    for (int tooth = -2; tooth <= 2; ++tooth)
        model.Box({0.15f, 0.13f, 0.06f}, Paper).At(0.18f * float(tooth), y, z).Rotated(pitch, 0, 0).Taper(0.45f, 0.7f);
}

void SculptBody(Model& body) {
    body.Box({0.3f, 0.34f, 1.05f}, Ink).On(0.45f, 0, 0).Bevel(0.14f).Mirrored();
    // The rods end at x 0.615, just past the tread's outer face at 0.45 + 0.15 = 0.6, so they show
    // from the side.
    for (const float z : {-0.32f, 0.f, 0.32f}) body.Rod({0.5f, 0.17f, z}, {0.615f, 0.17f, z}, 0.1f, Steel).Mirrored();
    body.Box({1.12f, 1.2f, 0.95f}, Teal).On(0, 0.25f, 0).Bevel(0.12f).Glossy(0.7f);
    body.Box({1.18f, 0.12f, 1}, Silver).On(0, 1.33f, 0).Bevel(0.05f).Glossy();
    // Its top is at 1.46, a hair above the rim's 1.33 + 0.12 = 1.45; any lower and the rim would
    // cover the dark mouth.
    body.Box({0.96f, 0.02f, 0.78f}, Ink).On(0, 1.44f, 0);
    body.Ellipsoid({0.24f, 0.05f, 0.28f}, Pink).At(0, 1.46f, 0.06f);
    AddTeeth(body, 1.51f, 0.41f, 0);
    body.Box({0.92f, 0.62f, 0.04f}, Ink).At(0, 0.93f, 0.47f).Bevel(0.018f);
    Words(body, "BRUMLEY", 0.11f, Paper).At(0, 0.48f, 0.48f);
}

// Measured from the hinge, not the floor: the 0.45 forward cancels the hinge's z of -0.45 and
// centres the lid over the body.
void SculptLid(Model& lid) {
    lid.Box({1.16f, 0.34f, 0.98f}, Teal).On(0, 0.08f, 0.45f).Bevel(0.12f).Glossy(0.7f);
    lid.Box({1.18f, 0.09f, 1}, Silver).On(0, 0.06f, 0.45f).Bevel(0.04f).Glossy();
    lid.Box({0.96f, 0.02f, 0.78f}, Ink).On(0, 0.045f, 0.45f);
    // When shut, these sit at z 0.45, in front of the lower row at 0.41, so the two rows overlap.
    AddTeeth(lid, 0.01f, 0.9f, 180);
    lid.Sphere(0.18f, White).At(0.26f, 0.47f, 0.76f).Glossy().Mirrored();
    lid.Sphere(0.08f, Ink).At(0.24f, 0.45f, 0.89f).Mirrored();
    lid.Cone(0.26f, 0.33f, 0.2f, Navy).On(0, 0.42f, 0.32f).Bevel(0.04f);
    lid.Extrude(StarOutline(5, 0.08f, 0.036f), 0.03f, Gold).At(0, 0.56f, 0.63f);
    lid.Capsule(0.08f, 0.24f, Sky).At(0, 0.66f, 0.32f).Glowing();
}

void SculptArms(Model& arms) {
    arms.Sphere(0.13f, Steel).At(Shoulder.x, 0, 0).Mirrored();
    arms.Tube({{Shoulder.x, 0, 0}, {0.82f, -0.3f, 0.05f}, {0.76f, -0.3f, 0.42f}}, 0.055f, Slate)
        .Bevel(0.14f)
        .Mirrored();
    arms.Torus(0.1f, 0.04f, Yellow).At(0.76f, -0.3f, 0.52f).Mirrored();
}

// Key times are fractions of a clip's length. Each clip ends in the pose it starts from, so its
// loop has no jump.
AnimatorControllerPtr Motions() {
    const auto idle = std::make_shared<AnimationClip>("Idle", 2.4f, true);
    idle->Turn("Lid", {{0, {}}, {0.5f, {-9, 0, 0}}, {1, {}}}).Turn("Arms", {{0, {}}, {0.5f, {-8, 0, 0}}, {1, {}}});
    const auto chomp = std::make_shared<AnimationClip>("Chomp", 0.28f, true);
    // Turns add to the lid's resting pitch: -16 - 22 = -38 at the widest, and -16 + 16 = 0, fully
    // shut, at the "Bite" mark.
    chomp->Turn("Lid", {{0, {-22, 0, 0}}, {0.5f, {-RestingGape, 0, 0}}, {1, {-22, 0, 0}}}).Mark(0.5f, "Bite");
    chomp->Scale("Body", {{0, Vec3(1)}, {0.55f, {1.05f, 0.94f, 1.05f}}, {1, Vec3(1)}});
    const auto cheer = std::make_shared<AnimationClip>("Cheer", 0.5f, true);
    cheer->Turn("Arms", {{0, {-120, 0, 0}}, {0.5f, {-150, 0, 0}}, {1, {-120, 0, 0}}})
        .Turn("Lid", {{0, {-25, 0, 0}}, {1, {-25, 0, 0}}});
    cheer->Turn("Body", {{0, {0, -14, 0}}, {0.5f, {0, 14, 0}}, {1, {0, -14, 0}}});

    // The conditions capture by value because the controller keeps them after this function
    // returns.
    const auto chomping = [isChomping = AnimatorParameter("Chomping")](const Animator& robot) {
        return robot.GetBool(isChomping);
    };
    const auto cheering = [=, detects = AnimatorParameter("Detect")](const Animator& robot) {
        return !chomping(robot) && robot.GetBool(detects);
    };
    // Exactly one condition holds for any pair of flags; with both set, chomping wins over
    // cheering.
    const auto resting = [=](const Animator& robot) { return !chomping(robot) && !cheering(robot); };
    return std::make_shared<AnimatorController>(
        std::vector<AnimatorState>{{"Idle", {{idle}}}, {"Chomp", {{chomp}}}, {"Cheer", {{cheer}}}},
        std::vector<AnimatorTransition>{
            {.to = "Chomp", .when = chomping}, {.to = "Cheer", .when = cheering}, {.to = "Idle", .when = resting}});
}

void AddBellyPanel(BrumleyRobotInteractable& robot, SceneObject& body) {
    // The dark plate's front is at 0.47 + 0.02 = 0.49, so the canvas floats 0.005 clear of it.
    SceneObject& panel = AddWorldCanvas(body, {{0, 0.93f, 0.495f}, Euler(0, 180, 0)}, {0.86f, 0.56f}).Object();
    AddLabel(panel, "FEED ME", 13, Style::Accent).Bold().Pin(Anchor::Center, {-9, 13}).Sized(62, 18);
    robot.approvedFlashImage = AddPlate(panel, White, 7).Pin(Anchor::Center, {31, 13}).Sized(14, 14);
    AddPlate(panel, Charcoal, 4).Pin(Anchor::Center, {0, -12}).Sized(78, 19);
    robot.fillImage = AddPlate(panel, White, 3).Pin(Anchor::Center, {0, -12}).Sized(74, 15);
}

void AddVoice(BrumleyRobotInteractable& robot, SceneObject& body) {
    const ScreeningSounds& sounds = GetScreeningSounds();
    robot.voiceSource = body.AddChild("Voice", Hinge).Add<AudioSource>();
    robot.voiceSource->maxDistance = 22;
    robot.fedVoiceLines = sounds.robotFed;
    robot.fullVoiceLines = sounds.robotFull;
    robot.generalVoiceLines = sounds.robotIdle;
    robot.errorVoiceLines = sounds.robotError;
    // A source apart from the voice, so a bite need not interrupt a spoken line. The event's name
    // is not checked here, so a further mark in a clip would sound the jaws too.
    auto& jaws = body.Add<AudioSource>(sounds.robotChomp);
    robot.animator->onEvent.Subscribe(&jaws, &AudioSource::Play);
}

} // namespace

void AddRobot(World& world, const Pose& pose) {
    static const MeshPtr bodyMesh = Sculpt(SculptBody), lidMesh = Sculpt(SculptLid), armsMesh = Sculpt(SculptArms);
    static const AnimatorControllerPtr motions = Motions();
    constexpr Vec3 Size{1.3f, 2.1f, 1.05f};

    SceneObject& root = world.Create("Brumley", pose.position, pose.rotation);
    // Both volumes stand on the root, which no clip moves, so the space he blocks stays fixed
    // while his body sways.
    root.Add<BoxCollider>(Size, Axis::Up * Size.y / 2.f);
    root.Add<NavMeshObstacle>(Size, Axis::Up * Size.y / 2.f);
    AddHoverOutline(root);
    SceneObject& body = root.AddChild("Body");
    body.Add<MeshRenderer>(bodyMesh);
    body.AddChild("Lid", Hinge, Euler(RestingGape, 0, 0)).Add<MeshRenderer>(lidMesh);
    body.AddChild("Arms", Axis::Up * Shoulder.y).Add<MeshRenderer>(armsMesh);

    auto& robot = root.Add<BrumleyRobotInteractable>();
    robot.tutorialHoveredInteractText = "Feed Brumley";
    robot.hasInstructionText = true;
    robot.ItemName = "Brumley";
    robot.ItemInstruction = "Feed him what smugglers have touched. Once he is full, he shows you where they all are.";
    robot.animator = root.Add<Animator>(motions);
    AddBellyPanel(robot, body);
    AddVoice(robot, body);
}

} // namespace Roviraz
