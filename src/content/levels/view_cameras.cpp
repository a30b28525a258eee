#include "content/levels/view_cameras.hpp"

#include "engine/audio/audio_listener.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/render/camera.hpp"
#include "helpers/coroutine_singleton.hpp"
#include "helpers/tov_camera.hpp"
#include "helpers/tov_cursor.hpp"

namespace Roviraz {
namespace {

/// Over the landside hall, for as long as there is no player to look through.
const Pose Lookout{{0, 5, -34}, Euler(8, 0, 0)};

} // namespace

void AddViewCameras(World& world) {
    SceneObject& view = world.Create("Main Camera", Lookout.position, Lookout.rotation);
    view.Add<Camera>();
    view.Add<CameraBrain>();
    view.Add<AudioListener>();

    SceneObject& rig = world.Create("View Rig", Lookout.position, Lookout.rotation);
    TovCamera& camera = rig.Add<TovCamera>();
    camera.virtualCamera = rig.Add<VirtualCamera>();
    camera.perlin = rig.Add<CameraNoise>();

    world.Create("Cursor").Add<TovCursor>();
    world.Create("Routines").Add<CoroutineSingleton>();
}

} // namespace Roviraz
