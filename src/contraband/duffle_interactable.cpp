/*
 * Runs hiding in a carried bag. The holder's client times the climb and sends CmdHideInDuffle; the
 * server checks again, flags and lists the player, and tells that client to enter, which switches
 * its camera and blocks its controls. To leave, ServerExitBag unlists the player and has their
 * client tumble out. The synced list and each body's isHiding flag belong together, so the
 * server's update removes entries whose flag has dropped.
 */
#include "contraband/duffle_interactable.hpp"

#include "contraband/bag_interactable.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "helpers/activation.hpp"
#include "helpers/ephemeral_rigidbody.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/connection.hpp"
#include "replication/network.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {
namespace {

// Keeps the climb's progress from being divided by zero when there is no clip.
constexpr float ShortestClimbSeconds = 0.01f;

PlayerRagdollManager* BodyOf(uint32_t playerNetId) {
    const SceneObject* player = Network::Find(playerNetId);
    return player ? player->Get<PlayerRagdollManager>() : nullptr;
}

} // namespace

void DuffleInteractable::OnCreate() {
    heldItem = Object().Get<HeldItemInteractable>();
    // The other methods use heldItem unchecked, so without one the component switches itself off.
    if (!heldItem) return SetEnabled(false);
    heldItem->ClientOnTertiaryInteractChanged.Subscribe(this, [this](bool pressed) { localIsLeftClicking = pressed; });
    // Drops a press left over from before the bag changed hands, which would otherwise start a
    // climb by itself.
    heldItem->OnHolderChanged.Subscribe(this, [this] { localIsLeftClicking = false; });
}

void DuffleInteractable::OnStopClient() {
    // The bar belongs to the whole HUD, so it is cancelled only if a climb into this bag is under
    // way.
    if (localHideStartTime && UiHandler::Instance()) UiHandler::Instance()->CancelBar();
    ExitBag();
}

float DuffleInteractable::GetClimbDurationSeconds() const {
    const bool hasClip = climbInBagSfx && climbInBagSfx->clip;
    return std::max(hasClip ? climbInBagSfx->clip->Length() : 0, ShortestClimbSeconds);
}

bool DuffleInteractable::CanHide(const Interactor& interactor) {
    const auto* body = interactor.Object().Get<PlayerRagdollManager>();
    if (!body || body->IsRagdollActive() || body->isHiding) return false;
    // The controller is a local singleton, so the segway rule is applied only where the interactor
    // is the local player.
    const TovPlayerController* controller = interactor.IsLocalPlayer() ? TovPlayerController::Instance() : nullptr;
    return !controller || !controller->Config().IsSegwayModeEnabled();
}

bool DuffleInteractable::CanHolderClimbIn() const {
    const auto* bag = Object().Get<BagInteractable>();
    // IsPrimaryHeld has to be tested before the holder is dereferenced. An object without a
    // BagInteractable passes the first test.
    return (!bag || bag->canHideInsideBag) && heldItem->IsPrimaryHeld() && CanHide(*heldItem->Holder());
}

bool DuffleInteractable::IsListed(const Connection& sender) const {
    const auto* body = sender.PlayerComponent<PlayerRagdollManager>();
    return body && std::ranges::count(hiddenPlayerNetIds, body->NetId()) > 0;
}

bool DuffleInteractable::IsLocalPlayerHiding() {
    const PlayerRagdollManager* body = PlayerRagdollManager::LocalPlayerInstance();
    return body && body->isHiding;
}

void DuffleInteractable::OnUpdate() {
    if (IsServer() && ContainsAnyPeople()) ServerExitPlayersWhoStoppedHiding();
    // The host's own player is told to tumble out a moment later, and must still be inside then.
    if (localPlayer && !IsServer() && !IsLocalPlayerHiding()) ExitBag();
    // Letting go, losing the bag or becoming unable to hide turns this false, and UpdateClimb then
    // cancels the climb.
    UpdateClimb(localIsLeftClicking && heldItem->IsHeldByLocalPlayer() && CanHolderClimbIn());
}

// Runs late in the frame, so that the bodies follow the bag to where its carrier has just put it.
void DuffleInteractable::OnLateUpdate() {
    for (const uint32_t playerNetId : hiddenPlayerNetIds)
        if (const PlayerRagdollManager* body = BodyOf(playerNetId); body && body->isHiding)
            body->Object().SetPosition(bagCenter->Position());
}

void DuffleInteractable::UpdateClimb(bool isClimbing) {
    if (!isClimbing && !localHideStartTime) return;
    UiHandler* hud = UiHandler::Instance();
    if (!isClimbing) {
        localHideStartTime = {};
        if (hud) hud->CancelBar();
        // The server takes this only from the holder, so nothing is sent once the bag has none.
        if (heldItem->Holder()) CmdSetClimbInSfxState(false);
        return;
    }
    if (!localHideStartTime) {
        // Timed by network time, as the climbing sound plays, and not by game time, which counts no frame for more
        // than a third of a second: on a machine that draws one frame a second the climb took three times its sound.
        localHideStartTime = Network::Time();
        if (hud) hud->StartHeldBar(Colors::White);
        CmdSetClimbInSfxState(true);
    }
    // With a clip of 2 seconds, half a second after the start gives 0.25.
    const float progress = Clamp01(float((Network::Time() - *localHideStartTime) / GetClimbDurationSeconds()));
    if (hud) hud->UpdateChargeFill(progress);
    if (progress < 1) return;
    // Makes the next update take the cancelling branch, which clears the start time and the bar.
    // Without it the command would go out again on each frame until the server's answer arrived.
    localIsLeftClicking = false;
    CmdHideInDuffle();
}

void DuffleInteractable::ServerSetClimbInSfxState(Connection& sender, bool shouldPlay) {
    if (heldItem->IsHeldBy(sender)) RpcSetClimbInSfxState(shouldPlay);
}

void DuffleInteractable::SetClimbInSfxState(bool shouldPlay) {
    if (climbInBagSfx && climbInBagSfx->IsPlaying() != shouldPlay)
        shouldPlay ? climbInBagSfx->Play() : climbInBagSfx->Stop();
}

void DuffleInteractable::ServerHide(Connection& sender) {
    // Asked again here because the holder or their state may have changed while the command was on
    // its way.
    if (!heldItem->IsHeldBy(sender) || !CanHolderClimbIn()) return;
    // Read before the drops below, which take the bag out of the player's hand.
    PlayerInteractor& player = *heldItem->PlayerHolder();
    player.PlayerRagdoll()->isHiding = true;
    if (!IsListed(sender)) hiddenPlayerNetIds.Add(player.NetId());
    player.ServerDropHipItem();
    player.ServerDropHeldItem();
    // Sent from here because the player has let go of the bag, and ServerSetClimbInSfxState would
    // refuse their own request.
    RpcSetClimbInSfxState(false);
    TargetHideInDuffle.SendTo(&sender);
}

void DuffleInteractable::EnterBag() {
    SetShown(bagCamera, true);
    localPlayer = TovPlayerController::Instance();
    if (!localPlayer) return;
    // Jumping only asks to leave. The controls come back in ExitBag, after the server has ended
    // the hiding.
    localPlayer->OnJumpInputChanged.Subscribe(this, [this](bool pressed) {
        if (pressed && IsLocalPlayerHiding()) CmdExitBag();
    });
    localPlayer->OnMoveInputChanged.Subscribe(this, [this](Vec2 input) { localMoveInput = input; });
    localPlayer->Teleport(bagCenter->Position());
    // ExitBag removes both blockers under this same key; one left behind would keep the player
    // from moving.
    localPlayer->blocker.SimulationBlockers.Add(this);
    localPlayer->blocker.InputBlockers.Add(this);
}

void DuffleInteractable::OnPhysicsStep() {
    if (!localPlayer || SqrLength(localMoveInput) <= 0.0001f || heldItem->Holder() || !Camera::Main()) return;
    const SceneObject& view = Camera::Main()->Object();
    // Flattening and normalizing keep the push from weakening when the camera looks down. The
    // direction is normalized once more below, so a diagonal input of (1, 1), 1.41 long, pushes no
    // harder than a straight one.
    const Vec3 direction =
        Normalized(Flat(view.Forward())) * localMoveInput.y + Normalized(Flat(view.Right())) * localMoveInput.x;
    CmdApplyForce(Normalized(direction) * moveForceMultiplier);
}

void DuffleInteractable::ServerApplyForce(Connection& sender, Vec3 force) {
    Rigidbody* body = heldItem->ephemeralRigidbody ? heldItem->ephemeralRigidbody->Rigidbody() : nullptr;
    if (!body || heldItem->Holder() || !IsListed(sender)) return;
    // Limits whatever the client sent to a horizontal impulse of one physics step.
    const Vec3 impulse = ClampLength(Flat(force), moveForceMultiplier);
    const float speed = Length(body->Velocity());
    const float speedAfter = Length(body->Velocity() + impulse / std::max(body->mass, 0.0001f));
    // Above 7 metres a second only what does not add speed passes. At 8, with a mass of 1, an
    // impulse of 1.5 against the motion gives 6.5 and is applied, while one along it gives 9.5 and
    // is dropped.
    if (speed <= maxSpeedBeforeNoForce || speedAfter <= speed) body->AddForce(impulse, ForceMode::Impulse);
}

void DuffleInteractable::ServerOnExitRequested(Connection& sender) {
    if (IsListed(sender)) ServerExitBag(sender.PlayerComponent<PlayerRagdollManager>()->NetId());
}

bool DuffleInteractable::ServerKickEveryoneOutOfBag() {
    if (!RequireServer()) return false;
    // The loop ends because each ServerExitBag removes an entry, even for a player who has left.
    bool anybody = false;
    while (ContainsAnyPeople()) anybody |= ServerExitBag(hiddenPlayerNetIds.Items().back());
    return anybody;
}

void DuffleInteractable::ServerExitPlayersWhoStoppedHiding() {
    // Walks over a copy, because ServerExitBag removes from the list itself.
    for (const uint32_t playerNetId : std::vector(hiddenPlayerNetIds.Items()))
        if (const PlayerRagdollManager* body = BodyOf(playerNetId); !body || !body->isHiding)
            ServerExitBag(playerNetId);
}

bool DuffleInteractable::ServerExitBag(uint32_t playerNetId) {
    // The id must be in the list, or the index would lie past its end; the callers take it from
    // there or check IsListed first. It is removed before the body is looked up, so that a player
    // who has left is cleared too.
    hiddenPlayerNetIds.RemoveAt(
        static_cast<int>(std::ranges::find(hiddenPlayerNetIds, playerNetId) - hiddenPlayerNetIds.begin()));
    PlayerRagdollManager* body = BodyOf(playerNetId);
    if (!body) return false;
    body->isHiding = false;
    TargetExitBag.SendTo(body->Owner());
    return true;
}

void DuffleInteractable::TumbleOut() {
    if (TovPlayerController* controller = TovPlayerController::Instance()) controller->Teleport(bagCenter->Position());
    ExitBag();
    // Has to start after ExitBag, which stops this very task.
    localExitRagdollCoroutine = After(exitBagRagdollDelaySeconds, [] {
        if (auto* body = PlayerRagdollManager::LocalPlayerInstance())
            body->CmdBeginRagdoll({}, exitBagRagdollSeconds, {});
    });
}

void DuffleInteractable::ExitBag() {
    localExitRagdollCoroutine.Stop();
    localMoveInput = {0, 0};
    SetShown(bagCamera, false);
    // The exchange leaves localPlayer null, so a second call finds nothing to undo.
    if (TovPlayerController* controller = std::exchange(localPlayer, nullptr)) {
        controller->OnJumpInputChanged.Unsubscribe(this);
        controller->OnMoveInputChanged.Unsubscribe(this);
        controller->blocker.SimulationBlockers.Remove(this);
        controller->blocker.InputBlockers.Remove(this);
    }
    if (IsServer() && ContainsAnyPeople()) ServerKickEveryoneOutOfBag();
}

} // namespace Roviraz
