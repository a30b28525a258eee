#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

/// The main menu's object, which the level carries inactive. While it is open, and only then, `Instance()` is set, the
/// player's input is blocked, and a match runs behind it on a host that nobody can join.
class MainMenuSingleton final : public Component, public Singleton<MainMenuSingleton> {
public:
    /// The parts of the interface that the menu hides.
    std::string gameUiTag = "GameUi";
    std::string playerUiTag = "PlayerUi";

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    Routine CoInitialize();
    void InitMainMenu();
    void StartGame();
    void SetGameInterfaceActive(bool active);

    Ref<SceneObject> gameUi;
    Ref<SceneObject> playerUi;
    bool isInitializing = false;
};

} // namespace Roviraz
