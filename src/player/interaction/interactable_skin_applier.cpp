/*
 * The server sets one synced flag, and clients show or hide the vest objects to match it, once
 * when they start and again whenever the flag changes.
 */
#include "player/interaction/interactable_skin_applier.hpp"

#include "helpers/activation.hpp"

namespace Roviraz {

void InteractableSkinApplier::ServerSetHasVest(bool value) {
    if (!RequireServer() || hasVest == value) return;
    hasVest = value;
    DebugLog("ServerSetHasVest -> {0} (netId={1})", value, NetId());
}

void InteractableSkinApplier::OnStartClient() {
    SetAllActive(vests, hasVest);
}

void InteractableSkinApplier::OnHasVestChanged(bool before, bool now) {
    SetAllActive(vests, now);
    DebugLog("hasVest {} -> {} (netId={})", before, now, NetId());
}

} // namespace Roviraz
