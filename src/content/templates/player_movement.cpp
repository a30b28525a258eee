/*
 * Builds the moving player and the cameras that watch it. AddPlayerMovement puts the network
 * transforms, capsule, controller and TovPlayer on the root; AddPlayerCameras then looks up the
 * controller and TovPlayer there, so it must run second. Position belongs to the root and looking
 * around to Polar, under which the eye and the other camera mounts hang. The eye made here is
 * written back into PlayerParts for later builders.
 */
#include "content/templates/player_movement.hpp"

#include "engine/camera/orbital_follow.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/input/input_receiver.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "helpers/layers.hpp"
#include "platform/settings.hpp"
#include "player/body/child_skinned_mesh_renderer_toggle.hpp"
#include "player/body/player_anim.hpp"
#include "player/cameras/sphere_cast_camera.hpp"
#include "player/player_modifier.hpp"
#include "player/player_stamina.hpp"
#include "player/tov_player.hpp"
#include "player/tov_player_controller.hpp"
#include "player/tov_player_rb_pusher.hpp"
#include "player/tov_player_repulsion.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {
namespace {

/// Degrees in a frame for the fastest swipe.
constexpr float TouchLookSensitivity = 8;

// The two markers stand 1 unit apart, at heights 0.56 and 1.56, and move with the player as
// children of the root.
void AddRepulsion(SceneObject& root, Collider& capsule) {
    SceneObject& object = root.AddChild("Repulsion");
    auto& repulsion = object.Add<TovPlayerRepulsion>();
    repulsion.capsuleCollider = capsule;
    repulsion.bottomTransform = object.AddChild("Bottom", {0, 0.56f, 0});
    repulsion.topTransform = object.AddChild("Top", {0, 1.56f, 0});
    repulsion.playerLayerMask = Layers::Players;
}

/// A third-person camera's mount, which the walls push in toward its pivot. Pushed into the head, it hides the body,
/// as the first-person camera does.
SceneObject& AddBoom(TovPlayerController& controller, SceneObject& pivot, Vec3 offset, float yaw) {
    SceneObject& mount = pivot.AddChild("Mount", offset, Euler(0, yaw, 0));
    auto& boom = mount.Add<SphereCastCamera>();
    boom.sphereCastLayerMask = Layers::BlocksView;
    boom.sphereCastRadius = 0.25f;
    // Both booms rest far outside this: the shoulder mount about 3.03 from its pivot, the other 3.
    boom.pulledInWithin = 0.9f;
    boom.fitsOnlyWhileRidden = true;
    boom.onPulledInChanged.Subscribe(&controller, &TovPlayerController::OnBoomPulledIn);
    return mount;
}

} // namespace

void AddPlayerMovement(PlayerParts& parts) {
    SceneObject& root = parts.root;
    const bool isPhone = root.GetWorld().Service<Settings>().phone;
    // Input and controller both start disabled, so a newly built player does not act on input
    // until they are switched on.
    root.Add<InputReceiver>().SetEnabled(false);

    auto& position = root.Add<NetworkTransform>(NetworkTransform::DrivenBy::Owner);
    position.syncScale = true;
    // Polar sends its turn but not its position, which follows from the root's.
    parts.polar.Add<NetworkTransform>(NetworkTransform::DrivenBy::Owner).syncPosition = false;

    auto& config = root.Add<TovPlayerConfig>();
    config.yInverted = true;
    config.lookSensitivity = isPhone ? TouchLookSensitivity : 1;
    // The complement of the ground mask, so it holds every layer except ground.
    config.invertedGroundLayers = ~Layers::Ground;
    config.sceneryLayers = Layers::Walls;

    // Takes its size from the config, which therefore has to be added first.
    auto& capsule = root.Add<CapsuleCollider>(config.radius, config.height, config.center);
    // Kinematic, so forces and gravity do not move the body; the player's own code has to.
    root.Add<Rigidbody>().SetKinematic(true);
    root.Add<NavMeshObstacle>(Vec3(1, 2, 1), Vec3(0, 1, 0)).carving = false;

    auto& controller = root.Add<TovPlayerController>();
    controller.SetEnabled(false);
    controller.polarTransform = parts.polar;
    controller.useTouchPad = isPhone;

    auto& player = root.Add<TovPlayer>();
    player.syncInterval = 0.1f;
    player.controller = controller;
    player.polarTransform = parts.polar;
    player.capsuleCollider = capsule;
    // RemotePlayer is a single layer, so it is turned into a mask here, unlike Layers::Players,
    // which is used as one directly.
    player.remotePlayerLayerMask = LayerMask::Of(Layers::RemotePlayer);

    root.Add<TovPlayerRbPusher>();
    root.Add<PlayerStamina>();
    root.Add<PlayerModifier>().controller = controller;
    AddRepulsion(root, capsule);
}

void AddPlayerCameras(PlayerParts& parts) {
    auto& controller = *parts.root.Get<TovPlayerController>();
    // The smuggler's eye height serves for both roles. It is a local position reused under Polar,
    // so it fits only while the eye point's parent shares Polar's origin.
    const Vec3 eyes = parts.smuggler.eyePoint->LocalPosition();

    SceneObject& bobbing = parts.polar.AddChild("Bob");
    auto& bob = bobbing.Add<PlayerAnimBob>();
    bob.player = parts.root.Get<TovPlayer>();
    bob.offsetTransform = bobbing;
    bob.minHeight = 1.92f;
    bob.maxHeight = 2.08f;
    bob.strength = PlayerAnimStrength::Weak;
    // Sets parts.eye as well as the controller's camera. The role and the tranquilliser gun's
    // muzzle use that eye, so they must be added after this.
    controller.cameraTransform = parts.eye = &bobbing.AddChild("Eye", eyes);

    controller.shoulderCamPivot = parts.polar.AddChild("ShoulderPivot", eyes);
    controller.shoulderCamTransform = AddBoom(controller, *controller.shoulderCamPivot, {0.8f, 0.4f, -2.9f}, 0);
    controller.behindCamPivot = parts.polar.AddChild("BehindPivot", eyes);
    // Sits 3 units ahead of the pivot and is turned by 180 degrees, so it looks back at the
    // player's front.
    controller.behindCamTransform = AddBoom(controller, *controller.behindCamPivot, {0, 0, 3}, 180);
    // Hangs straight from Polar without a boom, so walls do not push it in.
    controller.lTripodWorldTransform = parts.polar.AddChild("Tripod", {0, 1.7f, 3.5f}, Euler(8, 180, 0));
    for (SceneObject* model : {parts.smuggler.model, parts.officer.model})
        controller.meshRendererToggles.emplace_back(model->Add<ChildSkinnedMeshRendererToggle>());
}

} // namespace Roviraz
