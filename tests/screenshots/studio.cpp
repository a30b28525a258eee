/*
 * Turns a prepared world into a PNG file. A world is attached to the renderer, Look places a
 * camera in it, and Shoot draws one frame and saves it without stepping the world. Attaching again
 * only sets the same values, so Shoot can do it each time.
 */
#include "screenshots/studio.hpp"

#include "content/game_world.hpp"
#include "content/meshes/model.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"

#include <stdexcept>

namespace Roviraz {
namespace {

constexpr const char* CameraName = "Studio camera";

void AddBackdrop(World& world) {
    static const MeshPtr floor = Sculpt([](Model& model) {
        model.Block({-40, -1, -40}, {40, 0, 40}, Palette::Cream).Glossy(0.6f);
    });
    world.Build([&] { world.Create("Backdrop").Add<MeshRenderer>(floor).isStatic = true; });
    world.Service<RenderScene>().environment.interiors = {{{-30, 0, -30}, {30, 20, 30}}};
}

} // namespace

// The map is a local static because Screenshot constants in several files register during
// start-up, in no fixed order between files, and the first has to find it built. A repeated name
// keeps its first stage, as emplace does not overwrite.
std::map<std::string, Screenshot::Stage>& Screenshot::All() {
    static std::map<std::string, Stage> all;
    return all;
}

void Studio::Attach(World& world) {
    world.Service<RenderScene>().screenSize = size;
    world.Service<RenderScene>().output = &renderer;
    world.Service<Input>().SetScreenSize(size);
}

World& Studio::NewEmptyWorld() {
    // Worlds are held by pointer, so the returned reference stays good as the vector grows, for as
    // long as the studio lives.
    World& world = *worlds.emplace_back(std::make_shared<World>());
    PrepareGameWorld(world);
    Attach(world);
    return world;
}

World& Studio::NewWorld(const std::string& scene) {
    World& world = NewEmptyWorld();
    if (scene.empty())
        AddBackdrop(world);
    else
        world.LoadScene(scene);
    world.Step(0.02f);
    return world;
}

void Studio::Look(World& world, Vec3 from, Vec3 at, float fieldOfView) {
    const World::Scope scope(world);
    // A second call for the same world moves the camera that the first one made.
    SceneObject* object = world.FindByName(CameraName);
    Camera& camera = object ? *object->Get<Camera>() : world.Create(CameraName).Add<Camera>();
    camera.priority = 1000;
    camera.fieldOfView = fieldOfView;
    camera.Object().SetPose({from, LookRotation(at - from)});
}

void Studio::Shoot(World& world, const std::string& suffix) {
    Attach(world);
    renderer.DrawFrame(world);
    const std::string file = path + (suffix.empty() ? "" : "-" + suffix) + ".png";
    if (!renderer.ReadFrame().SavePng(file)) throw std::runtime_error("Could not write " + file);
    fmt::print("{}: {} draw calls, {} triangles\n", file, renderer.Statistics().drawCalls,
               renderer.Statistics().triangles);
}

void Studio::ShootBare(World& world, const std::string& suffix) {
    RenderScene& scene = world.Service<RenderScene>();
    // The interface's listeners are taken out for one shot and then put back, so a later Shoot
    // draws them again.
    Event<DrawList&> interface = std::exchange(scene.onDrawScreen, Event<DrawList&>());
    Shoot(world, suffix);
    scene.onDrawScreen = std::move(interface);
}

} // namespace Roviraz
