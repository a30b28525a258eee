#pragma once

#include <memory>

#include "engine/core/scene_object.hpp"
#include "net/developer/developer_gate.hpp"

namespace Roviraz {

class ImmediateGui;

/// The developers' window, on the slash key. On the host its requests act at once; on a client they are commands, which
/// the host takes only from a developer.
class NetworkingDevMenu final : public Component, public DeveloperGate {
public:
    bool isMenuVisible = false;
    Rect menuRect{{20, 20}, {380, 740}};
    bool superSpeedEnabled = false;

    NetworkingDevMenu();
    ~NetworkingDevMenu() override;

    /// Whether the next session is joined as a spectator.
    static bool& IsSpectatorMode();
    /// The spawnable templates that can be interacted with.
    static std::vector<const Template*> GetSpawnableInteractables();

    static void RequestBeginBoarding();
    static void RequestEndBoarding();
    static void RequestEndGameCopsWin();
    static void RequestEndGameSmugglersWin();
    static void RequestEndGameNoWinners();
    static void RequestCreditAllPlayers(int amount);
    static void RequestResetMoney();
    static void RequestSpawnPrefab(const Template& source);
    /// These three change only what this device has unlocked.
    static void RequestUnlockRandomSkin();
    static void RequestUnlockAllSkins();
    static void RequestClearAllSkins();

private:
    void OnUpdate() override;
    void OnDisable() override;

    void ShowWindow();
    void ShowSwitches();
    void ShowSpawnList();

    /// Made when the window first opens.
    std::unique_ptr<ImmediateGui> gui;
};

} // namespace Roviraz
