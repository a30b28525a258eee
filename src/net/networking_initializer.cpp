/*
 * Session changes pass through one slot, `pendingAction`. `Enqueue` fills it and closes the menu;
 * a routine that runs for as long as this component is enabled empties it, stops the old session,
 * reloads the current scene and starts the new one. Meanwhile `OnUpdate` watches for a game left
 * offline without a menu. The two share `initActionInstant`, which each step of a change renews so
 * that the watchdog does not open the menu in the middle of it.
 */
#include "net/networking_initializer.hpp"

#include "net/menu/main_menu_singleton.hpp"
#include "platform/settings.hpp"
#include "replication/network_manager.hpp"
#include "replication/transport.hpp"

namespace Roviraz {
namespace {

void SetMainMenuActive(bool active) {
    // The level carries the menu inactive, when its `Instance()` is not set, so the search has to
    // include inactive objects.
    if (auto* menu = World::Current().Find<MainMenuSingleton>(Inactive::Include)) menu->Object().SetActive(active);
}

} // namespace

void NetworkingInitializer::OnCreate() {
    if (ClaimInstanceOrDestroy())
        Object().KeepAcrossScenes();
    else
        SetEnabled(false);
}

void NetworkingInitializer::OnEnable() {
    Start(CoRunInitActions());
}

void NetworkingInitializer::OnStart() {
    const Settings& settings = PerWorld<Settings>();
    // `alwaysUseKcp` decides on its own; otherwise KCP is used just in the editor, and there too
    // `useSteamInEditor` turns it off.
    const bool usesKcp = alwaysUseKcp || (settings.editor && !useSteamInEditor);
    GetWorld().Instantiate(usesKcp ? *kcpPrefab : *steamPrefab);
    if (settings.replay)
        EnqueueClient("replay", 0);
    else if (shouldOpenMainMenuOnStart && !alwaysUseKcp)
        OpenMainMenu();
}

void NetworkingInitializer::OnUpdate() {
    if (!shouldOpenMainMenuOnStart) return;
    const NetworkManager* manager = NetworkManager::Instance();
    // All four conditions must hold without a break, since one frame in which any fails puts the
    // timer back to 0. If a change last made progress at second 2, the cooldown ends at 7 and the
    // menu opens just after 8. Unscaled time keeps the count independent of the game's time scale.
    const bool isStranded = manager && manager->GetMode() == NetworkManager::Mode::Offline &&
                            !MainMenuSingleton::Instance() && initActionInstant.IsOutsideCooldown(InitActionCooldown);
    disconnectedNoMenuWatchdogTimer = isStranded ? disconnectedNoMenuWatchdogTimer + Time::UnscaledDelta() : 0;
    if (disconnectedNoMenuWatchdogTimer <= DisconnectedNoMenuWatchdog) return;
    disconnectedNoMenuWatchdogTimer = 0;
    OpenMainMenu();
}

void NetworkingInitializer::EnqueueHost(std::string address, uint16_t port) {
    Enqueue({InitAction::Kind::Host, std::move(address), port});
}

void NetworkingInitializer::EnqueueClient(std::string address, uint16_t port) {
    Enqueue({InitAction::Kind::Client, std::move(address), port});
}

void NetworkingInitializer::Enqueue(InitAction action) {
    // A request still waiting here is overwritten, so hosting and then joining within one frame
    // just joins.
    pendingAction = std::move(action);
    // Renewed before the menu closes, because closing it stops the menu's host and leaves the game
    // offline with no menu, which is what the watchdog looks for.
    initActionInstant = TovInstant::Realtime();
    CloseMainMenu();
}

bool NetworkingInitializer::StopEverything() {
    if (NetworkingInitializer* self = Instance()) self->disconnectedNoMenuWatchdogTimer = 0;
    NetworkManager* manager = NetworkManager::Instance();
    if (!manager || manager->GetMode() == NetworkManager::Mode::Offline) return false;
    // Used for every mode but offline, a plain client included.
    manager->StopHost();
    return true;
}

void NetworkingInitializer::OpenMainMenu() {
    SetMainMenuActive(true);
}

void NetworkingInitializer::CloseMainMenu() {
    SetMainMenuActive(false);
}

Routine NetworkingInitializer::CoRunInitActions() {
    while (true) {
        // The slot is emptied before the work starts, so a request that arrives during the reload
        // is kept and carried out on a later turn. With no manager yet, the request stays where it
        // is.
        if (NetworkManager::Instance() && pendingAction)
            co_await CoCarryOut(*std::exchange(pendingAction, std::nullopt));
        co_await NextFrame();
    }
}

Routine NetworkingInitializer::CoCarryOut(InitAction action) {
    initActionInstant = TovInstant::Realtime();
    if (StopEverything()) {
        CloseMainMenu();
        co_await NextFrame();
    }
    const auto load = GetWorld().LoadSceneAsync(GetWorld().SceneName());
    // A load can outlast the cooldown, so the instant is renewed each frame. The menu is closed
    // each frame as well, so that one which opens meanwhile does not start its own host.
    while (!load->isDone) {
        initActionInstant = TovInstant::Realtime();
        CloseMainMenu();
        co_await NextFrame();
    }
    if (NetworkManager* manager = NetworkManager::Instance()) StartSession(*manager, action);
}

void NetworkingInitializer::StartSession(NetworkManager& manager, const InitAction& action) {
    // Address and port have to be in place before the start calls, which take neither.
    manager.networkAddress = action.address;
    if (manager.transport) manager.transport->SetPort(action.port);
    if (action.kind == InitAction::Kind::Host)
        manager.StartHost();
    else
        manager.StartClient();
}

} // namespace Roviraz
