/*
 * Picks a weighted next state when a random timer elapses; Wait restarts that timer.
 */
#include "npc/states/loiter_npc_ai.hpp"

namespace Roviraz {

void LoiterNpcAi::ResetState() {
    // Reading the flag also clears it, so it shortens one visit only.
    loiterTimer = TovTimer::SetForTime(std::exchange(SkipLoiterFlag, false) ? 0 : loiterTimeRange.Random());
}

void LoiterNpcAi::OnVoiceCommand(VoskCommandType type) {
    if (type == VoskCommandType::Wait) loiterTimer = TovTimer::SetForTime(loiterTimeRange.Random());
    if (type == VoskCommandType::Continue) ChooseNextState(nextStates);
}

void LoiterNpcAi::Tick() {
    if (loiterTimer.HasElapsed()) ChooseNextState(nextStates);
}

} // namespace Roviraz
