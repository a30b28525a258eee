/*
 * Arms the dynamite on its object once, on the server, either at once or after armDelaySeconds;
 * chainReactWhenDumpedFromBag chooses between a chain reaction and a lit fuse.
 */
#include "contraband/bag_bomb_interactable.hpp"

#include "gadgets/dynamite_interactable.hpp"

namespace Roviraz {

void BagBombInteractable::OnStartServer() {
    if (!dynamite) dynamite = Object().Get<DynamiteInteractable>();
    DebugLog("Started on the server with dynamite {}", dynamite ? dynamite->Object().name : "NULL");
}

void BagBombInteractable::ServerArmFromBagDump() {
    // The server check comes first, so a call made elsewhere does not use up the single arming.
    if (!RequireServer() || std::exchange(serverArmedFromBag, true)) return;
    DebugLog("ServerArmFromBagDump() armDelay={:.2f}s chainReact={}", armDelaySeconds, chainReactWhenDumpedFromBag);
    if (armDelaySeconds > 0.001f)
        After(armDelaySeconds, [this] { ServerArmNow(); });
    else
        ServerArmNow();
}

void BagBombInteractable::ServerArmNow() {
    // Looked at only when the delay is over; with no dynamite the arming is spent and nothing goes
    // off.
    if (!dynamite) {
        if (debugLogs) Log::Warning("[BagBombInteractable] ServerArmNow() dynamite ref is null.");
    } else if (chainReactWhenDumpedFromBag) {
        DebugLog("Arming via ServerDoChainReact()");
        dynamite->ServerDoChainReact();
    } else {
        DebugLog("Arming via ServerSparkUp() (CmdSparkUp path)");
        dynamite->ServerSparkUp();
    }
}

} // namespace Roviraz
