/*
 * Builds the player's physical side: two bodies under one chain of moving pivots, a shared
 * right-arm target, sounds, procedural motion, ragdolls and the tackle. AddPlayerBodies creates
 * the chain and returns the PlayerParts that the rest work on. Later steps find pivots by name, so
 * Lean, Bounce and Bodies must keep theirs. Both bodies are equipped from the start, though just
 * the smuggler's model is active at first. AddPlayerExpression must run before AddPlayerRagdoll,
 * and the root needs its TovPlayer and controller before arms and expression are added.
 */
#include "content/people/footsteps.hpp"
#include "content/people/head_effects.hpp"
#include "content/people/people_clips.hpp"
#include "content/people/ragdoll.hpp"
#include "content/sounds/body_sounds.hpp"
#include "content/templates/player_movement.hpp"
#include "engine/animation/animation_rig.hpp"
#include "engine/camera/orbital_follow.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/physics/joint.hpp"
#include "helpers/layers.hpp"
#include "npc/dog/bite_police_dog_mode.hpp"
#include "npc/dog/dog_bite_escape.hpp"
#include "npc/networked_npc.hpp"
#include "player/actions.hpp"
#include "player/body/jump_animator.hpp"
#include "player/body/local_front_flip.hpp"
#include "player/body/player_anim.hpp"
#include "player/body/polar_rotation_gate.hpp"
#include "player/body/sit_animator.hpp"
#include "player/body/tov_player_feet_audio.hpp"
#include "player/body/view_arm.hpp"
#include "player/body/view_grip.hpp"
#include "player/body/weapon_animator.hpp"
#include "player/cameras/ragdoll_camera_orbit.hpp"
#include "player/fart_player.hpp"
#include "player/player_emoter.hpp"
#include "player/player_emoter_networking.hpp"
#include "player/player_fart_manager.hpp"
#include "player/player_ladder_sfx.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/player_tackle.hpp"
#include "player/ragdoll_on_fall.hpp"
#include "player/tov_player.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/network_transform.hpp"

namespace Roviraz {
namespace {

constexpr Vec3 Shoulders{0, 1.17f, 0};
constexpr Vec3 Waist{0, 1, 0};

/// It reaches in from the lower right, slimmed so as not to hide what it holds.
void AddViewArm(const Person& body, ViewGrip& grip) {
    constexpr Vec3 Slimming{0.62f, 0.8f, 0.62f};
    const Quat reach = Euler(-112, -24, 0);
    // Places the elbow so that the hand ends up at the grip's origin: the slimmed, turned hand
    // offset is subtracted in advance. The scale set below has to be the same slimming, or the
    // hand drifts off the item.
    SceneObject& elbow = grip.Object().AddChild("ViewArm", reach * (-HandPosition * Slimming), reach);
    elbow.SetLocalScale(Slimming);
    auto& arm = elbow.Add<ViewArm>();
    arm.grip = grip;
    arm.rig = body.armRig;
    arm.upperArm = body.bones[Bone::RightArm];
    arm.forearm = body.bones[Bone::RightForearm];
}

// Attaches a motion that moves its own object. The root must already have a TovPlayer.
template <class Motion>
Motion& AddMotion(const PlayerParts& parts, SceneObject& moved) {
    auto& motion = moved.Add<Motion>();
    motion.player = parts.root.Get<TovPlayer>();
    motion.offsetTransform = moved;
    return motion;
}

// Lean and Bounce carry both bodies, so one tilt and one bounce serve the pair; the squash goes on
// each model's own parent and so needs one per body.
void AddProceduralMotion(const PlayerParts& parts) {
    auto& tilt = AddMotion<PlayerAnimTilt>(parts, *parts.polar.FindChild("Lean"));
    tilt.playerTransform = parts.polar;
    tilt.maxTiltDegrees = 14;
    tilt.forwardBackwardStrength = PlayerAnimStrength::Weak;

    auto& bounce = AddMotion<PlayerAnimBounce>(parts, *parts.polar.FindChild("Bounce"));
    bounce.minYOffset = -0.06f;
    bounce.maxYOffset = 0.06f;

    for (const SceneObject* model : {parts.smuggler.model, parts.officer.model}) {
        auto& squash = AddMotion<PlayerAnimSquashAndStretch>(parts, *model->Parent());
        squash.minHeight = 1.82f;
        squash.maxHeight = 2.18f;
        // No traveller pumps with its steps, so no smuggler may.
        squash.footstepsMultiplier = model == parts.officer.model ? 0.5f : 0;
    }
}

void AddJumping(const Person& body, TovPlayer& player) {
    auto& jumps = body.model->Add<JumpAnimator>();
    jumps.anim = body.animator;
    player.onSharedJump.Subscribe(&jumps, &JumpAnimator::PlayJumpAnimation);
    player.onGroundedAnimation.Subscribe(&jumps, &JumpAnimator::GroundAnimation);
}

void AddSitting(const Person& body) {
    auto& sit = body.model->Add<SitAnimator>();
    sit.anim = body.animator;
    sit.modelTransform = body.model;
}

AudioSource& AddVoice(SceneObject& object, AudioClipPtr clip, float volume) {
    return object.Add<AudioSource>(std::move(clip), volume);
}

PlayerRagdollManager::Rig AddRig(const PlayerParts& parts, const Person& body) {
    RagdollHandler& handler = AddRagdoll(body);
    // Procedural motions would keep moving the body while it is a ragdoll, so they are listed for
    // disabling. Inactive objects are searched too, and both rigs collect the same motions. The
    // list comes out empty if AddProceduralMotion hasn't run.
    for (PlayerAnim* motion : parts.polar.FindChild("Lean")->GetAllInChildren<PlayerAnim>(Inactive::Include))
        handler.extraComponentsToDisable.emplace_back(motion);
    return {handler, body.bones[Bone::Hips], body.bones[Bone::Chest],
            body.bones[Bone::Head]->AddChild("CameraAnchor", SkullPosition), AddDizzyStars(body)};
}

OrbitalFollow& AddFollowCamera(SceneObject& root) {
    SceneObject& camera = root.AddChild("FollowCamera");
    camera.SetActive(false);
    camera.Add<VirtualCamera>().priority = 10;
    camera.Add<RagdollCameraLookGain>();
    auto& circling = camera.Add<RagdollCameraOrbit>();
    circling.sphereCastLayerMask = Layers::BlocksView;
    circling.sphereCastMaxDistance = 4.5f;
    circling.orbitDelay = 1.5f;
    auto& orbit = camera.Add<OrbitalFollow>();
    // Takes the height from the orbit's own cast offset, so that both components agree on the
    // point they circle.
    orbit.centerHeight = RagdollCameraOrbit::SphereCastOffset.y;
    orbit.verticalAngle = 12;
    return orbit;
}

} // namespace

PlayerParts AddPlayerBodies(SceneObject& root) {
    SceneObject& polar = root.AddChild("Polar");
    SceneObject& gate = polar.AddChild("Gate");
    gate.Add<PolarRotationGate>();
    // Flip pivots at the waist, 1 above the feet, and Bodies undoes that offset, so at rest the
    // feet are at 0. Half way through a flip the feet are at 2 while the waist hasn't moved.
    SceneObject& flip = gate.AddChild("Lean").AddChild("Bounce").AddChild("Flip", Waist);
    flip.Add<LocalFrontFlip>();
    SceneObject& feet = flip.AddChild("Bodies", -Waist);

    PlayerParts parts{root, polar, AddTraveller(feet.AddChild("SmugglerShape")),
                      AddOfficer(feet.AddChild("OfficerShape"))};
    parts.officer.model->SetActive(false);
    root.Add<NetworkedNpc>();
    root.SetLayer(Layers::LocalPlayer);
    return parts;
}

void AddPlayerArms(PlayerParts& parts) {
    auto& controller = *parts.root.Get<TovPlayerController>();
    SceneObject& pivot = parts.polar.FindChild("Bodies")->AddChild("ArmPivot", Shoulders);
    // The pivot stays at the shoulders, so its position isn't sent; the owner drives its rotation.
    pivot.Add<NetworkTransform>(NetworkTransform::DrivenBy::Owner).syncPosition = false;
    controller.pivotTransforms = {pivot};

    // Whoever gives the player weapons puts their animator here.
    SceneObject& recoil = pivot.AddChild("Recoil");
    parts.root.Add<WeaponAnimator>();
    // The pivot is already at shoulder height, so that is taken off the target's position: a
    // height of 1.27 becomes 0.1. The AimOffset child starts with no offset of its own, and is
    // what the hands follow.
    parts.ikTargetOffset =
        &recoil.AddChild("Aim", parts.smuggler.armTarget->LocalPosition() - Shoulders).AddChild("AimOffset");

    const auto addGrip = [&](const Person& body) {
        // The first limb is taken to be the right arm, so the rig's list must not be empty or
        // reordered. Both bodies aim at one target, placed from the smuggler's measurements.
        body.armRig->limbs.front().target = parts.ikTargetOffset;
        SceneObject& point = body.model->AddChild("Grip");
        auto& grip = point.Add<ViewGrip>();
        grip.controller = controller;
        grip.hand = body.holdPoint;
        grip.armTarget = parts.ikTargetOffset;
        grip.armPivot = pivot;
        grip.viewOffset = {-0.07f, -0.22f, 0.28f};
        grip.wallLayers = Layers::Walls;
        grip.rig = body.armRig;
        AddViewArm(body, grip);
        return &point;
    };
    parts.smugglerGrip = addGrip(parts.smuggler);
    parts.officerGrip = addGrip(parts.officer);
}

void AddPlayerExpression(PlayerParts& parts) {
    SceneObject& root = parts.root;
    TovPlayer& player = *root.Get<TovPlayer>();
    AddProceduralMotion(parts);

    // Set before the loop, which dereferences it.
    player.feetAudio = AddFeet(root);
    // The officer is copied into a plain Person so that both fit one list. The copies end with the
    // loop, but the scene objects they point at stay. The lambda refers to the player component
    // itself, not to a local, so it holds for as long as that component lives.
    for (const Person& body : {parts.smuggler, Person(parts.officer)}) {
        AddJumping(body, player);
        AddSitting(body);
        SoundFootfalls(body, *player.feetAudio, [&player] { return player.footstepsProgress > 0; });
    }

    auto& emoter = root.Add<PlayerEmoter>();
    emoter.anims = {parts.smuggler.animator, parts.officer.animator};
    emoter.emotes = EmoteClips();
    root.Add<PlayerEmoterNetworking>().emoteAction = &Actions::Emote;

    SceneObject& rear = root.AddChild("Rear", {0, 0.7f, 0});
    // The source has no clip of its own; the clips come through the AudioClipPlayer.
    rear.Add<FartPlayer>().audioClipPlayer =
        rear.Add<Tovrin::AudioClipPlayer>(AddVoice(rear, nullptr, 0.8f), BodySounds::Farts());
    root.Add<PlayerFartManager>();

    auto& ladder = root.Add<PlayerLadderSfx>();
    // Each rung sound gets its own source, at the same spot as the farts.
    for (const AudioClipPtr& rung : BodySounds::LadderRungs())
        ladder.climbAudio.emplace_back(AddVoice(rear, rung, 0.4f));
}

void AddPlayerRagdoll(PlayerParts& parts) {
    SceneObject& root = parts.root;
    auto& manager = root.Add<PlayerRagdollManager>();
    manager.mainCollider = root.Get<CapsuleCollider>();
    manager.smugglerRig = AddRig(parts, parts.smuggler);
    // Officers are never told anything, so only the smuggler's body carries the marker.
    AddCommandMarker(parts.smuggler);
    manager.agentRig = AddRig(parts, parts.officer);
    manager.ragdolledCamera = AddFollowCamera(root);
    root.Add<RagdollOnFall>();
}

// The joint hangs from Polar, so a carried body turns with the player's heading. Looking up, with
// left as its up axis, lays that body on its back with the head to the left. The dive and the
// carry take the officer's animator and rig alone.
void AddPlayerTackle(PlayerParts& parts) {
    SceneObject& root = parts.root;
    auto& bite = root.Add<BitePoliceDogMode>();
    bite.doCupcakeLogs = false;
    // Across the arms and face up, where the body stays below the carrier's eyes.
    bite.biteJoint =
        parts.polar.AddChild("Arms", {0.15f, 1.1f, 0.8f}, LookRotation(Axis::Up, Axis::Left)).Add<GrabJoint>();
    bite.biteJoint->maxTorque = 400;
    root.Add<DogBiteEscape>().escapeAction = &Actions::Escape;

    auto& tackle = root.Add<PlayerTackle>();
    tackle.diveModelAnim = parts.officer.animator;
    tackle.tackleRig = parts.officer.carryRig;
    SceneObject& chest = root.AddChild("TackleSounds", Waist);
    tackle.DashSource = AddVoice(chest, BodySounds::Dive(), 0.6f);
    tackle.rollSfx = AddVoice(chest, BodySounds::Roll(), 0.5f);
    tackle.tackleSuccessSfx = AddVoice(chest, BodySounds::TackleHit(), 0.9f);
    tackle.dropBodySfx = AddVoice(chest, BodySounds::BodyDrop(), 0.5f);
}

} // namespace Roviraz
