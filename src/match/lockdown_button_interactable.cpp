/*
 * Runs a lockdown from a button press: the server opens the timed door, stamps the press time and
 * posts a log line. The cooldown is worked out from that synced stamp, so cap, cover and siren
 * follow in OnUpdate from shared state without messages of their own. The start of a game clears
 * both door and cooldown.
 */
#include "match/lockdown_button_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "facilities/break_room_door.hpp"
#include "helpers/activation.hpp"
#include "match/game_manager.hpp"
#include "match/lockdown_button_visual.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_name.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {

bool LockdownButtonInteractable::IsAnyLockdownActive() {
    // The list holds a button only between its OnStartClient and OnStopClient.
    return LockdownInstances().FindIf([](const LockdownButtonInteractable& button) { return button.door->IsOpen(); });
}

bool LockdownButtonInteractable::CanInteract(Interactor& interactor) {
    const auto* player = dynamic_cast<PlayerInteractor*>(&interactor);
    // With the default cooldown, a press at network time 100 blocks the button until 280. An open
    // door blocks it too, even if the cooldown is shorter than the lockdown.
    return !IsCoolingDown() && !door->IsOpen() && player && (player->IsOfficer() || !agentOnly);
}

void LockdownButtonInteractable::ServerInteract(Interactor& interactor) {
    door->ServerOpenWithTimer();
    RpcPlayDoorSlam();
    lastPressNetworkTime = Network::Time();
    const auto* presser = interactor.Object().Get<PlayerName>();
    if (presser && LogManager::Instance())
        LogManager::Instance()->RpcAppendLockdownBegin(presser->playerName, presser->IsAgent());
}

void LockdownButtonInteractable::OnStartServer() {
    GameManager::OnGameStart().Subscribe(this, &LockdownButtonInteractable::ServerOnStartGame);
    door->ServerClose();
}

void LockdownButtonInteractable::OnStopServer() {
    GameManager::OnGameStart().Unsubscribe(this);
}

void LockdownButtonInteractable::OnUpdate() {
    if (buttonVisual) buttonVisual->SetState(!IsCoolingDown());
    SetShown(coverObject, IsCoolingDown());
    const bool wails = door->IsOpen() && GameManager::IsMatchRunning();
    // Returning when the source already matches keeps Play from being called again on each update
    // while the siren sounds.
    if (!lockdownSirenSfx || lockdownSirenSfx->IsPlaying() == wails) return;
    wails ? lockdownSirenSfx->Play() : lockdownSirenSfx->Stop();
}

void LockdownButtonInteractable::ServerOnStartGame() {
    // Puts the end of the cooldown at -10000 + 180 = -9820 by default, so the button is ready at
    // once.
    lastPressNetworkTime = LongAgo;
    door->ServerClose();
}

void LockdownButtonInteractable::PlayDoorSlam() {
    if (doorSlamSfx) doorSlamSfx->PlayDelayed(door->animationSeconds / 2);
}

} // namespace Roviraz
