/*
 * Shows and plays the match on each peer. Hooks on the synced values redraw the texts and raise
 * the start and boarding events, while the host's broadcasts bring the one-off moments: start,
 * contraband through, end and reset. The local `gameOver` links the two: the end broadcast sets it
 * and the next start clears it. In between it blanks the boarding text, drops delayed boarding
 * sounds and lets the return to the lobby go ahead.
 */
#include "match/game_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/activation.hpp"
#include "match/display_contraband_stars.hpp"
#include "match/player_teleporter.hpp"

namespace Roviraz {
namespace {

std::string_view NameOf(GameManager::EndReason reason) {
    using enum GameManager::EndReason;
    return reason == TimeUp ? "TimeUp" : reason == ContrabandFull ? "ContrabandFull" : "NoWinners";
}

} // namespace

// Rounding up shows 59.2 seconds as "1:00" and keeps "0:00" for a clock that has really run out;
// negative times also read "0:00".
std::string GameManager::FormatTime(float seconds) {
    const int whole = std::max(CeilToInt(seconds), 0);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void GameManager::OnGameStartedChanged(bool before, bool now) {
    // Also makes an `EndDelayThenTeleportRoutine` left over from the previous match give up.
    if (now) gameOver = false;
    (now ? OnGameStart() : OnGameEnd())();
    DebugLog("gameStarted {0} -> {1}", before, now);
    if (!now) ApplyAllUI();
}

// Windows that the host forces open or shut come through here too, since they set the same flag.
void GameManager::OnIsBoardingWindowChanged(bool before, bool now) {
    (now ? OnBoardingStart() : OnBoardingEnd())();
    DebugLog("isBoardingWindow {0} -> {1}", before, now);
    ApplyBoardingUI();
    ApplyDisableDuringBoardingObject();
    PlayBoardingSound(now);
}

void GameManager::PlayStart() {
    DebugLog("Game started (server broadcast)");
    if (startGameAudioSource && startGameSound)
        QueueAudio(startGameAudioSource, startGameSound, "START GAME");
    else
        DebugWarning("Missing startGameAudioSource or startGameSound.");
}

void GameManager::PlayContrabandThrough(int newContrabandAmount, int soundIndex) {
    DebugLog("Contraband got through! New amount: {0}", newContrabandAmount);
    if (!contrabandAudioSource || contrabandThroughSounds.empty())
        DebugWarning("Missing contrabandAudioSource or contrabandThroughSounds array.");
    else if (soundIndex < 0 || soundIndex >= std::ssize(contrabandThroughSounds))
        DebugWarning(fmt::format("Invalid contraband sound index: {0}", soundIndex));
    else if (const Clip& clip = contrabandThroughSounds[soundIndex])
        PlayAudioImmediate(*contrabandAudioSource, clip, fmt::format("CONTRABAND THROUGH (index={0})", soundIndex));
    else
        DebugWarning(fmt::format("Contraband sound at index {0} is null.", soundIndex));
    // Raised whatever became of the sound, so a missing clip doesn't hide the event from its
    // listeners.
    OnContrabandThrough()(newContrabandAmount);
}

void GameManager::PlayEnd(EndReason reason) {
    // Must precede `ApplyBoardingUI`: the host leaves `isBoardingWindow` as it was until the
    // reset, so only this flag takes "Boarding now" off the screen.
    gameOver = true;
    DebugLog("EndGame RPC reason={0}", NameOf(reason));
    ApplyBoardingUI();
    if (reason == EndReason::ContrabandFull) OnSmugglersWin()();
    if (reason == EndReason::TimeUp) OnCopsWin()();
    PlayEndSounds(reason);
    Start(EndDelayThenTeleportRoutine(reason));
    OnWinnerDetermined()(reason);
}

void GameManager::PlayEndSounds(EndReason reason) {
    Log::Info("Playing End sound");
    if (reason == EndReason::ContrabandFull) {
        Log::Info("LOSE sound");
        if (loseAudioSource && loseSound)
            PlayAudioImmediate(*loseAudioSource, loseSound, "LOSE");
        else
            DebugWarning("Missing loseAudioSource or loseSound.");
    } else if (reason == EndReason::TimeUp) {
        if (winAudioSource && winSound)
            PlayAudioImmediate(*winAudioSource, winSound, "WIN");
        else
            DebugWarning("Missing winAudioSource or winSound.");
    }
}

Routine GameManager::EndDelayThenTeleportRoutine(EndReason reason) {
    DebugLog("Waiting {0:g}s then teleporting to lobby (reason={1})", endDelaySeconds, NameOf(reason));
    co_await Seconds(endDelaySeconds);
    PlayerTeleporter* teleporter = PlayerTeleporter::LocalPlayerInstance();
    // Nothing is requested in this case; the host's fallback reset still ends the finale.
    if (!teleporter) co_return DebugWarning("TovPlayerController.Instance is null on client.");
    // Somebody else's request may have reset the match, and the host started the next, while this one waited.
    if (!gameOver) co_return;
    teleporter->TeleportToLobby();
    CmdRequestResetToLobby();
}

void GameManager::ResetLobbyUI() {
    // Also covers a peer that joined during the finale and so never ran `PlayEnd`.
    gameOver = true;
    ApplyAllUI();
    DebugLog("Lobby UI reset (clients).");
}

void GameManager::ApplyAllUI() {
    RefreshContrabandUi();
    ApplyTimerUI();
    ApplyBoardingUI();
    ApplyDisableDuringBoardingObject();
}

// `lockedWinContraband` has no hook, so a change to it shows at the next refresh, at the latest
// with the one that `OnEnable` repeats each second.
void GameManager::RefreshContrabandUi() {
    if (contrabandStars) contrabandStars->SetStars(currentContraband, WinContraband());
}

void GameManager::ApplyTimerUI() {
    if (matchTimerText) matchTimerText->text = FormatTime(syncedTimerRemaining);
}

void GameManager::ApplyBoardingUI() {
    if (!boardingText) return;
    // A countdown that outlasts the match clock is for a window that will never open, and once the match is decided
    // through the finale no window opens or stays open either.
    const bool isNextWindowInTime = syncedBoardingCountdownRemaining < syncedTimerRemaining;
    // Asked first because the window flag can still be set in the finale. Further down, a
    // countdown of 180 with 100 seconds left on the match clock fails the in-time test and leaves
    // the text empty.
    if (gameOver)
        boardingText->text.clear();
    else if (isBoardingWindow)
        boardingText->text = boardingNowLabel + " " + FormatTime(syncedBoardingWindowRemaining);
    else if (gameStarted && syncedBoardingCountdownRemaining > 0 && isNextWindowInTime)
        boardingText->text = boardingCountdownLabel + " " + FormatTime(syncedBoardingCountdownRemaining);
    else
        boardingText->text.clear();
}

void GameManager::ApplyDisableDuringBoardingObject() {
    SceneObject* barrier = disableDuringBoardingObject;
    // The barrier should be active exactly while no window is open, so differing values mean it is
    // already right. Without a barrier the other object isn't switched either.
    if (!barrier || barrier->IsActive() != isBoardingWindow) return;
    barrier->SetActive(!isBoardingWindow);
    SetShown(enableDuringBoardingObject, isBoardingWindow);
    DebugLog("disableDuringBoardingObject '{0}' active={1}", barrier->name, barrier->IsActive());
}

void GameManager::PlayBoardingSound(bool opened) {
    if (!boardingAudioSource) return DebugWarning("boardingAudioSource is null (no boarding SFX will play).");
    // A full meter means the match is being decided, and the end sound takes over.
    if (currentContraband >= WinContraband()) return;
    const Clip& clip = opened ? boardingStartSound : boardingEndSound;
    if (!clip) return DebugWarning(fmt::format("Boarding SFX missing for state={}.", opened ? "START" : "END"));
    Start(DelayedBoardingAudio(clip, opened ? "BOARDING START" : "BOARDING END"));
}

// The wait gives an end broadcast time to arrive and cancel the sound. The clip is taken by value,
// so it stays alive meanwhile.
Routine GameManager::DelayedBoardingAudio(Clip clip, std::string debugName) {
    DebugLog("Boarding audio delayed: {}, checking gameOver in 1s...", debugName);
    co_await Seconds(1);
    if (gameOver)
        DebugLog("Boarding audio cancelled: {} - game is over", debugName);
    else
        QueueAudio(boardingAudioSource, clip, debugName);
}

void GameManager::QueueAudio(AudioSource* source, const Clip& clip, std::string_view debugName) {
    if (!source || !clip)
        return DebugWarning(fmt::format("QueueAudio failed - source or clip is null ({})", debugName));
    // The start and boarding sources may both be `winAudioSource` by fallback, so this can also
    // cut off a sound of another kind. `PlayAudioImmediate` leaves running sounds alone.
    source->Stop();
    source->PlayOneShot(clip);
    DebugLog("Audio playing: {0} - {1} (ID: {2})", debugName, clip->Name(), ++audioRequests);
}

void GameManager::PlayAudioImmediate(AudioSource& source, const Clip& clip, std::string_view debugName) {
    source.PlayOneShot(clip);
    DebugLog("Audio playing immediately: {} - {}", debugName, clip->Name());
}

void GameManager::DebugWarning(std::string_view line) const {
    if (debugLogs) Log::Warning("[GameManager] {}", line);
}

} // namespace Roviraz
