/*
 * Lets an agent dive at or grab a target and then carry it. The owner's client checks its own
 * cooldowns, plays the effects and sends a command; the server checks role, state and distance
 * again before `biteMode` takes hold. That hold comes back as synced state, which drives the
 * carrying arms, the client's joint and the grab cooldown. `OnUpdate` puts the component to rest
 * when nothing is left to do, so the events subscribed in `OnCreate` must wake it.
 */
#include "player/player_tackle.hpp"

#include "engine/animation/animation_rig.hpp"
#include "engine/animation/animator.hpp"
#include "engine/input/input_receiver.hpp"
#include "engine/physics/joint.hpp"
#include "engine/render/camera.hpp"
#include "engine/widgets/picture.hpp"
#include "match/arrest_interactable.hpp"
#include "match/civilian_attacks.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "npc/dog/bite_police_dog_mode.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/actions.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/reach.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/settings_ui.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

/// Metres between the middles of two capsules that touch, and that the dive's push covers.
constexpr float TouchingReach = 1.2f;
constexpr float DiveLength = 5.5f;
constexpr float GrabReach = 6;
/// Of the carrying pose's weight, each second.
constexpr float ArmSpeed = 20;

} // namespace

bool PlayerTackle::IsAgent() const {
    return pmm && pmm->isAgent;
}

bool PlayerTackle::IsHoldingSomeoneSynced() const {
    return biteMode && biteMode->isBitingSyncVar;
}

bool PlayerTackle::CanTackle() const {
    if ((prm && prm->IsRagdollActive()) || localIsTackling || !IsAgent()) return false;
    const TovPlayerController* controller = TovPlayerController::Instance();
    if (controller && (controller->Config().IsSegwayModeEnabled() || !controller->blocker.CanTakeInput())) return false;
    // Falling and diving each start a clock of their own, and both must have run out.
    return ragdolledInstant.IsOutsideCooldown(tackleCooldown) && tackleInstant.IsOutsideCooldown(tackleCooldown);
}

bool PlayerTackle::CanOverrideTackle(const PlayerRagdollManager* targetPrm) const {
    // The role is not checked here; the server does that in `ServerMayAttack`.
    return IsLocalPlayer() && !localIsTackling && targetPrm != prm && grabInstant.IsOutsideCooldown(tackleCooldown);
}

bool PlayerTackle::LocalTryTacklePlayer(PlayerRagdollManager* targetPrm) {
    if (!CanOverrideTackle(targetPrm)) return false;
    alreadyTackledThisTackle = true;
    // The last argument marks a grab, which the server judges by the arrest rules and `GrabReach`
    // instead of the length of a dive.
    CmdTacklePlayer(targetPrm, {}, true);
    SharedSfx(Sound::Tackle);
    return true;
}

void PlayerTackle::LocalDropBody() {
    if (!IsHoldingSomeoneSynced()) return;
    SharedSfx(Sound::Drop);
    CmdReleaseBite();
    // Started at once rather than when the release comes back. `LocalWatchCooldowns` starts it
    // again when it sees the synced flag fall.
    grabInstant = TovInstant::Time();
    Log::Info("[PlayerTackle] Grab cooldown started (body dropped).");
}

GrabJoint* PlayerTackle::GetBiteJoint() const {
    return biteMode ? biteMode->biteJoint.Get() : nullptr;
}

void PlayerTackle::ServerReleaseBite() {
    if (biteMode) biteMode->ServerReleaseBite();
}

void PlayerTackle::OnCreate() {
    pmm = Object().Get<PlayerModeManager>();
    prm = Object().Get<PlayerRagdollManager>();
    biteMode = Object().Get<BitePoliceDogMode>();
    // The value is ignored because both the start and the end of a hold give the arms somewhere to
    // move.
    if (biteMode) biteMode->OnBitingChanged.Subscribe(this, [this](bool) { SetResting(false); });
    if (prm) prm->OnRagdollStateChanged.Subscribe(this, [this](bool) { SetResting(false); });
    if (auto* receiver = Object().Get<InputReceiver>())
        receiver->Listen(Actions::Tackle, this, &PlayerTackle::OnCrouch);
    if (auto* controller = Object().Get<TovPlayerController>())
        controller->OnControllerColliderHitOccurred.Subscribe(this, &PlayerTackle::OnControllerColliderHit);
}

void PlayerTackle::OnStartLocalPlayer() {
    SetResting(false);
    ClaimLocalPlayerInstance();
    // The image has to be set before `BlankTackleBar`, which does nothing without one.
    if (UiHandler::Instance()) tackleBarImage = UiHandler::Instance()->tackleBar;
    BlankTackleBar();
    Log::Info("[PlayerTackle] Local player started. Tackle bar set transparent.");
}

void PlayerTackle::OnStopLocalPlayer() {
    ReleaseLocalPlayerInstance();
    BlankTackleBar();
    tackleBarImage = nullptr;
}

void PlayerTackle::OnUpdate() {
    // Repeated each frame while the carrier is down, which is why `MayRest` keeps the server awake
    // for that time.
    if (IsServer() && prm && prm->IsRagdollActive()) ServerReleaseBite();
    if (IsLocalPlayer()) {
        if (!IsServer()) ClientCarryBody();
        LocalWatchCooldowns();
        LocalUpdateTackleBar();
    }
    // At 20 a second the arms go from weight 0 to 1 in 0.05 seconds.
    if (tackleRig)
        tackleRig->SetWeight(
            MoveTowards(tackleRig->Weight(), IsHoldingSomeoneSynced() ? 1 : 0, ArmSpeed * Time::Delta()));
    if (MayRest()) SetResting(true);
}

bool PlayerTackle::MayRest() const {
    // Going down, getting up, a hold's start and end and becoming this peer's player each wake it.
    const bool armsInPlace = !tackleRig || tackleRig->Weight() == (IsHoldingSomeoneSynced() ? 1.f : 0.f);
    // The owner's component stays awake, since its cooldown watch and bar need every frame.
    return !IsLocalPlayer() && !(IsServer() && prm && prm->IsRagdollActive()) && armsInPlace;
}

void PlayerTackle::OnCrouch(InputValue value) {
    if (value.isPressed && SettingsUi::ExistsAndIsClosed() && CanTackle()) Start(CoTackle());
}

Routine PlayerTackle::CoTackle() {
    SharedSfx(Sound::Dive);
    After(rollSoundEffectDelaySeconds, [this] { SharedSfx(Sound::Roll); });
    // Anyone being carried is let go before the dive.
    CmdReleaseBite();
    localIsTackling = true;
    // Each dive gets one hit; `OnControllerColliderHit` sets this once a target has been accepted.
    alreadyTackledThisTackle = false;
    LocalSetIsDiving(true);

    // Without a controller there is no push and no wait, and the dive ends straight away with its
    // cooldown started.
    if (const Ref<TovPlayerController> controller = TovPlayerController::Instance()) {
        controller->blocker.StrafeCameraBlockers.Add(this);
        controller->AddKnockback({GetVector(knockbackUpwardFactor), knockbackImpulse, knockbackDuration});
        co_await Seconds(tackleDurationSeconds);
        // The controller may have gone during the wait, so the reference is tested again.
        if (controller) controller->blocker.StrafeCameraBlockers.Remove(this);
    }

    // The cooldown counts from the end of the dive, not from the key press.
    tackleInstant = TovInstant::Time();
    Log::Info("[PlayerTackle] Tackle cooldown started.");
    LocalSetIsDiving(false);
    localIsTackling = false;
}

/// The level part is not normalised first, so looking steeply up or down makes for a steeper dive.
Vec3 PlayerTackle::GetVector(float upwardT) const {
    const Vec3 forward = (Camera::Main() ? Camera::Main()->Object() : Object()).Forward();
    // With an `upwardT` of 0.25, a level look gives 0.75 forward and 0.25 up, about 18 degrees.
    // Looking 60 degrees down halves the level part to 0.375, and the dive rises at about 34
    // degrees.
    return Normalized(Lerp(Flat(forward), Axis::Up, upwardT));
}

void PlayerTackle::OnControllerColliderHit(const ControllerHit& hit) {
    if (!localIsTackling || alreadyTackledThisTackle || !IsAgent()) return;
    // The collider may sit on a child object, while the ragdoll managers are looked up on the
    // root.
    const SceneObject& root = hit.collider->Object().Root();
    auto* player = root.Get<PlayerRagdollManager>();
    auto* npc = root.Get<NpcRagdollManager>();
    if (player && player != prm && !player->IsRagdollActive()) {
        CmdTacklePlayer(player, {}, false);
    } else if (npc && !npc->IsRagdolled()) {
        CmdTackleNpc(npc, {});
    } else {
        // Walls, the player's own body and targets already down do not use up the dive's one hit.
        return;
    }
    alreadyTackledThisTackle = true;
    SharedSfx(Sound::Tackle);
}

void PlayerTackle::LocalSetIsDiving(bool value) {
    // Applied here first so that the owner's animation does not wait for the network.
    SetIsDiving(value);
    CmdSetIsDiving(value);
}

void PlayerTackle::SetIsDiving(bool value) {
    for (Animator* animator : {diveAnim.Get(), diveModelAnim.Get()})
        if (animator) animator->SetBool("isDiving", value);
}

void PlayerTackle::SharedSfx(Sound sound) {
    PlaySfx(sound);
    CmdPlaySfx(sound);
}

void PlayerTackle::PlaySfx(Sound sound) {
    // The value of `Sound` is used as the index, so this order must match it. A value out of range
    // or an unset source plays nothing.
    const std::array sources{DashSource.Get(), rollSfx.Get(), tackleSuccessSfx.Get(), dropBodySfx.Get()};
    const auto index = static_cast<size_t>(sound);
    if (index < sources.size() && sources[index]) sources[index]->Play();
}

void PlayerTackle::LocalWatchCooldowns() {
    const bool isDown = prm && prm->IsRagdollActive();
    // The old state is swapped out on each call, so the clock starts on the frame the player goes
    // down and not again while it lies there or gets up.
    if (!std::exchange(wasLocalRagdolled, isDown) && isDown) {
        ragdolledInstant = TovInstant::Time();
        Log::Info("[PlayerTackle] Ragdoll cooldown started.");
    }
    // Catches releases the owner did not ask for, such as the server ending the hold because the
    // carrier fell.
    if (std::exchange(wasHoldingLastFrame, IsHoldingSomeoneSynced()) && !IsHoldingSomeoneSynced()) {
        grabInstant = TovInstant::Time();
        Log::Info("[PlayerTackle] Grab cooldown started (release detected).");
    }
}

void PlayerTackle::LocalUpdateTackleBar() {
    if (!tackleBarImage) return;
    float fill = 1;
    // The clock with the longest left to run decides. With a cooldown of 4 seconds, a dive 1
    // second ago gives 0.25 and a grab 3 seconds ago gives 0.75, so the bar shows 0.25. The small
    // minimum avoids dividing by zero.
    for (const TovInstant& start : {tackleInstant, grabInstant, ragdolledInstant})
        if (start.IsInitialized()) fill = std::min(fill, start.ElapsedSecondsF() / std::max(tackleCooldown, 0.0001f));

    // True only on the frame the bar becomes full, so the log line is not repeated.
    if (std::exchange(wasShowingRechargeBar, fill < 1) && fill >= 1)
        Log::Info("[PlayerTackle] Tackle bar finished recharging and is now transparent.");
    if (fill >= 1) return BlankTackleBar();
    // Maps the sine from -1..1 to 0..1, so the alpha swings between its two limits.
    const auto flash = static_cast<float>(std::sin(Time::Now() * tackleBarFlashSpeed) + 1) / 2;
    tackleBarImage->fillAmount = fill;
    tackleBarImage->color = Colors::White.WithAlpha(Lerp(tackleBarMinAlpha, tackleBarMaxAlpha, flash));
}

void PlayerTackle::BlankTackleBar() {
    if (!tackleBarImage) return;
    tackleBarImage->fillAmount = 1;
    tackleBarImage->color = Colors::White.WithAlpha(0);
}

void PlayerTackle::ClientCarryBody() {
    GrabJoint* joint = GetBiteJoint();
    // A joint can only come from `biteMode`, so past this point `biteMode` is known to exist.
    if (!joint) return;
    RagdollHandler* carried = nullptr;
    if (const NpcRagdollManager* npc = biteMode->bittenNpcSyncVar) carried = npc->GetRagdollHandler();
    if (const PlayerRagdollManager* player = biteMode->bittenPlayerSyncVar)
        carried = player->GetCurrentRagdollHandler();
    // The joint and the network switches are touched only when the carried body changes.
    if (carried == targetRagdollHandler) return;

    // The previous body must get its network transforms back before the reference to it is
    // replaced, or it would stay cut off from them.
    if (targetRagdollHandler) targetRagdollHandler->SetForceDisableNetworkTransforms(false);
    targetRagdollHandler = carried;
    // While carried, the body follows the local joint; incoming network transforms would pull
    // against it.
    if (carried) carried->SetForceDisableNetworkTransforms(true);
    joint->SetConnectedBody(carried ? biteMode->TryGetWienerRigidbody(*carried) : nullptr);
}

bool PlayerTackle::ServerMayAttack() const {
    // This includes the check for `biteMode`, which both attack handlers then use without testing
    // it again.
    return biteMode && IsAgent() && !(prm && prm->IsRagdollActive());
}

void PlayerTackle::ServerTacklePlayer(Connection& sender, NetRef<PlayerRagdollManager> targetPrm, Vec3, bool isGrab) {
    PlayerRagdollManager* target = targetPrm;
    if (!ServerMayAttack() || !target || target == prm) return;
    // Measured at the hips while the target is down, because its object stays where it fell. This
    // matters for a grab, which does not require a standing target.
    const Vec3 at = target->GetTargetTransform().Position();
    if (isGrab) {
        auto* arrest = target->Object().Get<ArrestInteractable>();
        auto* interactor = Object().Get<PlayerInteractor>();
        if (!arrest || !interactor || !arrest->CanInteract(*interactor) || !IsWithinReach(sender, at, GrabReach))
            return;
    } else if (target->IsRagdollActive() || !IsWithinReach(sender, at, TouchingReach, DiveLength)) {
        // Someone already down cannot be taken by a dive, only by a grab.
        return;
    }
    biteMode->ServerBitePlayer(*target, true);
    ServerLogAttack(*target, isGrab ? logMessageAttack2Verb : logMessageAttackVerb);
}

void PlayerTackle::ServerTackleNpc(Connection& sender, NetRef<NpcRagdollManager> targetNpc, Vec3) {
    NpcRagdollManager* target = targetNpc;
    if (!ServerMayAttack() || !target || target->IsRagdolled()) return;
    // Checked before the punishment below, so a claim from too far away has no effect at all.
    if (!IsWithinReach(sender, target->Object().Position(), TouchingReach, DiveLength)) return;

    // An officer who is off to jail cannot carry the traveller along.
    if (ServerPunishCivilianAttack(Object(), logMessageAttackVerb))
        target->ServerBeginRagdoll({}, {}, false, false);
    else
        biteMode->ServerBiteNpc(*target, true);
}

void PlayerTackle::ServerLogAttack(const PlayerRagdollManager& victim, const std::string& verb) {
    const auto* attackerName = Object().Get<PlayerName>();
    const auto* victimName = victim.Object().Get<PlayerName>();
    const PlayerModeManager* victimRole = victim.GetPlayerModeManager();
    // The hold has already been made by now, so a missing name or role costs only the log entry.
    if (!LogManager::Instance() || !attackerName || !victimName || !victimRole) return;
    LogManager::Instance()->RpcAppendPlayerMessagePlayer(attackerName->playerName, IsAgent(), " " + verb + " ",
                                                         victimName->playerName, victimRole->isAgent);
}

} // namespace Roviraz
