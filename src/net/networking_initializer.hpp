#pragma once

#include <optional>

#include "engine/core/singleton.hpp"
#include "helpers/tov_instant.hpp"

namespace Roviraz {

class NetworkManager;

/// Starts the game into its main menu and carries out every change of session. It outlasts scenes, and brings the menu
/// back whenever the game finds itself offline without one.
class NetworkingInitializer final : public Component, public Singleton<NetworkingInitializer> {
public:
    /// Seconds offline before the watchdog opens the menu.
    static constexpr float DisconnectedNoMenuWatchdog = 1;
    /// Seconds after a start action for which it keeps quiet.
    static constexpr float InitActionCooldown = 5;

    /// Also switches the watchdog on.
    bool shouldOpenMainMenuOnStart = true;
    bool useSteamInEditor = false;
    /// Leaves opening the menu to the watchdog, too.
    bool alwaysUseKcp = false;
    const Template* kcpPrefab = nullptr;
    const Template* steamPrefab = nullptr;

    /// Both close the menu, reload the level and then start. Of the requests that wait, only the newest counts.
    void EnqueueHost(std::string address, uint16_t port);
    void EnqueueClient(std::string address, uint16_t port);

    /// Says whether anything was running.
    static bool StopEverything();
    static void OpenMainMenu();
    static void CloseMainMenu();

private:
    struct InitAction {
        enum class Kind { Host, Client };

        Kind kind;
        std::string address;
        uint16_t port;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnStart() override;
    void OnUpdate() override;

    void Enqueue(InitAction action);
    Routine CoRunInitActions();
    Routine CoCarryOut(InitAction action);
    static void StartSession(NetworkManager& manager, const InitAction& action);

    std::optional<InitAction> pendingAction;
    float disconnectedNoMenuWatchdogTimer = 0;
    /// When a start action was last queued, or made progress.
    TovInstant initActionInstant;
};

} // namespace Roviraz
