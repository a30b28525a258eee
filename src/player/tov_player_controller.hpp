#pragma once

#include "engine/core/singleton.hpp"
#include "engine/physics/character_controller.hpp"
#include "player/tov_player_blocker.hpp"
#include "player/tov_player_config.hpp"
#include "player/tov_player_knockback_envelope.hpp"

namespace Roviraz {

class ChildSkinnedMeshRendererToggle;
class MeshRenderer;
class PlayerRagdollManager;
class SwipeTouchpad;
struct InputValue;

/// Moves the local player and carries the view camera. It is enabled only on its owner's peer, where it is
/// `Instance()`. Others bend its motion through `blocker`, the two `Enqueue` calls and knockbacks. The view's half is
/// in tov_player_controller_view.cpp.
class TovPlayerController final : public Component, public Singleton<TovPlayerController> {
public:
    enum class CameraMode { FirstPerson, ShoulderThirdPerson, BehindThirdPerson, LToggleThirdPerson };
    enum class BaseCameraMode { FirstPerson, ShoulderThirdPerson };

    /// After those who queue a multiplier or join a blocker set in their own update.
    static constexpr int ExecutionOrder = 100;

    TovPlayerBlocker blocker;
    /// Turns with the player's heading; the root never turns.
    Ref<SceneObject> polarTransform;
    /// The pitch pivot of the camera mode in force. The template gives the first-person one.
    Ref<SceneObject> cameraTransform;
    /// Parts of the body that follow the pitch.
    std::vector<Ref<SceneObject>> pivotTransforms;
    /// A pitch pivot and the camera's mount on it; first person stands in for any that is missing.
    Ref<SceneObject> shoulderCamPivot, shoulderCamTransform;
    Ref<SceneObject> behindCamPivot, behindCamTransform;
    Ref<SceneObject> lTripodWorldTransform;
    std::vector<Ref<MeshRenderer>> shadowsOnlyWhenEnabled;
    std::vector<Ref<ChildSkinnedMeshRendererToggle>> meshRendererToggles;
    /// While this has members the player sees its own body even in first person.
    RefList<Component> RequireVisibleMeshRenderers;
    Ref<SwipeTouchpad> touchpad;
    bool useTouchPad = false;

    /// Each makes the controller itself a member of the matching blocker set.
    bool debugBlockInput = false;
    bool debugBlockSprint = false;
    bool debugBlockJump = false;
    bool debugBlockSimulation = false;
    bool debugBlockMovement = false;
    bool debugBlockStrafe = false;
    bool debugBlockCameraStrafe = false;

    Event<> onJumped;
    Event<> OnJumpedExtraEvent;
    /// (fallHeight, impactSpeed), and then also whether a new jump began in the same frame.
    Event<float, float> onLanded;
    Event<float, float, bool> onLandedExtra;
    Event<> OnTeleported;
    Event<const ControllerHit&> OnControllerColliderHitOccurred;
    /// These four fire whatever the blocker sets say, so whoever blocks the player can take its input.
    Event<Vec2> OnMoveInputChanged;
    Event<bool> OnJumpInputChanged;
    Event<bool> OnSprintInputChanged;
    /// (yaw, pitch)
    Event<float, float> OnLookChanged;

    /// This frame's state, for others to read. The first three are raw input.
    Vec2 movementVector;
    bool isSprinting = false;
    bool isJumping = false;
    bool isMoving = false;
    bool isGrounded = false;
    float velocityY = 0;
    /// The pitch in degrees; positive looks down.
    float lookY = 0;

    TovPlayerConfig& Config() const { return *config; }
    /// Null while the controller is disabled.
    CharacterController* GetCharacterController() const { return characterController; }
    Vec3 CurrentVelocity() const { return characterController ? characterController->Velocity() : Vec3(); }
    Vec3 CurrentHorizontalVelocity() const { return Flat(CurrentVelocity()); }
    float CurrentHorizontalSpeed() const { return Length(CurrentHorizontalVelocity()); }
    /// What the legs are doing, whether or not something is in the way.
    Vec3 IntendedVelocity() const { return lastHorizontalVelocity; }
    float NominalMaxHorizontalSpeed() const { return config->SprintSpeed() + config->AirborneSpeedBoost(); }
    float GetTargetSpeed() const;
    bool HasMoveInput() const { return SqrLength(movementVector) >= 1e-10f; }
    bool IsActuallySprinting() const { return (config->IsSegwayModeEnabled() || isSprinting) && blocker.CanSprint(); }
    bool IsFalling() const { return fallTimer <= 0; }
    bool IsAtTerminalVelocity() const { return -velocityY >= config->terminalVelocity; }
    bool IsThoroughlyGrounded() const { return thoroughlyGroundedTimer > config->timeToBeThoroughlyGrounded; }
    static float GetVelocityToReachHeight(float height, float gravity) { return std::sqrt(-2 * gravity * height); }
    float GetVelocityToReachHeight(float height) const { return GetVelocityToReachHeight(height, config->gravity); }

    /// These two act on the next move only: repeat them on every frame for a lasting effect.
    void EnqueueAdditionalSpeed(float speedMultiplier) { additionalSpeed *= speedMultiplier; }
    void EnqueueAdditionalVelocity(Vec3 velocity) { additionalVelocity += velocity; }
    void AddKnockback(const TovPlayerKnockbackEnvelope& envelope) { knockbackEnvelopes.push_back(envelope); }
    void ClearAdditionalSpeed() { additionalSpeed = 1; }
    void ClearAdditionalVelocity() { additionalVelocity = {}; }
    void ClearKnockback() { knockbackEnvelopes.clear(); }
    void ResetJumpTimer() { jumpTimer = config->timeBetweenJumps; }
    void ResetState(bool clearBlockers, bool clearMovementVariables);
    /// Puts the feet there, for every peer at once. It breaks any bite.
    void Teleport(Vec3 position, bool resetState = true);
    /// Puts the feet of a body that the host has just let up where it lay. The host has already ended the knock-down
    /// and its bite: telling it so again, a round trip late, would end the next ones.
    void StandUpAt(Vec3 position);
    /// Puts the feet where the host has sent the player, or let them out. The host ended any knock-down and bite there
    /// itself; one begun since, in the trip that this news took, is not this teleport's to end.
    void FollowHostTo(Vec3 position);
    /// Turns the body and the view to `yaw` degrees, looking level, as one arriving somewhere faces its way.
    void Face(float yaw);

    /// Degrees to the right and downward, before sensitivities.
    void Look(Vec2 delta);
    void SetLookY(float pitch);
    void IncrementLookY(float increment) { SetLookY(lookY + increment); }
    CameraMode EffectiveCameraMode() const;
    bool IsThirdPerson() const { return EffectiveCameraMode() != CameraMode::FirstPerson; }
    /// Whether the player would see its own body, were nobody forcing it.
    bool IsBodyVisible() const;
    /// Mounts the view camera for the mode in force.
    void SetCameraParent();
    void UpdateMeshRendererVisibility(bool forceVisible = false);
    /// Whether walls have pushed the third-person camera so near that it would be inside the head.
    bool IsBoomPulledIn() const;
    void OnBoomPulledIn();
    void OnLCamToggle();

private:
    void MoveFeet(Vec3 position, bool resetState, bool wasRagdolled);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnMove(InputValue value);
    void OnSprint(InputValue value);
    void OnJump(InputValue value);
    void OnLook(InputValue value);
    void OnThirdPersonToggle(InputValue value);
    void OnBehindCamToggle(InputValue value);
    static Routine CoClearAtEndOfFrame(bool* flag);

    void MirrorDebugBlockers();
    void Simulate();
    bool CheckGround() const;
    bool WantsAndMayJump() const;
    bool TryJump();
    void TrackAirTime(bool jumped);
    float FallHeight() const { return velocityY * velocityY / (-2 * config->gravity); }
    void ReportHardLanding(float fallVelocity);
    float ProductAdditionalSpeed();
    Vec3 IntegrateAdditionalVelocity();
    Vec3 TargetVelocity();
    Vec3 SteerSegway(Vec3 velocity) const;
    void MoveStep(bool jumped);
    void KeepSegwayMomentum();

    void ReadDeveloperKeys();
    void RefreshCameraRig(std::string_view reason);
    void ApplyPitch();
    void ApplyPitchPivots();
    void DetachCamera();
    void SetOwnRenderersHidden(bool hidden);

    Ref<TovPlayerConfig> config;
    Ref<CharacterController> characterController;
    Ref<PlayerRagdollManager> ragdollManager;
    CollisionFlags collisionFlags;
    float jumpTimer = 0;
    float fallTimer = 0;
    float thoroughlyGroundedTimer = 0;
    TovInstant groundedInstant;
    bool hasReportedFall = false;
    Vec3 lastHorizontalVelocity;
    float additionalSpeed = 1;
    Vec3 additionalVelocity;
    std::vector<TovPlayerKnockbackEnvelope> knockbackEnvelopes;

    Ref<SceneObject> defaultCamPivot;
    Ref<SceneObject> gameUi;
    BaseCameraMode baseCameraMode = BaseCameraMode::FirstPerson;
    bool behindCamHeld = false;
    bool lCamToggled = false;
    BaseCameraMode cachedBaseCameraModeBeforeL = BaseCameraMode::FirstPerson;
    bool cachedBehindHeldBeforeL = false;
};

} // namespace Roviraz
