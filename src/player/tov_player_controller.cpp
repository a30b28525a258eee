/*
 * Turns input, gravity, knockbacks and queued effects into one character controller move per
 * frame, and sets the player down elsewhere on a teleport. The move, sprint and jump handlers
 * store values and raise events; OnUpdate then settles the blockers and runs Simulate. There the
 * order matters: the jump needs a fresh ground check and replaces the gravity just added, and the
 * move needs the jump's result. Queued multipliers and velocities last for one frame, whether it
 * simulates or not. Wanted motion lives in velocityY and lastHorizontalVelocity, apart from the
 * speed the character controller reports, and comparing the two reveals ceilings, slopes and
 * walls.
 */
#include "player/tov_player_controller.hpp"

#include "engine/input/input_receiver.hpp"
#include "engine/physics/physics.hpp"
#include "npc/dog/dog_bite_escape.hpp"
#include "player/actions.hpp"
#include "player/body/view_arm.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/ragdoll_on_fall.hpp"
#include "player/swipe_touchpad.hpp"
#include "player/tov_player_repulsion.hpp"
#include "replication/network_transform.hpp"
#include "ui/settings_ui.hpp"

namespace Roviraz {

float TovPlayerController::GetTargetSpeed() const {
    if (!HasMoveInput() || !blocker.CanTakeInput() || !blocker.CanMove()) return 0;
    const float base = IsActuallySprinting() ? config->SprintSpeed() : config->WalkSpeed();
    // isGrounded stays true through the frame of take-off, so the wish to jump is tested as well
    // and the boost starts with the jump itself.
    return !isGrounded || WantsAndMayJump() ? base + config->AirborneSpeedBoost() : base;
}

// Stops all motion and refills the timers. With clearBlockers the sets are emptied of everyone's
// members, not just this controller's.
void TovPlayerController::ResetState(bool clearBlockers, bool clearMovementVariables) {
    if (clearMovementVariables) {
        isMoving = isSprinting = isJumping = false;
        lookY = 0;
        movementVector = {};
    }
    velocityY = 0;
    isGrounded = false;
    collisionFlags = {};
    thoroughlyGroundedTimer = 0;
    ResetJumpTimer();
    // A full timer means not falling, so touching the ground soon after a reset raises no landing
    // event.
    fallTimer = config->timeToFall;
    // Far enough back that no jump is allowed in mid-air.
    groundedInstant = TovInstant::Time().Offset(-1);
    lastHorizontalVelocity = {};
    ClearAdditionalSpeed();
    ClearAdditionalVelocity();
    ClearKnockback();
    if (clearBlockers) blocker.ClearAllBlockers();
    // Comes last because the pivots depend on both the pitch and the pivot blockers, which may
    // just have changed.
    ApplyPitchPivots();
}

void TovPlayerController::Teleport(Vec3 position, bool resetState) {
    // Read once, before the bite is released, so that both uses below see the same answer.
    const bool wasRagdolled = ragdollManager && ragdollManager->IsRagdollActive();
    if (auto* escape = Object().Get<DogBiteEscape>()) escape->CmdForceReleaseBite();
    MoveFeet(position, resetState, wasRagdolled);
    if (ragdollManager && !wasRagdolled) ragdollManager->CmdRecover();
    OnTeleported();
}

void TovPlayerController::StandUpAt(Vec3 position) {
    // Passing false for wasRagdolled makes MoveFeet clear the blocker sets and enable the
    // character controller, even if it was off.
    MoveFeet(position, true, false);
    OnTeleported();
}

void TovPlayerController::FollowHostTo(Vec3 position) {
    MoveFeet(position, true, ragdollManager && ragdollManager->IsRagdollActive());
    OnTeleported();
}

void TovPlayerController::MoveFeet(Vec3 position, bool resetState, bool wasRagdolled) {
    // A ragdolled player keeps its blockers, so whatever holds it down stays in force after the
    // move.
    if (resetState) ResetState(!wasRagdolled, false);

    // Switching it off and on makes it forget its speed and what it stood on.
    const bool wasSolid = characterController && characterController->IsEnabled();
    if (characterController) characterController->SetEnabled(false);
    Object().SetPosition(position);
    // A ragdolled player gets back the state it had before; any other player ends up with the
    // character controller on.
    if (characterController) characterController->SetEnabled(wasSolid || !wasRagdolled);
    if (auto* transform = Object().Get<NetworkTransform>()) transform->Teleport();
}

void TovPlayerController::OnCreate() {
    config = Object().Get<TovPlayerConfig>();
    ragdollManager = Object().Get<PlayerRagdollManager>();
    // Remembered here because RefreshCameraRig overwrites cameraTransform with the pivot of the
    // mode in force.
    defaultCamPivot = cameraTransform;
    if (useTouchPad) touchpad = GetWorld().Find<SwipeTouchpad>(Inactive::Include);

    auto* receiver = Object().Get<InputReceiver>();
    if (!receiver) return;
    receiver->Listen(Actions::Move, this, &TovPlayerController::OnMove);
    receiver->Listen(Actions::Sprint, this, &TovPlayerController::OnSprint);
    receiver->Listen(Actions::Jump, this, &TovPlayerController::OnJump);
    receiver->Listen(Actions::Look, this, &TovPlayerController::OnLook);
    receiver->Listen(Actions::ThirdPersonToggle, this, &TovPlayerController::OnThirdPersonToggle);
    receiver->Listen(Actions::BehindCamToggle, this, &TovPlayerController::OnBehindCamToggle);
}

void TovPlayerController::OnEnable() {
    // These have nothing to do while the controller is off, and rest.
    for (TovPlayerRepulsion* repulsion : Object().GetAllInChildren<TovPlayerRepulsion>(Inactive::Include))
        repulsion->SetResting(false);
    for (ViewArm* arm : Object().GetAllInChildren<ViewArm>(Inactive::Include)) arm->SetResting(false);
    // Made on each enable and destroyed in OnDisable, so the config's values are read afresh here.
    // Afterwards OnUpdate follows changes of the radius only.
    characterController = Object().Add<CharacterController>();
    characterController->slopeLimit = config->slopeLimit;
    characterController->stepOffset = config->stepOffset;
    characterController->skinWidth = config->skinWidth;
    characterController->minMoveDistance = config->minMoveDistance;
    characterController->sceneryLayers = config->sceneryLayers;
    characterController->SetCenter(config->center);
    characterController->SetRadius(config->radius);
    characterController->SetHeight(config->height);
    characterController->onHit.Subscribe(this,
                                         [this](const ControllerHit& hit) { OnControllerColliderHitOccurred(hit); });

    // Precedes the camera rig, which then applies the level pitch set here.
    ResetState(true, true);
    RefreshCameraRig("OnEnable");
    SetOwnRenderersHidden(true);
    // A second controller still moves its player; it just does not become Instance().
    if (!Instance()) return ClaimInstance();
    Log::Warning("Multiple active TovPlayerController instances detected. There should only be one. The singleton "
                 "initialization is being skipped.");
}

void TovPlayerController::OnStart() {
    gameUi = GetWorld().FindByTag("GameUi", Inactive::Include);
}

void TovPlayerController::OnDisable() {
    if (characterController) {
        characterController->SetEnabled(false);
        characterController->DestroyComponent();
    }
    characterController = nullptr;
    ResetState(true, true);
    DetachCamera();
    SetOwnRenderersHidden(false);
    ReleaseInstance();
}

// Drains fall speed that gravity has stored up while the ground slows the real descent. With the
// defaults, a stored -12 against a real -2 differs by 10, more than 4, so it halves to -6. The gap
// is then exactly 4 and the decay stops.
void TovPlayerController::OnPhysicsStep() {
    if (!blocker.CanSimulate() || !collisionFlags.below) return;
    const float actual = CurrentVelocity().y;
    if (velocityY < -config->staticVelocity && actual < 0 && actual - velocityY > config->fallVelocityMaxDiscrepancy)
        velocityY *= config->fallVelocityDiscrepancyDecay;
}

void TovPlayerController::OnUpdate() {
    if (touchpad && useTouchPad) {
        DebugLog("TouchInput =>({:.2f}, {:.2f})", touchpad->SwipeInput().x, touchpad->SwipeInput().y);
        Look(touchpad->SwipeInput());
    }
    ReadDeveloperKeys();
    if (!Approximately(config->radius, characterController->Radius())) characterController->SetRadius(config->radius);
    // Must precede the CanSimulate check, so that a debug flag counts in the same frame.
    MirrorDebugBlockers();

    characterController->SetEnabled(blocker.CanSimulate());
    // Neither blockers nor held input may be cleared here: emptying the sets would end the freeze
    // after a single frame.
    if (!blocker.CanSimulate()) return ResetState(false, false);
    // With no time elapsed there is nothing to move, but the queues are still emptied, or
    // multipliers repeated on each paused frame would compound.
    if (Time::Delta() > 0) return Simulate();
    ClearAdditionalSpeed();
    ClearAdditionalVelocity();
}

void TovPlayerController::OnMove(InputValue value) {
    movementVector = value.vector;
    // Listeners hear of no movement unless the settings screen exists and is closed, while
    // movementVector keeps the raw value.
    OnMoveInputChanged(SettingsUi::ExistsAndIsClosed() ? value.vector : Vec2());
}

void TovPlayerController::OnSprint(InputValue value) {
    isSprinting = value.isPressed;
    OnSprintInputChanged(value.isPressed && SettingsUi::ExistsAndIsClosed());
    Start(CoClearAtEndOfFrame(&isSprinting));
}

void TovPlayerController::OnJump(InputValue value) {
    isJumping = value.isPressed;
    OnJumpInputChanged(value.isPressed && SettingsUi::ExistsAndIsClosed());
    Start(CoClearAtEndOfFrame(&isJumping));
}

// Leaves the flag readable for the rest of the frame in which the handler ran, then drops it. The
// flag points into the controller that starts the routine.
Routine TovPlayerController::CoClearAtEndOfFrame(bool* flag) {
    co_await EndOfFrame();
    *flag = false;
}

void TovPlayerController::MirrorDebugBlockers() {
    blocker.InputBlockers.SetMember(this, debugBlockInput);
    blocker.SprintBlockers.SetMember(this, debugBlockSprint);
    blocker.JumpBlockers.SetMember(this, debugBlockJump);
    blocker.SimulationBlockers.SetMember(this, debugBlockSimulation);
    blocker.MoveBlockers.SetMember(this, debugBlockMovement);
    blocker.StrafeBlockers.SetMember(this, debugBlockStrafe);
    blocker.StrafeCameraBlockers.SetMember(this, debugBlockCameraStrafe);
}

void TovPlayerController::Simulate() {
    // Finished knockbacks go first, so they add no velocity to this frame.
    std::erase_if(knockbackEnvelopes, [](const auto& envelope) { return envelope.IsComplete(); });
    for (const auto& envelope : knockbackEnvelopes) EnqueueAdditionalVelocity(envelope.GetVelocity());

    // Saved before gravity, a jump or the landing changes velocityY, because ReportHardLanding
    // judges the speed the frame began with.
    const float fallVelocity = velocityY;
    isGrounded = CheckGround();
    if (isGrounded) groundedInstant = TovInstant::Time();
    velocityY = std::max(velocityY + config->gravity * Time::Delta(), -config->terminalVelocity);
    const bool jumped = TryJump();
    TrackAirTime(jumped);
    MoveStep(jumped);
    ApplyPitchPivots();
    ReportHardLanding(fallVelocity);
}

bool TovPlayerController::CheckGround() const {
    Physics& physics = Physics::Current();
    // The default offset of -0.3 puts the centre 0.3 above the feet, so a radius of 0.475 reaches
    // 0.175 below them.
    const Vec3 center = Object().Position() - Axis::Up * config->groundCheckOffset;
    if (physics.CheckSphere(center, config->groundCheckRadius, config->GroundLayers())) return true;
    // Wedged between two slopes, or on the very lip of a ledge: held up, but with nothing right underfoot.
    const bool isHeldUp = velocityY <= -config->staticVelocity && std::abs(CurrentVelocity().y) < 0.01f;
    // The wider sphere, about 0.594 by default, counts only while the player is pressed down yet
    // not descending; otherwise ground would be found too early in a fall.
    return isHeldUp && physics.CheckSphere(center, 1.25f * config->groundCheckRadius, config->GroundLayers());
}

// The speed limit stops a jump at touchdown from cancelling a fall hard enough to knock the player
// down. With gravity -15 and a height of 10 it is sqrt(300), about 17.3.
bool TovPlayerController::WantsAndMayJump() const {
    return isJumping && blocker.CanTakeInput() && blocker.CanJump() &&
           std::abs(velocityY) <= GetVelocityToReachHeight(config->ragdollFallHeight);
}

// The take-off speed replaces velocityY outright, so a jump in the grace period after a ledge is
// as high as one from the ground. By default it is sqrt(45), about 6.71, less 0.25 at 30 frames a
// second.
bool TovPlayerController::TryJump() {
    if (!WantsAndMayJump() || jumpTimer > 0) return false;
    // By default the jump timer of 0.3 seconds outlasts this grace of 0.1, so leaving the ground
    // once cannot give two jumps.
    if (!isGrounded && groundedInstant.ElapsedSeconds() >= config->coyoteTime) return false;
    ResetJumpTimer();
    // Half a frame of gravity makes the jump as high at 30 frames a second as at 240.
    velocityY = GetVelocityToReachHeight(config->jumpHeight) + config->gravity * Time::Delta() / 2;
    onJumped();
    OnJumpedExtraEvent();
    return true;
}

void TovPlayerController::TrackAirTime(bool jumped) {
    if (isGrounded) {
        // Tested before fallTimer is refilled below, so a landing is reported once, and small
        // bumps shorter than timeToFall are not reported.
        if (IsFalling()) {
            onLanded(FallHeight(), std::abs(velocityY));
            onLandedExtra(FallHeight(), std::abs(velocityY), jumped);
        }
        // Only a lower bound, so the upward speed of a jump that began this frame survives.
        if (IsThoroughlyGrounded()) velocityY = std::max(velocityY, -config->staticVelocity);
        fallTimer = config->timeToFall;
        thoroughlyGroundedTimer += Time::Delta();
    } else {
        // Stops just below zero, where IsFalling stays true until the ground refills the timer.
        if (fallTimer >= 0) fallTimer -= Time::Delta();
        thoroughlyGroundedTimer = 0;
    }
    if (jumpTimer >= 0) jumpTimer -= Time::Delta();
}

void TovPlayerController::ReportHardLanding(float fallVelocity) {
    // The stored speed outlasts the impact by several frames.
    const bool isFast = std::abs(fallVelocity) > GetVelocityToReachHeight(config->ragdollFallHeight);
    if (!isFast) hasReportedFall = false;
    // The exchange runs only when the first two tests let it, so the flag is set by a fall that is
    // really reported, and then silences the following frames until the speed drops.
    if (!isFast || !collisionFlags.below || std::exchange(hasReportedFall, true)) return;
    if (auto* onFall = Object().Get<RagdollOnFall>()) onFall->LocalOnFell(fallVelocity, FallHeight());
}

// Empties the queue and bounds the size but keeps the sign, so a negative product reverses the
// motion. With the default range 0.1 becomes 0.25, and -8 becomes -4.
float TovPlayerController::ProductAdditionalSpeed() {
    const float product = std::exchange(additionalSpeed, 1);
    const auto [least, most] = config->additionalSpeedMultiplierRange;
    return Sign(product) * Clamp(std::abs(product), least, most);
}

// Returns a displacement, already multiplied by the frame time. It joins the move after the
// smoothing, so a push acts at full strength at once.
Vec3 TovPlayerController::IntegrateAdditionalVelocity() {
    return std::exchange(additionalVelocity, {}) * Time::Delta();
}

Vec3 TovPlayerController::TargetVelocity() {
    const Vec2 input{blocker.CanStrafe() ? movementVector.x : 0, movementVector.y};
    // Taken before the early return, so multipliers queued while standing still do not carry over
    // to a later frame.
    const float multiplier = ProductAdditionalSpeed();
    isMoving = SqrLength(input) >= 1e-10f && blocker.CanMove() && blocker.CanTakeInput();
    if (!isMoving) return {};
    const Vec3 sideways = config->IsSegwayModeEnabled() ? Vec3() : polarTransform->Right() * input.x;
    // Normalizing keeps diagonals from being faster: input (1, 1) has length 1.41 but gives the
    // same speed as (0, 1).
    return Normalized(sideways + polarTransform->Forward() * input.y) * multiplier * GetTargetSpeed();
}

/// A segway's momentum swings round toward the way it faces, or the opposite way in reverse.
Vec3 TovPlayerController::SteerSegway(Vec3 velocity) const {
    const Vec3 forward = polarTransform->Forward();
    const Vec3 heading = Normalized(velocity) == Vec3() ? forward : Normalized(velocity);
    // Without forward or backward input the current direction decides, so a segway rolling in
    // reverse goes on in reverse.
    const Vec3 wanted = forward * Sign(movementVector.y != 0 ? movementVector.y : Dot(heading, forward));
    // At the default 180 degrees a second, a frame of 0.02 seconds turns the momentum by at most
    // 3.6 degrees and leaves its length alone.
    const float mostDegrees = config->segwayDirectionTurnSpeed * Time::Delta();
    return AngleAxis(Clamp(SignedAngle(heading, wanted, Axis::Up), -mostDegrees, mostDegrees), Axis::Up) * velocity;
}

void TovPlayerController::MoveStep(bool jumped) {
    const Vec3 target = TargetVelocity();
    Vec3 current = config->IsSegwayModeEnabled() ? SteerSegway(lastHorizontalVelocity) : lastHorizontalVelocity;
    float acceleration = isGrounded ? config->Acceleration() : config->NonGroundedAcceleration();
    // Negative when the target lies behind the current velocity along its own direction: going 5
    // with a target of 3 gives 5 * -2 = -10, which is slowing down.
    if (Dot(current, target - current) < 0) acceleration *= config->DecelerationFactor();
    // Closes a fraction of the gap, not a fixed step: an acceleration of 3 over 0.02 seconds
    // covers 6% of it.
    current = Lerp(current, target, acceleration * Time::Delta());
    if (jumped) current = MoveTowards(current, target, config->jumpInstantHorizontalVelocityDelta);
    lastHorizontalVelocity = current;

    collisionFlags =
        characterController->Move((current + Axis::Up * velocityY) * Time::Delta() + IntegrateAdditionalVelocity());
    if (config->IsSegwayModeEnabled()) return KeepSegwayMomentum();
    // Rising was asked for but did not happen, so the upward speed is dropped and the player falls
    // at once instead of hanging at the ceiling.
    if (const bool hitHead = velocityY > 0 && CurrentVelocity().y <= 0; hitHead) velocityY = 0;
}

/// Speed that a slope took away turns into rise or fall. What a wall or a kerb took is gone: turned upward it would
/// fling a rider who grazed a pillar metres into the air.
void TovPlayerController::KeepSegwayMomentum() {
    const Vec3 actual = CurrentVelocity();
    // Wanting 10 and getting 8 horizontally leaves sqrt(100 - 64) = 6 to turn into rise or fall.
    // The maximum with zero covers a move that came out faster than wanted.
    const float lost = std::sqrt(std::max(SqrLength(lastHorizontalVelocity) - SqrLength(Flat(actual)), 0.f));
    const bool isDownhill = actual.y < -std::numeric_limits<float>::epsilon();
    if (collisionFlags.below && !collisionFlags.sides && lost > std::abs(velocityY))
        velocityY = isDownhill ? -lost : lost;
    // Adopting the real speed means that a wall stops a segway, whereas on foot the wanted
    // velocity persists.
    lastHorizontalVelocity = Flat(actual);
}

} // namespace Roviraz
