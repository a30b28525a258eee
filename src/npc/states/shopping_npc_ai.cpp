/*
 * Picks a target on reset, walks there and starts a browsing timer on arrival; the end of that
 * timer, too long a walk, or a wait or continue command leads to loiterState.
 */
#include "npc/states/shopping_npc_ai.hpp"

#include "npc/npc_targets.hpp"
#include "npc/states/loiter_npc_ai.hpp"

namespace Roviraz {

void ShoppingNpcAi::ResetState() {
    const NpcShoppingTargets* shops = NpcShoppingTargets::Instance();
    shoppingTarget = shops ? shops->GetRandomShoppingTarget() : std::nullopt;
    shopTimer.reset();
    walkTimer = 0;
}

void ShoppingNpcAi::OnVoiceCommand(VoskCommandType type) {
    if (type != VoskCommandType::Wait && type != VoskCommandType::Continue) return;
    loiterState->SkipLoiterFlag = type == VoskCommandType::Continue;
    TransitionTo(loiterState);
}

void ShoppingNpcAi::Tick() {
    const bool isAtCounter =
        shoppingTarget && SetDestination(*shoppingTarget) && DistanceToDestination() <= targetThreshold;
    if (isAtCounter && !shopTimer) shopTimer = TovTimer::SetForTime(shopDurationRange.Random());
    walkTimer += TickDeltaTime;
    // Once shopTimer is set the walk limit no longer counts, so arriving at second 29 of 30 still
    // leaves the whole browse. Without a target, walkTimer ends the state.
    if (shopTimer ? shopTimer->HasElapsed() : walkTimer >= giveUpSeconds) TransitionTo(loiterState);
}

} // namespace Roviraz
