/*
 * Handles what the owning player's client does while its body is down: it hands over controls and
 * camera, takes them back, and turns key presses into requests to the host. Struggling goes out
 * once per accepted jump press. Giving up needs a key held down: `OnGiveUp` only records the key,
 * `LocalUpdateGiveUp` acts when that record changes, and `CoGiveUp` fills a bar before
 * `LocalFinishGiveUp` picks the outcome. An arrest hold is polled, and requests to stay down are
 * repeated for as long as it lasts.
 */
#include "engine/camera/orbital_follow.hpp"
#include "engine/input/input_action.hpp"
#include "helpers/tov_camera.hpp"
#include "match/arrest_interactable.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_teleporter.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "ui/settings_ui.hpp"
#include "ui/struggling_and_give_up_ui.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {

void PlayerRagdollManager::OnStopLocalPlayer() {
    LocalEndGiveUp();
    ReleaseLocalPlayerInstance();
}

void PlayerRagdollManager::LocalBlockControls(bool blocked) {
    controller->blocker.SimulationBlockers.SetMember(this, blocked);
    controller->blocker.InputBlockers.SetMember(this, blocked);
    controller->blocker.MoveBlockers.SetMember(this, blocked);
    controller->UpdateMeshRendererVisibility();
}

void PlayerRagdollManager::LocalGiveUpControls() {
    if (!controller) return;
    if (TovCamera* camera = TovCamera::Instance(); camera && CurrentRig().cameraAnchor) {
        camera->Object().SetParent(CurrentRig().cameraAnchor, false);
        // Clearing the local pose puts the camera exactly on the anchor, whatever offset it had
        // under its former parent.
        camera->Object().SetLocalPose({});
    }
    LocalBlockControls(true);
    if (CharacterController* capsule = controller->GetCharacterController()) capsule->SetEnabled(false);
}

void PlayerRagdollManager::LocalTakeControlsBack(Vec3 hips) {
    if (auto* arrest = Object().Get<ArrestInteractable>()) arrest->CancelArrest();
    if (!controller) return;
    LocalBlockControls(false);
    // A body can lie where nobody can stand: under a stair, or behind a bench.
    const CharacterController* capsule = controller->GetCharacterController();
    // If no room is found near the hips, the player stands up at the object's own position. With
    // no capsule to search with, the hips are used as they are.
    controller->StandUpAt(capsule ? capsule->FindRoomNear(hips).value_or(Object().Position()) : hips);
    controller->SetCameraParent();
}

void PlayerRagdollManager::UpdateRagdolledCameraState() {
    if (!IsLocalPlayer() || !ragdolledCamera) return;
    ragdolledCamera->followTarget = CurrentRig().chest;
    const bool isShown = isRagdollActive || isHiding;
    ragdolledCamera->Object().SetActive(isShown);
    // Once the follow camera is hidden, its angles are copied to the controller, so the view keeps
    // facing the way the player last looked.
    if (isShown || !controller) return;
    controller->SetLookY(ragdolledCamera->verticalAngle);
    controller->polarTransform->SetRotation(Euler(0, ragdolledCamera->horizontalAngle, 0));
}

void PlayerRagdollManager::OnJump(InputValue value) {
    if (!value.isPressed || !SettingsUi::ExistsAndIsClosed() || !isRagdollActive) return;
    // The block holds back smugglers only; an agent's press still goes through, at strength 120
    // instead of 60.
    if (isStrugglingBlocked && playerModeManager && !IsAgent()) return;
    CmdJumpedWhileRagdolled(StruggleStrength());
    if (auto* prompts = StrugglingAndGiveUpUi::Instance()) prompts->OnStruggle();
}

void PlayerRagdollManager::OnGiveUp(InputValue value) {
    // A release is always recorded, but a press counts only with the settings closed.
    localIsGiveUpPressed = value.isPressed && SettingsUi::ExistsAndIsClosed();
}

void PlayerRagdollManager::LocalUpdateGiveUp() {
    // `std::exchange` stores the new key state and returns the old one, so equal values mean
    // nothing changed. After a finished give-up the state stays true while the key is held, so the
    // key must be let go before another can start.
    if (std::exchange(localIsGivingUp, localIsGiveUpPressed) == localIsGiveUpPressed) return;
    LocalEndGiveUp();
    if (localIsGivingUp) giveUpRoutine = Start(CoGiveUp());
}

void PlayerRagdollManager::LocalEndGiveUp() {
    if (giveUpRoutine.IsRunning() && UiHandler::Instance()) UiHandler::Instance()->CancelBar();
    giveUpRoutine.Stop();
    // A zero timer also makes `LocalIsGivingUpAndDebounced` false, even if the key is still down.
    localGiveUpTimer = 0;
}

Routine PlayerRagdollManager::CoGiveUp() {
    if (UiHandler::Instance()) UiHandler::Instance()->StartChargeBar(giveUpSeconds, giveUpBarColor);
    while (localGiveUpTimer < giveUpSeconds) {
        localGiveUpTimer += Time::Delta();
        // With 0.5 seconds to fill, a timer of 0.25 shows half a bar.
        if (UiHandler::Instance()) UiHandler::Instance()->UpdateChargeFill(localGiveUpTimer / giveUpSeconds);
        co_await NextFrame();
    }
    LocalEndGiveUp();
    LocalFinishGiveUp();
}

void PlayerRagdollManager::LocalFinishGiveUp() {
    auto* teleporter = Object().Get<PlayerTeleporter>();
    if (!teleporter) return;
    const bool isInMatch = GameManager::Instance() && GameManager::Instance()->gameStarted;
    // A smuggler in a running match takes only this path. An agent in a match goes to the cop
    // spawn and the give-up is announced; outside a match it is announced and the player goes to
    // the lobby.
    if (isInMatch && !IsAgent()) return CmdArrest(teleporter, std::string(GaveUpAndJailedText));

    if (isInMatch) teleporter->CmdTeleportToTeamSpawn(playerModeManager.Get(), PlayerTeleporter::TeamSpawn::Cop);
    CmdGiveUp(playerModeManager.Get(), std::string(GaveUpText));
    if (!isInMatch) teleporter->TeleportToLobby();
}

/// While an officer holds on for an arrest, the victim's own client keeps asking to stay down.
void PlayerRagdollManager::LocalUpdateArrestHold() {
    constexpr float SecondsBetweenExtensions = 0.05f;
    const auto* arrest = isRagdollActive ? Object().Get<ArrestInteractable>() : nullptr;
    // The window is widened by the notify lag: with a lag of 0.1 the hold counts until 0.3 seconds
    // after the last report. A body that is no longer down is never held.
    const bool isHeld =
        arrest && arrest->TimeSinceLastHoldingNotify() < isHoldingStickyness + arrest->holdingNotifyLag.Get();
    // Sent once, on the change from held to not held, so that the extra time down does not outlast
    // the hold.
    if (std::exchange(localIsHeldForArrest, isHeld) && !isHeld) CmdRecoverImmediatelyIfShould();

    localRecoveryExtensionTimer = isHeld ? localRecoveryExtensionTimer + Time::Delta() : 0;
    // With frames of 0.02 seconds the third one reaches 0.06 and sends. Each request asks for 0.2
    // seconds, so successive requests overlap and a late one need not let the victim up.
    if (localRecoveryExtensionTimer <= SecondsBetweenExtensions) return;
    localRecoveryExtensionTimer = 0;
    CmdExtendRecoveryTimerByAtLeast(arrestHeldRecoveryExtensionSeconds, true);
}

} // namespace Roviraz
