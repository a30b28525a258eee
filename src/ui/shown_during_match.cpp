/*
 * Checks the match state on every frame and passes it to all the objects.
 */
#include "ui/shown_during_match.hpp"

#include "helpers/activation.hpp"
#include "match/game_manager.hpp"

namespace Roviraz {

void ShownDuringMatch::OnUpdate() {
    SetAllActive(objects, GameManager::IsMatchRunning());
}

} // namespace Roviraz
