#include "content/levels/view_cameras.hpp"

#include "content/meshes/palette.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen_effect.hpp"
#include "helpers/coroutine_singleton.hpp"
#include "helpers/layers.hpp"
#include "helpers/tov_camera.hpp"
#include "helpers/tov_cursor.hpp"
#include "player/cameras/player_fly_camera.hpp"
#include "player/cameras/ragdolled_volume_manager.hpp"

namespace Roviraz {
namespace {

/// Over the landside hall, for as long as there is no player to look through.
const Pose Lookout{{0, 5, -34}, Euler(8, 0, 0)};

void AddFlyCamera(World& world) {
    SceneObject& object = world.Create("Fly Camera");
    auto& fly = object.Add<PlayerFlyCamera>();
    fly.virtualCamera = object.Add<VirtualCamera>();
    fly.virtualCamera->priority = 30;
    fly.virtualCamera->SetEnabled(false);
    fly.flight = object.Add<FreeFlight>();
    fly.flight->SetEnabled(false);
}

void AddKnockedDownEffect(World& world) {
    SceneObject& object = world.Create("Knocked Down Effect");
    auto& effect = object.Add<ScreenEffect>();
    effect.vignette = Palette::Ink.WithAlpha(0.7f);
    effect.desaturation = 0.4f;
    object.Add<RagdolledVolumeManager>();
}

} // namespace

void AddViewCameras(World& world) {
    SceneObject& view = world.Create("Main Camera", Lookout.position, Lookout.rotation);
    // Whoever the view comes right up to, in a queue or on a pulled-in boom, is not seen from inside.
    view.Add<Camera>().closeUpMask = (Layers::People & ~LayerMask::Of(Layers::Bone)).value;
    view.Add<CameraBrain>();
    view.Add<AudioListener>();

    SceneObject& rig = world.Create("View Rig", Lookout.position, Lookout.rotation);
    TovCamera& camera = rig.Add<TovCamera>();
    camera.virtualCamera = rig.Add<VirtualCamera>();
    camera.perlin = rig.Add<CameraNoise>();

    AddFlyCamera(world);
    AddKnockedDownEffect(world);
    world.Create("Cursor").Add<TovCursor>();
    world.Create("Routines").Add<CoroutineSingleton>();
}

} // namespace Roviraz
