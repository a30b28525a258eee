/*
 * Judges everything under the root of whatever enters the trigger and passes the verdict to the
 * screen. A trigger first has to get past a cooldown shared by everyone, then one kept per root.
 * RunDetection then gathers contraband components, items in players' hands and stars hidden in a
 * body, and one hit of any kind makes the verdict red. Off the server the judgement is still made
 * and logged, but nothing flashes.
 */
#include "contraband/screening/contraband_detector.hpp"

#include "contraband/butt_storage.hpp"
#include "contraband/contraband.hpp"
#include "contraband/screening/contraband_screen.hpp"
#include "engine/physics/collider.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {
namespace {

/// Those of the candidates that count, and what the players among them hold.
std::vector<Contraband*> FindContraband(const std::vector<Contraband*>& candidates) {
    std::vector<Contraband*> found;
    for (Contraband* candidate : candidates) {
        const auto* hands = candidate->Object().Get<PlayerInteractor>();
        if (Contraband* held = hands ? hands->IsActuallyHoldingContraband() : nullptr) found.push_back(held);
        if (candidate->IsContraband()) found.push_back(candidate);
    }
    return found;
}

} // namespace

void ContrabandDetector::OnTriggerEnter(Collider& other) {
    if (!screen) return;
    const double now = Time::Now();
    if (now < nextAllowedScanTime)
        return DebugLog("Ignored trigger: GLOBAL scan cooldown active for {:.2f}s", nextAllowedScanTime - now);

    // Expired entries must go before the lookup, because try_emplace refuses a root that is still
    // listed. A root let in at 10.0 with 1.5 seconds is listed until 11.5 and passes again from
    // then on. Entries of destroyed objects leave here too.
    std::erase_if(nextAllowedByRoot, [now](const auto& entry) { return !entry.first || entry.second <= now; });
    SceneObject& root = other.Object().Root();
    const auto [entry, isAllowed] = nextAllowedByRoot.try_emplace(root, now + perPlayerCooldownSeconds);
    if (isAllowed) return RunDetection(root);
    DebugLog("Ignored trigger: '{}' per-player cooldown active for {:.2f}s", root.name, entry->second - now);
}

void ContrabandDetector::RunDetection(SceneObject& root) {
    DebugLog("Decision started (#{0}).", ++decisionCount);
    const std::vector<Contraband*> candidates = root.GetAllInChildren<Contraband>(Inactive::Include);
    const std::vector<Contraband*> found = FindContraband(candidates);
    const auto* body = root.GetInChildren<ButtStorage>();
    const int hiddenStars = body ? body->GetStoredStars() : 0;
    if (hiddenStars > 0) DebugLog("Butt contraband detected ({0} stars).", hiddenStars);

    // Hidden stars turn the verdict red but add nothing to the found list, so the screen gets no
    // item to act on for them.
    const bool isRed = !found.empty() || hiddenStars > 0;
    DebugLog("Checked {0} Contraband components across 1 root. Actual={1} Final={2}", candidates.size(),
             isRed ? "CONTRABAND" : "CLEAN", isRed ? "RED" : "GREEN");
    if (screen->IsServer())
        isRed ? screen->ServerFlashRed(found) : screen->ServerFlashGreen();
    else if (debugLogs)
        Log::Warning("[ContrabandDetector] Not server; skipping screen flash (server should run detection).");

    nextAllowedScanTime = Time::Now() + scanCooldownSeconds;
    DebugLog("Detection complete. Global cooldown {:.2f}s. Per-player cooldown {:.2f}s.", scanCooldownSeconds,
             perPlayerCooldownSeconds);
}

} // namespace Roviraz
