#include "contraband/bag_bomb_interactable.hpp"

namespace Roviraz {

void BagBombInteractable::ServerArmFromBagDump() {
    if (!RequireServer() || std::exchange(serverArmedFromBag, true)) return;
    DebugLog("ServerArmFromBagDump() armDelay={:.2f}s chainReact={}", armDelaySeconds, chainReactWhenDumpedFromBag);
    if (armDelaySeconds > 0.001f)
        After(armDelaySeconds, [this] { ServerArmNow(); });
    else
        ServerArmNow();
}

void BagBombInteractable::ServerArmNow() {
    if (!dynamite && debugLogs) Log::Warning("[BagBombInteractable] ServerArmNow() dynamite ref is null.");
}

} // namespace Roviraz
