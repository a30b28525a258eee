/*
 * Joins the line named by lineIdentifier and stands in its slot each tick, until the boarding
 * window sends the traveller to boardingState.
 */
#include "npc/states/terminal_line_npc_ai.hpp"

#include "match/game_manager.hpp"

namespace Roviraz {

void TerminalLineNpcAi::Tick() {
    if (!GameManager::Instance()) return;
    if (GameManager::IsBoardingWindow()) return TransitionTo(boardingState);
    TickRandomOffset();
    if (!npcLine) {
        NpcLine* line = NpcLine::Find(lineIdentifier);
        // A line that is not found is looked up again next tick, not taken as a rejection.
        if (!line) return;
        TryJoin(*line);
    }
    if (!FollowSlot()) return TransitionTo(rejectedFromJoiningLineState);
    StandInLine();
}

} // namespace Roviraz
