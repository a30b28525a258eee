/*
 * Knocks a player down and stands them up again, with the server deciding and the peers following.
 * ServerBeginRagdoll starts a fall or adds to one under way, and OnUpdate ends it once
 * Network::Time() reaches recoveryTime. The Delta methods bring the collider, rigs, controls and
 * camera into line with the isRagdollActive, isHiding and isStrugglingBlocked flags. The ragdoll
 * itself starts in BeginRagdoll, reached by broadcast or, when that leaves the body standing, from
 * OnPhysicsStep.
 */
#include "player/player_ragdoll_manager.hpp"

#include "engine/animation/animation_rig.hpp"
#include "engine/input/input_receiver.hpp"
#include "gadgets/taser_ragdoll_utils.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_revealing_actions.hpp"
#include "match/player_teleporter.hpp"
#include "player/actions.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/hiding_in_bag_ui.hpp"

namespace Roviraz {
namespace {

/// The most that an honest client asks for: the last jump on a traffic cone.
constexpr float StrongestOwnImpulse = 200;
constexpr float LongestOwnKnockDown = 5;
constexpr float FastestOwnLaunch = 20;

constexpr float FastestInheritedRise = 10;
/// A player who seems faster than this, in metres a second, was teleported.
constexpr float FastestPlayer = 80;
/// How long a body that should be down may stay animated, waiting for its broadcast.
constexpr float CatchUpSeconds = 0.1f;

} // namespace

float PlayerRagdollManager::TimeUntilRecovery() const {
    // Can fall slightly below zero on a peer where the time is up but the flag has not been
    // cleared yet.
    return isRagdollActive ? static_cast<float>(recoveryTime - Network::Time()) : 0;
}

// While the player is down the ragdoll moves and the player's object does not, so the hips tell
// where the player really is.
SceneObject& PlayerRagdollManager::GetTargetTransform() const {
    return isRagdollActive && CurrentRig().hips ? *CurrentRig().hips : Object();
}

PlayerRevealingActions* PlayerRagdollManager::GetPlayerRevealingActions() const {
    return Object().Get<PlayerRevealingActions>();
}

void PlayerRagdollManager::ServerBeginRagdoll(Vec3 impulse, float ragdollSeconds, Vec3 extraVelocity, bool instantStun,
                                              bool isTase) {
    if (!RequireServer()) return;
    // Both factors are plain multipliers and apply together: 4 seconds at 0.5 for an agent and 2
    // for drunkenness make 4 again.
    const float seconds =
        ragdollSeconds * (IsAgent() ? agentRagdollTimePercentage : 1) * (isDrunk ? drunkMultiplier : 1);
    isHiding = false;
    // Has to run before ServerKnockDown raises isRagdollActive, or each first hit would block
    // struggling as a second one does.
    if (instantStun || isRagdollActive) isStrugglingBlocked = true;

    RagdollHandler* handler = GetCurrentRagdollHandler();
    if (!isRagdollActive) {
        ServerKnockDown(impulse, seconds, extraVelocity);
    } else if (handler) {
        handler->ServerApplyImpulse(impulse);
        ServerExtendRecoveryTimerByAtLeast(seconds, false);
    }
    if (isTase) Start(TaserRagdollUtils::CoTaser(handler));
}

void PlayerRagdollManager::ServerExtendRecoveryTimerByAtLeast(float byAtLeastSeconds, bool becauseOfArrestHold) {
    if (!RequireServer() || !isRagdollActive) return;
    const double target = Network::Time() + byAtLeastSeconds;
    // Times do not add up: with 3 seconds left, asking for 2 changes nothing and asking for 5
    // leaves 5, not 8. Returning here also keeps the reason as it was, so a short hold does not
    // relabel a longer knock-down.
    if (recoveryTime >= target) return;
    recoveryTime = target;
    isRecoveryExtensionBecauseOfArrestHold = becauseOfArrestHold;
}

void PlayerRagdollManager::OnCreate() {
    playerModeManager = Object().Get<PlayerModeManager>();
    controller = Object().Get<TovPlayerController>();
    for (AnimationRig* rig : Object().GetAllInChildren<AnimationRig>(Inactive::Include)) rigs.emplace_back(rig);
    // Gives the first velocity measurement a real starting point, or the player would seem to have
    // leapt here.
    lastPosition = Object().Position();

    auto* receiver = Object().Get<InputReceiver>();
    if (!receiver) return;
    receiver->Listen(Actions::Jump, this, &PlayerRagdollManager::OnJump);
    receiver->Listen(Actions::GiveUp, this, &PlayerRagdollManager::OnGiveUp);
}

/// Mends a body that disagrees with the flag: for somebody who joined late, or whose role changed while down.
void PlayerRagdollManager::OnPhysicsStep() {
    const RagdollHandler* handler = GetCurrentRagdollHandler();
    const bool isLate = isRagdollActive && handler && !handler->IsActive();
    // Only an unbroken delay counts; one step in which flag and body agree sets the timer back to
    // zero.
    clientRagdolledButNotActiveTimer = isLate ? clientRagdolledButNotActiveTimer + Time::PhysicsDelta : 0;
    // The push of the original hit is not known here, so the body simply drops where it stands.
    if (clientRagdolledButNotActiveTimer > CatchUpSeconds) BeginRagdoll({}, {}, IsAgent());
    if (!isRagdollActive) StandBodyUp();
}

void PlayerRagdollManager::OnUpdate() {
    EndStandInOnceMoved();
    if (IsServer()) {
        ServerMeasureVelocity();
        if (isRagdollActive && Network::Time() >= recoveryTime) ServerRecover();
    }
    if (IsLocalPlayer()) {
        LocalUpdateGiveUp();
        LocalUpdateArrestHold();
    }
}

SceneObject* PlayerRagdollManager::GetStandingTransform() const {
    return controller ? controller->polarTransform.Get() : nullptr;
}

bool PlayerRagdollManager::IsAgent() const {
    return playerModeManager && playerModeManager->isAgent;
}

void PlayerRagdollManager::ServerKnockDown(Vec3 impulse, float seconds, Vec3 extraVelocity) {
    Vec3 inherited = extraVelocity + lastCharacterControllerVelocity;
    // Only the vertical part is limited: a fall at 30 metres a second is passed on as 10, while
    // sideways speed stays whole.
    inherited.y = Clamp(inherited.y, -FastestInheritedRise, FastestInheritedRise);
    // Agents keep what they hold; others drop it with the same velocity that their body gets.
    if (auto* interactor = Object().Get<PlayerInteractor>(); interactor && playerModeManager && !IsAgent())
        interactor->ServerTryDropHeldItem(inherited, true);

    // Set outright: a later time may be left over from a knock-down that ended early.
    recoveryTime = Network::Time() + seconds;
    isRecoveryExtensionBecauseOfArrestHold = false;
    // The role travels with the broadcast, so that peers pick the rig the server meant even if
    // their own view of the role differs.
    RpcBeginRagdoll(impulse, inherited, IsAgent());
    isRagdollActive = true;
}

/// By the frame, as the player is moved: between two physics steps lie sometimes two frames and sometimes none.
void PlayerRagdollManager::ServerMeasureVelocity() {
    // Avoids dividing by zero. As lastPosition stays untouched, the movement is counted in the
    // next frame that has a length.
    if (Time::Delta() <= 0) return;
    const Vec3 position = Object().Position();
    const Vec3 velocity = (position - std::exchange(lastPosition, position)) / Time::Delta();
    // A jump of 2 metres in 0.02 seconds would be 100 metres a second. It counts as no speed at
    // all rather than as 80, so a teleport does not fling the body.
    lastCharacterControllerVelocity = Length(velocity) < FastestPlayer ? velocity : Vec3();
}

// Limits what is asked for before the ordinary knock-down: an impulse of length 500 keeps its
// direction but shrinks to 200, and 8 seconds become 5.
void PlayerRagdollManager::ServerKnockSelfDown(Vec3 impulse, float ragdollSeconds, Vec3 extraVelocity) {
    ServerBeginRagdoll(ClampLength(impulse, StrongestOwnImpulse), Clamp(ragdollSeconds, 0, LongestOwnKnockDown),
                       ClampLength(extraVelocity, FastestOwnLaunch));
}

void PlayerRagdollManager::ServerExtendForOwner(float byAtLeastSeconds, bool becauseOfArrestHold) {
    ServerExtendRecoveryTimerByAtLeast(std::min(byAtLeastSeconds, arrestHeldRecoveryExtensionSeconds),
                                       becauseOfArrestHold);
}

void PlayerRagdollManager::ServerRecoverIfOnlyHeld() {
    // True only if the last change to recoveryTime came from an arrest hold. Otherwise the
    // knock-down runs its full time.
    if (isRecoveryExtensionBecauseOfArrestHold) ServerRecover();
}

void PlayerRagdollManager::ServerStruggle(float multiplier) {
    // The upper bound is worked out here by StruggleStrength, so a larger multiplier from the
    // caller gains nothing.
    if (RagdollHandler* handler = GetCurrentRagdollHandler())
        handler->ServerFishFlop(Clamp(multiplier, 0, StruggleStrength()));
}

void PlayerRagdollManager::ServerAnnounceGiveUp(NetRef<PlayerModeManager> pmm, const std::string& message) {
    // The reference has to be this player's own and the text the fixed one; anything else is
    // dropped silently.
    if (pmm && pmm.Get() == playerModeManager.Get() && message == GaveUpText)
        LogManager::ServerPostPlayerMessage(Object(), message);
}

void PlayerRagdollManager::ServerJailForGivingUp(NetRef<PlayerTeleporter> teleporter, const std::string& message) {
    if (teleporter && &teleporter->Object() == &Object() && message == GaveUpAndJailedText)
        teleporter->ServerCatchToPrisonThenReturnBomber(message);
}

void PlayerRagdollManager::BeginRagdoll(Vec3 impulse, Vec3 inheritedVelocity, bool ragdollAsAgent) {
    if (RagdollHandler* handler = (ragdollAsAgent ? agentRig : smugglerRig).handler)
        handler->EnableRagdoll(IsServer(), impulse, inheritedVelocity);
    // The broadcast may come before the flag. In that case DeltaIsRagdollActive updates the camera
    // when the flag follows.
    if (isRagdollActive) UpdateRagdolledCameraState();
}

void PlayerRagdollManager::PlayCollision(Vec3 point) {
    if (RagdollHandler* handler = GetCurrentRagdollHandler()) handler->PlayRagdollCollisionSounds(point);
}

void PlayerRagdollManager::DeltaIsRagdollActive() {
    const bool isDown = isRagdollActive;
    OnRagdollStateChanged(isDown);
    RefreshMainCollider();
    if (IsServer() && !isDown) isStrugglingBlocked = false;
    for (AnimationRig* rig : rigs) {
        if (isDown) rig->SetWeight(0);
        rig->SetEnabled(!isDown);
    }

    // Read before StandBodyUp ends the ragdoll, since the hips may move once animation takes over.
    const Vec3 hips = CurrentRig().hips ? CurrentRig().hips->Position() : Object().Position();
    if (IsLocalPlayer()) {
        isDown ? LocalGiveUpControls() : LocalTakeControlsBack(hips);
    } else if (!isDown && controller) {
        StandIn(hips);
    }
    if (!isDown) StandBodyUp();
    UpdateRagdolledCameraState();
}

void PlayerRagdollManager::DeltaIsHiding() {
    OnIsHidingStateChanged(isHiding);
    RefreshMainCollider();
    if (IsLocalPlayer() && HidingInBagUi::Instance()) HidingInBagUi::Instance()->SetOverlayShown(isHiding);
    UpdateRagdolledCameraState();
}

void PlayerRagdollManager::DeltaIsStrugglingBlocked() {
    // Both rigs are set, so that a change of role cannot leave stars showing on the other body.
    for (const Rig* rig : {&smugglerRig, &agentRig}) SetShown(rig->dizzyStarsGo, isStrugglingBlocked);
}

void PlayerRagdollManager::RefreshMainCollider() {
    // Both flags have to be down, so whichever clears last turns the collider on: a player who
    // stands up while hiding stays without one.
    if (mainCollider) mainCollider->SetEnabled(!isRagdollActive && !isHiding);
}

/// Both bodies, since the role may have changed while the player was down.
void PlayerRagdollManager::StandBodyUp() {
    for (RagdollHandler* handler : {smugglerRig.handler.Get(), agentRig.handler.Get()})
        if (handler && handler->IsActive()) handler->DisableRagdoll();
}

/// The player's object is still where it was knocked down, until its owner's teleport to the hips arrives. Meanwhile
/// the body is shown at the hips, or it would flash up at the old place.
void PlayerRagdollManager::StandIn(Vec3 hips) {
    controller->polarTransform->SetPosition(hips);
    // Keeps the object's old position, not the hips, because EndStandInOnceMoved waits for the
    // object to leave it.
    standIn = {Object().Position(), TovInstant::Time()};
}

void PlayerRagdollManager::EndStandInOnceMoved() {
    constexpr double LongestWait = 1;
    // Any change of position ends the wait. The one-second limit covers a player who gets up
    // exactly where they fell, whose position never changes.
    if (!standIn || (Object().Position() == standIn->fellAt && standIn->since.IsInsideCooldown(LongestWait))) return;
    // Puts the body back on the player's object, undoing the world position set by StandIn.
    controller->polarTransform->SetLocalPosition({});
    standIn.reset();
}

} // namespace Roviraz
