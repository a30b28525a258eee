/*
 * Eats the item a player holds and, if a smuggler has handled it, adds its stars to a bar that
 * sets off a timed reveal when full. The server judges the item and keeps the count, then
 * broadcasts the outcome; clients play the chomping, flashing and voices in routines of their own.
 * Flash, chomp and reply each have a task that is stopped before its successor starts, so that two
 * do not drive the same animator or lamp. Idle chatter runs beside them and gives way to replies.
 */
#include "contraband/screening/brumley_robot_interactable.hpp"

#include "contraband/bag_interactable.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/widgets/picture.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "player/interaction/player_interactor.hpp"
#include "ui/local_announcement_text.hpp"

namespace Roviraz {
namespace {

constexpr int LeastThreshold = 5;
constexpr float AnnouncementSeconds = 3;
constexpr float HalfBlinkSeconds = 0.1f;
/// The goal, and with it the bar, moves as players change sides.
constexpr double FillRefreshSeconds = 0.5;

} // namespace

int BrumleyRobotInteractable::starTriggerThreshold() const {
    const GameManager* match = GameManager::Instance();
    const int share = match ? RoundToInt(winContrabandPercentage * static_cast<float>(match->WinContraband())) : 0;
    // With a percentage of 0.5, a goal of 30 asks for 15 stars, while a goal of 6 gives 3, raised
    // to 5. The minimum also keeps UpdateFillUi from dividing by zero.
    return std::max(share, LeastThreshold);
}

bool BrumleyRobotInteractable::CanInteract(Interactor& interactor) {
    // Empty hands are allowed here, so that ServerInteract can tell the player what is missing.
    return dynamic_cast<PlayerInteractor*>(&interactor);
}

void BrumleyRobotInteractable::ServerInteract(Interactor& interactor) {
    HeldItemInteractable* item = interactor.CurrentHeldItem();
    if (!item) return TargetSendMessage.SendTo(interactor.Owner(), "You Have No Item!");
    const auto* bag = item->Object().Get<BagInteractable>();
    // A bag is worth the stars inside it, and anything else its own.
    const int barStars = bag ? bag->GetBagHeldContrabandStars() : item->itemContrabandStars;
    const float chompSeconds = baseChompSeconds + chompSecondsPerStar * static_cast<float>(item->itemContrabandStars);
    const bool isApproved = item->hasBeenHandledBySmuggler;
    // The stars and the approval are read above because the item is gone after this, whether it
    // was approved or not.
    interactor.ServerDropHeldItem();
    Network::Destroy(item->Object());

    RpcFlashIndicator(isApproved);
    if (isApproved) return ServerApprove(barStars, chompSeconds);
    RpcPlayErrorVoice();
    TargetSendMessage.SendTo(interactor.Owner(), "No Smuggler Has Touched This Item!");
    RpcStartChomping(chompSeconds);
}

void BrumleyRobotInteractable::ServerApprove(int barStars, float chompSeconds) {
    const bool isFull = currentStars + barStars >= starTriggerThreshold();
    // What goes beyond the threshold is lost: with a threshold of 5, a bar at 4 that is fed 3 goes
    // back to 0, not to 2.
    currentStars = isFull ? 0 : currentStars + barStars;
    if (isFull) {
        RpcVictoryChomp();
        ServerRevealEveryone();
    } else {
        RpcStartChomping(chompSeconds);
    }
    RpcPlayVoiceDelayed(isFull, voiceDelaySeconds);
}

void BrumleyRobotInteractable::ServerRevealEveryone() {
    if (RequireServer()) RpcRevealEveryone(revealDuration);
}

void BrumleyRobotInteractable::OnStartClient() {
    UpdateFillUi();
    localGeneralVoiceRoutine = Start(CoChatter());
    localFillUiRoutine = Every(FillRefreshSeconds, FillRefreshSeconds, [this] { UpdateFillUi(); });
}

void BrumleyRobotInteractable::OnStopClient() {
    for (Task* task : {&localGeneralVoiceRoutine, &localVoiceRoutine, &localFillUiRoutine}) task->Stop();
}

void BrumleyRobotInteractable::UpdateFillUi() {
    if (!fillImage) return;
    // Clamped because the threshold can fall below the stars already fed: 8 stars against 6 show a
    // full bar, and the reveal waits for the next approved item.
    fillImage->fillAmount = Clamp01(static_cast<float>(currentStars) / static_cast<float>(starTriggerThreshold()));
    fillImage->color = Lerp(emptyFillColor, fullFillColor, fillImage->fillAmount);
}

void BrumleyRobotInteractable::Announce(const std::string& message) {
    if (auto* announcement = LocalAnnouncementText::Instance())
        announcement->DisplayForSeconds(message, AnnouncementSeconds);
}

void BrumleyRobotInteractable::RevealEveryone(float duration) {
    if (auto* role = PlayerModeManager::LocalPlayerInstance()) role->ActivateAgentVisionWithUI(duration);
    PlayerModeManager::RefreshAllSmugglerOutlines();
}

void BrumleyRobotInteractable::FlashIndicator(bool approved) {
    flashRoutine.Stop();
    if (approvedFlashImage) flashRoutine = Start(CoFlash(approved ? approvedFlashColor : errorFlashColor));
}

Routine BrumleyRobotInteractable::CoFlash(Color color) {
    // One round takes 0.2 seconds and is not cut short, so a duration of 0.5 gives three blinks
    // over 0.6 seconds and ends on the idle colour.
    for (float elapsed = 0; elapsed < flashDuration; elapsed += 2 * HalfBlinkSeconds) {
        approvedFlashImage->color = color;
        co_await Seconds(HalfBlinkSeconds);
        approvedFlashImage->color = flashIdleColor;
        co_await Seconds(HalfBlinkSeconds);
    }
}

void BrumleyRobotInteractable::StartChomping(float duration) {
    localChompRoutine.Stop();
    if (animator) localChompRoutine = Start(CoChomp(duration, false));
}

void BrumleyRobotInteractable::VictoryChomp() {
    localChompRoutine.Stop();
    if (animator) localChompRoutine = Start(CoChomp(victoryChompSeconds, true));
}

Routine BrumleyRobotInteractable::CoChomp(float chompSeconds, bool isVictory) {
    // Set either way, because a victory chomp that was stopped midway leaves it true.
    animator->SetBool(detectBoolName, isVictory);
    animator->SetBool(chompingBoolName, true);
    co_await Seconds(chompSeconds);
    animator->SetBool(chompingBoolName, false);
    if (!isVictory) co_return;
    // After a victory the detect pose outlasts the chomping by this long.
    co_await Seconds(detectSeconds);
    animator->SetBool(detectBoolName, false);
}

void BrumleyRobotInteractable::PlayVoiceDelayed(bool full, float delay) {
    // Drops a reply that is still waiting its turn. A clip already sounding goes on, and
    // CoSayWhenFree waits for it to end.
    localVoiceRoutine.Stop();
    if (voiceSource) localVoiceRoutine = Start(CoSayWhenFree(full ? &fullVoiceLines : &fedVoiceLines, delay));
}

void BrumleyRobotInteractable::PlayErrorVoice() {
    if (!voiceSource || errorVoiceLines.empty()) return;
    localVoiceRoutine.Stop();
    // An error cuts in at once. Stopping the task alone would leave its clip playing.
    voiceSource->Stop();
    localVoiceRoutine = Start(CoSay(&errorVoiceLines));
}

Routine BrumleyRobotInteractable::CoSayWhenFree(const Clips* lines, float delay) {
    if (delay > 0) co_await Seconds(delay);
    while (voiceSource->IsPlaying()) co_await Seconds(0.1);
    co_await CoSay(lines);
}

Routine BrumleyRobotInteractable::CoSay(const Clips* lines) {
    if (lines->empty()) co_return;
    const auto line = Random::Pick(*lines);
    voiceSource->PlayOneShot(line);
    // Keeps the calling task busy for the length of the clip, so that a reply counts as running
    // and chatter does not start its next delay early.
    co_await Seconds(line->Length());
}

bool BrumleyRobotInteractable::IsSpeaking() const {
    // The task covers a reply still in its delay, and the source covers chatter, which runs in
    // another task. The caller must have checked voiceSource.
    return localVoiceRoutine.IsRunning() || voiceSource->IsPlaying();
}

Routine BrumleyRobotInteractable::CoChatter() {
    while (true) {
        co_await Seconds(Random::Range(generalVoiceMinDelay, generalVoiceMaxDelay));
        // Read anew after each delay, so chatter can be switched on or off while the routine runs.
        if (!playGeneralVoiceLines || !voiceSource) continue;
        while (IsSpeaking()) co_await Seconds(1);
        co_await Seconds(1);
        // A reply may have begun during the second of silence; this round's chatter is then
        // skipped rather than queued.
        if (!IsSpeaking()) co_await CoSay(&generalVoiceLines);
    }
}

} // namespace Roviraz
