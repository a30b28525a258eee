/*
 * Opening the menu starts a routine that stops whatever session is running, hosts a new one on
 * this machine with listening off, and asks for its match to start. The steps are spread over
 * frames, with `isInitializing` set from the first to the last. Once it is clear, `OnUpdate`
 * reloads the level whenever no match is running. Closing the menu undoes all this and leaves the
 * network offline for whoever starts the next session.
 */
#include "net/menu/main_menu_singleton.hpp"

#include "match/game_manager.hpp"
#include "net/networking_initializer.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/network_manager.hpp"
#include "replication/network_server.hpp"

namespace Roviraz {
namespace {

constexpr const char* MenuScene = "Level 1";

} // namespace

void MainMenuSingleton::OnEnable() {
    // The load takes this menu with it; the watchdog opens the fresh level's.
    if (GameManager::IsMatchRunning()) GetWorld().LoadScene(MenuScene);
    ClaimInstance();
    // Both objects are kept, so that `OnDisable` shows again the very ones that the routine hid.
    gameUi = GetWorld().FindByTag(gameUiTag);
    playerUi = GetWorld().FindByTag(playerUiTag);
    Start(CoInitialize());
}

Routine MainMenuSingleton::CoInitialize() {
    isInitializing = true;
    co_await NextFrame();
    SetGameInterfaceActive(false);
    if (NetworkingInitializer::StopEverything()) co_await NextFrame();
    InitMainMenu();
    co_await NextFrame();
    co_await NextFrame();
    StartGame();
    co_await NextFrame();
    co_await NextFrame();
    isInitializing = false;
    Log::Info("The main menu is open.");
}

void MainMenuSingleton::InitMainMenu() {
    NetworkManager* manager = NetworkManager::Instance();
    if (!manager) return;
    // Set before `StartHost`, so that the server has it from its first moment. `OnDisable` sets it
    // back, or the next real host could not be joined.
    PerWorld<NetworkServer>().listen = false;
    manager->networkAddress = "localhost";
    manager->StartHost();
}

void MainMenuSingleton::StartGame() {
    if (GameManager* match = GameManager::Instance()) match->CmdRequestStartGame();
}

void MainMenuSingleton::OnUpdate() {
    // The controller may appear later than the menu, so this is tried every frame instead of once
    // on opening.
    if (auto* controller = TovPlayerController::Instance()) controller->blocker.InputBlockers.Add(this);
    if (!isInitializing && !GameManager::IsMatchRunning()) GetWorld().LoadScene(MenuScene);
}

void MainMenuSingleton::OnDisable() {
    isInitializing = false;
    ReleaseInstance();
    // The routine has to end before the host is stopped, or a menu closed early could still reach
    // `StartHost` afterwards.
    StopAllRoutines();
    Time::SetScale(1);
    SetGameInterfaceActive(true);
    if (NetworkManager* manager = NetworkManager::Instance()) {
        manager->StopHost();
        PerWorld<NetworkServer>().listen = true;
    }
    if (auto* controller = TovPlayerController::Instance()) controller->blocker.InputBlockers.Remove(this);
}

void MainMenuSingleton::SetGameInterfaceActive(bool active) {
    if (gameUi) gameUi->SetActive(active);
    if (playerUi) playerUi->SetActive(active);
}

} // namespace Roviraz
