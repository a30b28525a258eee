/*
 * Drives the match on the host, from the start request through play and finale back to the lobby.
 * `gameStarted` and `serverHandledEnd` together tell these phases apart, and `IsInPlay` guards
 * whatever may only happen before the end. Starting a match launches two routines that tick the
 * match clock and the boarding phases in synced values. A spent clock, a full contraband meter and
 * the forced endings all lead to `ServerEndGame`, which broadcasts the result and settles the
 * rewards. The reset then rewinds the same state that the next start relies on.
 */
#include "match/game_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "match/lockdown_button_interactable.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "replication/connection.hpp"
#include "ui/local_announcement_text.hpp"

namespace Roviraz {
namespace {

// The clocks lose this fixed step per pass of their loops, not the time that has really gone by.
constexpr float TickSeconds = 0.1f;
constexpr int MostCountedSmugglers = 5;
/// How long after the end delay the host waits for a client to ask for the reset.
constexpr float ResetGraceSeconds = 2;

struct MatchEvents {
    Event<> gameStart, gameEnd, boardingStart, boardingEnd, copsWin, smugglersWin;
    Event<int> contrabandThrough;
    Event<GameManager::EndReason> winnerDetermined;
};

/// Both clocks stand still during a lockdown.
float SecondsLostPerTick() {
    // A step of 0 keeps the routines looping through a lockdown, so they carry on by themselves
    // once it is lifted.
    return LockdownButtonInteractable::IsAnyLockdownActive() ? 0 : TickSeconds;
}

} // namespace

Event<>& GameManager::OnGameStart() {
    return PerWorld<MatchEvents>().gameStart;
}
Event<>& GameManager::OnGameEnd() {
    return PerWorld<MatchEvents>().gameEnd;
}
Event<>& GameManager::OnBoardingStart() {
    return PerWorld<MatchEvents>().boardingStart;
}
Event<>& GameManager::OnBoardingEnd() {
    return PerWorld<MatchEvents>().boardingEnd;
}
Event<int>& GameManager::OnContrabandThrough() {
    return PerWorld<MatchEvents>().contrabandThrough;
}
Event<>& GameManager::OnCopsWin() {
    return PerWorld<MatchEvents>().copsWin;
}
Event<>& GameManager::OnSmugglersWin() {
    return PerWorld<MatchEvents>().smugglersWin;
}
Event<GameManager::EndReason>& GameManager::OnWinnerDetermined() {
    return PerWorld<MatchEvents>().winnerDetermined;
}

GameManager::GameManager() {
    debugLogs = true;
}

bool GameManager::IsMatchRunning() {
    return Instance() && Instance()->gameStarted;
}
bool GameManager::IsBoardingWindow() {
    return Instance() && Instance()->isBoardingWindow;
}

// A positive lock wins; the -1 that `ServerRewind` writes makes the threshold follow the smuggler
// count again.
int GameManager::WinContraband() const {
    return lockedWinContraband > 0 ? lockedWinContraband.Get() : CalculateDynamicWinContraband();
}

// With the default values, three smugglers need 20 + 15 * 2 = 50 stars. An empty side counts as
// one smuggler (20), and a sixth adds nothing to the 80 of five.
int GameManager::CalculateDynamicWinContraband() const {
    const int smugglers = std::clamp(PlayerModeManager::GetSmugglerCount(), 1, MostCountedSmugglers);
    return winContrabandBase + winContrabandPerAdditionalSmuggler * (smugglers - 1);
}

void GameManager::OnCreate() {
    if (!ClaimInstanceOrDestroy()) return;
    // Settled first, because the three sources below fall back on it. `loseAudioSource` gets no
    // fallback.
    if (!winAudioSource) winAudioSource = Object().Get<AudioSource>();
    for (Ref<AudioSource>* source : {&startGameAudioSource, &boardingAudioSource, &contrabandAudioSource})
        if (!*source) *source = winAudioSource;
}

// Stopping the earlier task keeps a second enabling from leaving two refreshes running.
void GameManager::OnEnable() {
    // The threshold moves as players change sides.
    contrabandUiRefresh.Stop();
    contrabandUiRefresh = Every(1, 1, [this] { RefreshContrabandUi(); });
}

void GameManager::OnUpdate() {
    if (gameStarted || !IsClient() || !startGameInputAction) return;
    if (!Input::Current().Action(*startGameInputAction).WasPressedThisFrame()) return;
    // A guest's key press ends in a local message and sends nothing; `ServerStartGame` still
    // checks the sender, as anyone may send the command.
    if (IsServer())
        CmdRequestStartGame();
    else if (auto* announcement = LocalAnnouncementText::Instance())
        announcement->DisplayForSeconds("You're Not The Host!", 3);
}

void GameManager::ServerStartGame(Connection& sender) {
    if (gameStarted || !sender.IsLocal()) return;
    // Must be set before the lock attempt and the routines below, which do nothing while no match
    // is in play.
    gameStarted = true;
    ServerRewind();
    // Takes effect here only if the whole match is no longer than `starCountLockedTime`. With 300
    // and 180 seconds the lock comes after 120 seconds of play.
    TryLockWinContrabandForFinalStretch();
    DebugLog("Server approved start request from connId={0}", sender.connectionId);
    if (sender.Player()) LogManager::ServerPostPlayerMessage(*sender.Player(), " has started the game.");
    RpcStartGame();
    serverTimerRoutine = Start(ServerTimerRoutine());
    serverBoardingRoutine = Start(ServerBoardingRoutine());
}

// Runs at the start and again at the reset, so the lobby after a match already shows the full
// match length on its clock.
void GameManager::ServerRewind() {
    serverHandledEnd = false;
    currentContraband = 0;
    syncedTimerRemaining = matchLengthSeconds;
    lockedWinContraband = -1;
    isBoardingWindow = false;
    syncedBoardingCountdownRemaining = 0;
    syncedBoardingWindowRemaining = 0;
    // A routine still waiting out its tick could otherwise wake in the next match, find it in play
    // and run the clocks down twice as fast.
    for (Task* task : {&serverTimerRoutine, &serverBoardingRoutine, &serverFallbackReset}) task->Stop();
}

Routine GameManager::ServerTimerRoutine() {
    while (IsInPlay()) {
        syncedTimerRemaining = std::max(syncedTimerRemaining - SecondsLostPerTick(), 0.f);
        TryLockWinContrabandForFinalStretch();
        if (syncedTimerRemaining <= 0) {
            DebugLog("Server timer hit 0.");
            co_return ServerEndGame(EndReason::TimeUp);
        }
        co_await Seconds(TickSeconds);
    }
}

// Alternates countdown and open window until the match ends. With the default lengths the first
// window opens at 120 seconds left and closes at 100, and the next countdown of 180 outlasts the
// match.
Routine GameManager::ServerBoardingRoutine() {
    while (IsInPlay()) {
        isBoardingWindow = false;
        syncedBoardingWindowRemaining = 0;
        // With no length to either phase this loop would never wait.
        syncedBoardingCountdownRemaining = std::max(boardingCountdownSeconds, TickSeconds);
        DebugLog("Boarding countdown STARTED at {:g}s", syncedBoardingCountdownRemaining.Get());
        co_await CoRunDown(syncedBoardingCountdownRemaining);
        // The match may have ended during the countdown, and no window may open in the finale.
        if (!IsInPlay()) break;

        isBoardingWindow = true;
        syncedBoardingWindowRemaining = std::max(boardingWindowSeconds, 0.f);
        DebugLog("Boarding window STARTED for {:g}s", syncedBoardingWindowRemaining.Get());
        co_await CoRunDown(syncedBoardingWindowRemaining);
        if (IsInPlay()) DebugLog("Boarding window ENDED (looping back to countdown)");
    }
}

// Reads the synced value afresh on each pass, so `ServerBeginBoarding` and `ServerEndBoarding` can
// shorten or prolong a running phase by overwriting it.
Routine GameManager::CoRunDown(Synced<float>& remaining) {
    while (IsInPlay() && remaining > 0) {
        remaining = std::max(remaining - SecondsLostPerTick(), 0.f);
        co_await Seconds(TickSeconds);
    }
}

// Freezes the threshold once per match, so a player changing sides late on no longer moves the
// goal. `ServerRewind` releases it.
void GameManager::TryLockWinContrabandForFinalStretch() {
    if (lockedWinContraband > 0 || !gameStarted || syncedTimerRemaining > std::max(starCountLockedTime, 0)) return;
    lockedWinContraband = CalculateDynamicWinContraband();
    DebugLog("WinContraband locked at {0} with {1:.2f}s remaining.", lockedWinContraband.Get(),
             syncedTimerRemaining.Get());
}

bool GameManager::ServerAddToContrabandBar(int starsOfContraband) {
    if (!RequireServer() || !IsInPlay()) return false;
    const int previous = currentContraband;
    // Capped at the threshold: 45 plus 10 of 50 is stored as 50 and ends the match. If the
    // threshold has since dropped below the meter, the next call ends the match whatever it adds.
    currentContraband = std::clamp(previous + starsOfContraband, 0, WinContraband());
    if (currentContraband >= WinContraband()) {
        DebugLog("(Server) Contraband meter FULL -> ending game (lose).");
        ServerEndGame(EndReason::ContrabandFull);
        return true;
    }
    const auto sounds = static_cast<int>(contrabandThroughSounds.size());
    // The host picks the clip so that all peers play the same one. A negative amount lowers the
    // meter without a sound.
    if (previous < currentContraband)
        RpcOnContrabandThrough(currentContraband, sounds > 0 ? Random::RangeInt(0, sounds) : -1);
    return false;
}

// During a countdown, zeroing it makes `ServerBoardingRoutine` move on to its window; during a
// window, this refills the time left.
void GameManager::ServerBeginBoarding() {
    if (!RequireServer() || !IsInPlay()) return;
    isBoardingWindow = true;
    syncedBoardingCountdownRemaining = 0;
    syncedBoardingWindowRemaining = std::max(boardingWindowSeconds, 0.f);
    DebugLog("ServerBeginBoarding -> boarding window forced to {:g}s", syncedBoardingWindowRemaining.Get());
}

// During a window, zeroing it sends `ServerBoardingRoutine` back to its countdown; during a
// countdown, this starts that one over.
void GameManager::ServerEndBoarding() {
    if (!RequireServer() || !IsInPlay()) return;
    isBoardingWindow = false;
    syncedBoardingWindowRemaining = 0;
    syncedBoardingCountdownRemaining = std::max(boardingCountdownSeconds, 0.f);
    DebugLog("ServerEndBoarding -> boarding countdown reset to {:g}s", syncedBoardingCountdownRemaining.Get());
}

void GameManager::ServerEndGameNoWinners() {
    if (!RequireServer() || !IsInPlay()) return;
    ServerEndGame(EndReason::NoWinners);
    DebugLog("ServerEndGameNoWinners -> ending game with no winners.");
}

void GameManager::ServerTimeWarpEndGame(EndReason reason) {
    if (!RequireServer() || !IsInPlay()) return;
    syncedTimerRemaining = 0;
    ServerEndGame(reason);
    DebugLog("ServerTimeWarpEndGame -> forced time up end.");
}

// Callers check `IsInPlay` first. Setting `serverHandledEnd` at once makes it false, which stops
// both routines and keeps a second ending out; `gameStarted` stays true until the reset.
void GameManager::ServerEndGame(EndReason reason) {
    serverHandledEnd = true;
    serverEndedAt = Time::Now();
    RpcEndGame(reason);
    Start(CoServerWinLogMessages(reason));
    // Brings the lobby back even if no client's request gets through, by default 5 + 2 = 7 seconds
    // after the end.
    serverFallbackReset =
        After(endDelaySeconds + ResetGraceSeconds, [this] { ServerResetToLobby(Connection::LocalId); });
    if (reason == EndReason::NoWinners) return;

    const bool officersWin = reason == EndReason::TimeUp;
    ++(officersWin ? ServerCopWinsThisSession : ServerSmugglerWinsThisSession);
    const int agents = PlayerModeManager::GetAgentCount();
    const int smugglers = PlayerModeManager::GetSmugglerCount();
    // The session tally above counts such a match too, but wins and money are handed out only if
    // both sides had players.
    if (agents == 0 || smugglers == 0) return;
    for (PlayerName* player : PlayerName::Instances())
        if (player->IsAgent() == officersWin) player->ServerCreditWithWin();
    PlayerName::ServerDispenseMoney(reason, agents, smugglers);
}

// Posts the result five times, a second apart. A pass without a log manager still waits its
// second, because the wait belongs to the loop's step.
Routine GameManager::CoServerWinLogMessages(EndReason reason) {
    co_await NextFrame();
    for (int post = 0; post < 5; ++post, co_await Seconds(1)) {
        const LogManager* log = LogManager::Instance();
        if (!log) continue;
        if (reason == EndReason::TimeUp)
            log->RpcAppendAgentsWin();
        else if (reason == EndReason::ContrabandFull)
            log->RpcAppendSmugglersWin();
        else
            log->RpcAppendSimple("<b>The game has ended early.</b>");
    }
}

void GameManager::ServerOnResetRequested(Connection& sender) {
    // A guest's wait runs on its own clock, which a host under load falls behind; the host's finale runs to its own
    // end delay, after which its own request or the fallback resets the match.
    if (!sender.IsLocal() && Time::Now() < serverEndedAt + endDelaySeconds)
        return DebugLog("Reset to lobby requested by connId={0} before the finale ended here; it waits for the host.",
                        sender.connectionId);
    ServerResetToLobby(sender.connectionId);
}

// Each peer may ask after its own finale. The first accepted request clears `gameStarted`, so
// later ones stop at this check, as does one that arrives while the next match is in play.
void GameManager::ServerResetToLobby(int requesterId) {
    if (!IsServer() || !gameStarted || !serverHandledEnd) return;
    gameOver = true;
    gameStarted = false;
    ServerRewind();
    DebugLog("Server reset to lobby requested by connId={0}. Game can start again.", requesterId);
    RpcResetLobbyUI();
}

} // namespace Roviraz
