#include "player/player_fart_manager.hpp"

#include "match/player_mode_manager.hpp"
#include "player/interaction/held_item_interactable.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {

bool PlayerFartManager::IsConeUpAss() const {
    const auto* role = Object().Get<PlayerModeManager>();
    const auto* interactor = Object().Get<PlayerInteractor>();
    const HeldItemInteractable* hipItem = interactor ? interactor->CurrentHipItem() : nullptr;
    return role && role->isAgent && hipItem && hipItem->Object().tag == "Traffic Cone";
}

} // namespace Roviraz
