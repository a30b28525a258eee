/*
 * Keeps the count of lost lives between 0 and maxLives. Changes after the start go through
 * AnnounceChange, which redraws the thumbs, sends the count to the owner's copy and raises the
 * events. Hitting the limit starts a timed display of all thumbs, and a reset asked for meanwhile
 * waits in resetsAfterMoment until OnUpdate can carry it out.
 */
#include "match/officer_life_manager.hpp"

#include "helpers/activation.hpp"
#include "match/game_manager.hpp"
#include "ui/agent_ui_singleton.hpp"

namespace Roviraz::Tovrin {

void OfficerLifeManager::LoseLife(int amount) {
    if (amount <= 0) return;
    if (IsOutOfLives()) return DebugLog("LoseLife ignored (already out of lives).");
    // The loss is cut to what remains: with 3 lives, 2 lost and an amount of 5, min(5, 1) adds 1
    // and the count stops at 3.
    const int before = std::exchange(livesLost, livesLost + std::min(amount, LivesRemaining()));
    DebugLog("LoseLife({0}) -> lost {1} -> {2} (remaining {3})", amount, before, livesLost, LivesRemaining());
    if (IsOutOfLives()) DebugLog("LAST LIFE HIT -> out of lives.");
    AnnounceChange();
}

void OfficerLifeManager::SetLivesLost(const int& count) {
    // An unchanged count on a pure client would otherwise raise the events again and, at the
    // limit, restart the all-thumbs moment.
    if (IsClient() && !IsServer() && std::clamp(count, 0, maxLives) == livesLost) return;
    const int before = std::exchange(livesLost, std::clamp(count, 0, maxLives));
    DebugLog("SetLivesLost({0}) -> {1} -> {2} (remaining {3})", count, before, livesLost, LivesRemaining());
    AnnounceChange();
}

void OfficerLifeManager::ResetLives() {
    if (showAllThumbsRoutine.IsRunning()) {
        if (!std::exchange(resetsAfterMoment, true))
            DebugLog("ResetLives requested during show-all-thumbs moment -> delaying reset.");
        // Updates must go on, since OnUpdate retries the reset until the routine has ended.
        return SetResting(false);
    }
    resetsAfterMoment = false;
    livesLost = 0;
    DebugLog("ResetLives -> back to full.");
    AnnounceChange();
}

void OfficerLifeManager::ShowAllThumbsForMoment() {
    showAllThumbsRoutine.Stop();
    showAllThumbsRoutine = Start(CoShowAllThumbs());
}

void OfficerLifeManager::OnStart() {
    livesLost = std::clamp(debugStartLivesLost, 0, maxLives);
    RefreshUI();
    DebugLog("Start -> maxLives={0}, livesLost={1}, remaining={2}", maxLives, livesLost, LivesRemaining());
}

void OfficerLifeManager::OnUpdate() {
    // With every life and no reset waiting there is nothing to give back; a change of either wakes it.
    if (!resetsAfterMoment && livesLost == 0) return SetResting(true);
    if (resetsAfterMoment || (livesLost != 0 && GameManager::Instance() && !GameManager::IsMatchRunning()))
        ResetLives();
}

void OfficerLifeManager::AnnounceChange() {
    SetResting(false);
    RefreshUI();
    if (IsServer() && !IsLocalPlayer()) TargetShowLivesLost(livesLost);
    OnLivesChanged(livesLost, LivesRemaining());
    if (!IsOutOfLives()) return;
    // Starts after RefreshUI, which would overwrite the full display, and before OnLastLifeHit, so
    // that a listener asking for a reset meets the running moment.
    ShowAllThumbsForMoment();
    OnLastLifeHit();
}

Routine OfficerLifeManager::CoShowAllThumbs() {
    ForceAllThumbsOn();
    DebugLog("ShowAllThumbsMoment -> holding for {0:.2f}s", showAllThumbsBeforeResetSeconds);
    if (showAllThumbsBeforeResetSeconds > 0) co_await Seconds(showAllThumbsBeforeResetSeconds);
    RefreshUI();
    DebugLog("ShowAllThumbsMoment -> complete");
}

void OfficerLifeManager::ShowThumbs(int count) const {
    const AgentUISingleton* hud = AgentUISingleton::Instance();
    if (!hud || !IsLocalPlayer()) return;
    // Images past the count are switched off: a count of 2 shows indexes 0 and 1 and hides 2.
    for (int index = 0; SceneObject * thumb : hud->thumbsDownImages) SetShown(thumb, index++ < count);
}

} // namespace Roviraz::Tovrin
