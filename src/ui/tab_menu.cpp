#include "ui/tab_menu.hpp"

#include "engine/input/input.hpp"
#include "match/game_manager.hpp"
#include "match/player_name.hpp"
#include "player/actions.hpp"
#include "ui/tab_menu_player.hpp"

namespace Roviraz {

void TabMenu::OnEnable() {
    // Players also leave while the scene is being torn down, which is no time to build rows.
    PlayerName::OnInstancesChanged().Subscribe(this, [this] { isStale = true; });
    isStale = true;
    // The start sends everyone to their places, where an open board would hide the first seconds of play.
    GameManager::OnGameStart().Subscribe(this, [this] { SetIsOpen(false); });
}

void TabMenu::OnDisable() {
    PlayerName::OnInstancesChanged().Unsubscribe(this);
    GameManager::OnGameStart().Unsubscribe(this);
}

void TabMenu::OnUpdate() {
    Input& input = Input::Current();
    if (input.Action(Actions::Scoreboard).WasPressedThisFrame() || input.WasPressed(Key::Tab)) SetIsOpen(!IsOpen());
    if (std::exchange(isStale, false)) RefreshMenu();
}

void TabMenu::RefreshMenu() {
    for (SceneObject* row : menuItems) row->Destroy();
    menuItems.Clear();
    for (PlayerName* player : PlayerName::Instances()) {
        SceneObject& row = GetWorld().Instantiate(*rowTemplate, {}, itemsParent);
        row.Get<TabMenuPlayer>()->Show(*player);
        menuItems.Add(&row);
    }
}

} // namespace Roviraz
