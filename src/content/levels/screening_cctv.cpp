/*
 * Sets up the surveillance cameras, and for each one a monitor that shows its picture and a switch
 * that can turn it off. The three are built in that order because each needs the one before: the
 * monitor shows the texture that the camera draws into, and the switch points at the monitor.
 * Cameras, monitors and switches are matched by their index in the plan.
 */
#include "content/levels/match_fixtures.hpp"
#include "content/levels/scenery/signs.hpp"
#include "content/levels/screening.hpp"
#include "content/levels/terminal_plan.hpp"
#include "content/screens/style.hpp"
#include "content/sounds/screening_sounds.hpp"
#include "content/templates/item.hpp"
#include "contraband/cctv/camera_disabler.hpp"
#include "contraband/cctv/cctv_camera.hpp"
#include "contraband/cctv/cctv_light.hpp"
#include "contraband/cctv/cctv_monitor_interactable.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/hash.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "ui/fx/animate_material_emission.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// Where the head hangs from the bracket. The arm's tube ends here and the head turns about it, so
// both follow if it moves.
constexpr Vec3 HeadPlace{0, -0.12f, 0.5f};
// This has the same 4:3 shape as the texture of 320 by 240, so the picture is not stretched.
constexpr Vec2 PictureSize{1.44f, 1.08f};
constexpr int PictureWidth = 320, PictureHeight = 240;
// On the lid of the switch box, which is 0.14 high. The slot, the lever, its two end positions and
// the collider are all placed from it.
constexpr Vec3 LeverHinge{-0.08f, 0.14f, 0};

void SculptBracket(Model& bracket) {
    bracket.Box({0.3f, 0.4f, 0.6f}, Slate).At(0, 0.2f, -0.27f).Bevel(0.04f);
    bracket.Tube({{0, 0.25f, 0}, {0, 0.25f, HeadPlace.z}, HeadPlace}, 0.04f, Slate).Bevel(0.12f);
}

void SculptHead(Model& head) {
    head.Box({0.34f, 0.3f, 0.62f}, Paper).At(0, 0, 0.05f).Bevel(0.06f).Glossy(0.6f);
    head.Box({0.4f, 0.05f, 0.76f}, Silver).At(0, 0.16f, 0.1f).Bevel(0.02f);
    head.Rod({0, 0, 0.3f}, {0, 0, 0.42f}, 0.12f, Ink);
    head.Ellipsoid({0.08f, 0.08f, 0.03f}, Blue).At(0, 0, 0.42f).Glossy();
}

void SculptMonitor(Model& monitor) {
    monitor.Box({1.6f, 1.24f, 0.16f}, Ink).At(0, 0, -0.04f).Bevel(0.04f);
    // The picture lies 0.005 in front of the casing, whose face is at 0.04. It has a slot of its
    // own so that its material can be replaced apart from the casing's.
    monitor.Panel(PictureSize, White).At(0, 0, 0.045f).Rotated(0, 180, 0).Slot("Picture").Essential();
}

void SculptSwitchBox(Model& box) {
    box.Box({0.5f, 0.14f, 0.42f}, Yellow).On(0, 0, 0).Bevel(0.03f);
    box.Box({0.1f, 0.02f, 0.3f}, Ink).At(LeverHinge);
    Words(box, "CAMERA", 0.06f, Ink, 0.42f).At(0, 0.07f, 0.213f);
}

void SculptLever(Model& lever) {
    lever.Cylinder(0.018f, 0.24f, Silver).On(0, 0, 0).Glossy();
    lever.Sphere(0.052f, Charcoal).At(0, 0.26f, 0).Glossy();
}

Material StaticNoise() {
    static const TexturePtr noise =
        PaintTexture("Static", 128, 96,
                     [](Image& image) {
                         // Each grey comes from a hash of the pixel's own place, so the noise does
                         // not depend on the order of drawing. Smoothing is off to keep the grains
                         // hard.
                         image.Shade([](Vec2 uv) {
                             return White.Scaled(float(StableHash(fmt::format("{}/{}", uv.x, uv.y)) >> 24) / 255);
                         });
                     },
                     {.smooth = false});
    return {.texture = noise, .unlit = true};
}

CctvLight& AddLamp(SceneObject& head) {
    static const MeshPtr mesh = Sculpt([](Model& lamp) { lamp.Sphere(0.06f, White).At(0, 0.21f, 0.36f).Essential(); });
    // The lamp is a child of the head, so it turns along with it. Its mesh already holds the
    // offset that puts it on top of the visor.
    auto& light = head.AddChild("Lamp").Add<CctvLight>();
    light.offMaterial = {.color = Red.Scaled(0.35f)};
    light.onMaterial = {.color = Red, .emission = Red.Scaled(2)};
    light.lightRenderer = light.Object().Add<MeshRenderer>(mesh);
    light.lightRenderer->materials = {light.offMaterial};
    return light;
}

CctvCamera& AddCamera(SceneObject& system, const TerminalPlan::CameraMount& mount) {
    static const MeshPtr bracketMesh = Sculpt(SculptBracket), headMesh = Sculpt(SculptHead);
    SceneObject& root = system.AddChild("Camera", mount.pose.position, mount.pose.rotation);
    root.Add<MeshRenderer>(bracketMesh);
    // The head starts pitched 15 degrees downward. It is a separate child because it is what
    // turns, while the root stays fixed as the reference for what counts as forward.
    SceneObject& head = root.AddChild("Head", HeadPlace, Euler(15, 0, 0));
    head.Add<MeshRenderer>(headMesh);

    auto& camera = root.Add<CctvCamera>();
    camera.range = mount.range;
    camera.yDegreesRange = {-60, 60};
    camera.forwardReferenceTransform = root;
    camera.pivotTransform = head;
    // This target is 3 below the head and only 0.4 in front of it, so a head aimed at it hangs
    // almost straight down. It belongs to the root, so it stays put when the head turns.
    camera.staticyTarget = root.AddChild("Parked", HeadPlace + Vec3(0, -3, 0.4f));
    camera.cctvLight = AddLamp(head);
    camera.cctvAudioSource = AddTannoy(root, 0.6f, "");
    camera.cctvAudioSource->clip = GetScreeningSounds().shutter;

    // The lens is at 0.5, just beyond the visor's edge at 0.48 and the glass, which keeps the head
    // itself out of the picture.
    camera.cctvCamera = head.AddChild("Lens", {0, 0, 0.5f}).Add<Camera>();
    camera.cctvCamera->SetEnabled(false);
    camera.cctvCamera->fieldOfView = 70;
    // Each camera has a texture of its own, filled with black so that the monitor has something
    // definite to show before the first picture is drawn.
    camera.cctvCamera->targetTexture = std::make_shared<Texture>("Camera picture", PictureWidth, PictureHeight,
                                                                 [](Image& image) { image.Fill(Colors::Black); });
    return camera;
}

CctvMonitorInteractable& AddMonitor(World& world, const Pose& pose, CctvCamera& camera, size_t number) {
    static const MeshPtr mesh = Sculpt(SculptMonitor);
    SceneObject& root = AddFixture(world, "Monitor", pose, mesh);
    AddHoverOutline(root);

    auto& flicker = root.Add<AnimateMaterialEmission>();
    flicker.targetRenderer = root.Get<MeshRenderer>();
    // The monitor shares the camera's texture rather than copying it, so whatever the camera draws
    // appears here. The camera must therefore have its lens and texture before this is called.
    flicker.targetRenderer->materials[flicker.materialIndex] = {.color = Colors::Black,
                                                                .texture = camera.cctvCamera->targetTexture};
    flicker.disabledMaterial = StaticNoise();
    flicker.startHdrColor = Color::Hex(0xC8E0DC);
    flicker.perlinSpeed = 9;

    // Labels float 0.01 in front of the picture and are turned to face the same way. The picture
    // reaches 0.54 above and below its middle, so a label's y must stay within that.
    const auto label = [&](float y, Vec2 size, std::string text, float em, Color color) -> Text& {
        Text& line = AddWorldText(root, {{0, y, 0.055f}, Euler(0, 180, 0)}, size, std::move(text), em, color).Bold();
        line.outlineColor = Ink;
        return line;
    };
    label(0.46f, {1.34f, 0.12f}, fmt::format("CAM {}", number), 0.09f, Paper).Aligned(Align::Start);
    // The text hangs on the monitor, but the camera holds the reference to it. It starts hidden.
    camera.wantedText = label(-0.38f, {1.34f, 0.3f}, "WANTED", 0.24f, Style::Danger);
    camera.wantedText->SetEnabled(false);

    auto& monitor = root.Add<CctvMonitorInteractable>();
    monitor.tutorialHoveredInteractText = "Take Picture";
    monitor.animateMaterialEmission = flicker;
    monitor.cctvCamera = camera;
    // Camera and monitor refer to each other, and both links have to be set.
    camera.cctvMonitor = monitor;
    return monitor;
}

void AddKillSwitch(World& world, const Pose& pose, CctvMonitorInteractable& monitor) {
    static const MeshPtr boxMesh = Sculpt(SculptSwitchBox), leverMesh = Sculpt(SculptLever);
    static const MeshPtr lampMesh = Sculpt([](Model& lamp) { lamp.Dome(0.06f, Charcoal).At(0.13f, 0.14f, 0); });
    SceneObject& root = AddFixture(world, "Camera switch", pose, boxMesh);
    // A ball round the lever gives a far easier target than the thin rod itself.
    root.Add<SphereCollider>(0.2f, LeverHinge + Axis::Up * 0.1f);
    AddHoverOutline(root);

    auto& lever = root.Add<CameraDisabler>();
    lever.tutorialHoveredInteractText = "Disable Camera";
    lever.cctv = monitor;
    lever.audioSource = root.Add<AudioSource>(GetScreeningSounds().killSwitch);
    // Both end positions share the lever's hinge and differ only in their angle, so throwing the
    // switch is a pure turn of 70 degrees.
    lever.camOnTransform = root.AddChild("On", LeverHinge, Euler(-35, 0, 0));
    lever.camOffTransform = root.AddChild("Off", LeverHinge, Euler(35, 0, 0));
    lever.moveObject = root.AddChild("Lever", LeverHinge).Add<MeshRenderer>(leverMesh).Object();
    lever.statusLightRenderer = root.AddChild("Lamp").Add<MeshRenderer>(lampMesh);
}

} // namespace

void AddCctv(World& world, const TerminalPlan& plan) {
    SceneObject& system = world.Create("Cameras");
    system.Add<CctvSystem>();
    for (size_t index = 0; index < plan.cameras.size(); ++index) {
        // The plan lists the monitors from the right, as an officer faces them.
        CctvCamera& camera = AddCamera(system, plan.cameras[index]);
        // The label counts down as the index goes up, so that the numbers rise from left to right:
        // with four cameras, index 0 is CAM 4 and index 3 is CAM 1. The plan needs a monitor and a
        // switch for every camera.
        AddKillSwitch(world, plan.breakRoom.switches[index],
                      AddMonitor(world, plan.breakRoom.monitors[index], camera, plan.cameras.size() - index));
    }
}

} // namespace Roviraz
