/*
 * Looks up the PlayerName on the object of a PlayerInteractor, and gives null for other
 * interactors.
 */
#include "facilities/player_name_of.hpp"

#include "match/player_name.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {

PlayerName* PlayerNameOf(Interactor& interactor) {
    auto* player = dynamic_cast<PlayerInteractor*>(&interactor);
    return player ? player->Object().Get<PlayerName>() : nullptr;
}

} // namespace Roviraz
