#pragma once

#include "engine/core/singleton.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class AudioClip;
class AudioSource;
class DisplayContrabandStars;
class Text;
struct ActionBinding;

/// Runs the match: lobby, running, ended, and back to the lobby. The host owns the cycle; every peer raises the same
/// static events, so the rest of the game follows the match without talking to this.
class GameManager final : public NetComponent, public Singleton<GameManager> {
    using Clip = std::shared_ptr<const AudioClip>;

public:
    enum class EndReason {
        /// The officers win.
        TimeUp,
        /// The smugglers win.
        ContrabandFull,
        NoWinners,
    };

    float matchLengthSeconds = 300;
    float boardingCountdownSeconds = 180;
    float boardingWindowSeconds = 20;
    /// With this many seconds left the win threshold stops following the number of smugglers.
    int starCountLockedTime = 180;
    float endDelaySeconds = 5;
    int winContrabandBase = 20;
    int winContrabandPerAdditionalSmuggler = 15;

    const ActionBinding* startGameInputAction = nullptr;
    Ref<DisplayContrabandStars> contrabandStars;
    Ref<Text> matchTimerText;
    Ref<Text> boardingText;
    std::string boardingCountdownLabel = "Boarding in";
    std::string boardingNowLabel = "Boarding now";
    Ref<SceneObject> disableDuringBoardingObject;
    Ref<SceneObject> enableDuringBoardingObject;
    /// Win and lose are named from the officers' side; everybody hears the same one.
    Ref<AudioSource> startGameAudioSource, boardingAudioSource, contrabandAudioSource, winAudioSource, loseAudioSource;
    Clip startGameSound, boardingStartSound, boardingEndSound, winSound, loseSound;
    std::vector<Clip> contrabandThroughSounds;

    /// For the lobby statistics.
    int ServerCopWinsThisSession = 0;
    int ServerSmugglerWinsThisSession = 0;
    int ServerTotalCupcakeCommands = 0;

    /// It stays true from the end until the reset.
    Synced<bool> gameStarted{this, false, &GameManager::OnGameStartedChanged};
    Synced<int> currentContraband{this, 0, &GameManager::RefreshContrabandUi};
    Synced<float> syncedTimerRemaining{this, 0, &GameManager::ApplyTimerUI};
    /// 0 or less while the threshold is not frozen.
    Synced<int> lockedWinContraband{this, -1};
    Synced<float> syncedBoardingCountdownRemaining{this, 0, &GameManager::ApplyBoardingUI};
    Synced<float> syncedBoardingWindowRemaining{this, 0, &GameManager::ApplyBoardingUI};
    Synced<bool> isBoardingWindow{this, false, &GameManager::OnIsBoardingWindowChanged};

    /// Only the host's own request counts.
    Command<> CmdRequestStartGame{this, "CmdRequestStartGame", &GameManager::ServerStartGame, From::Anyone};
    Command<> CmdRequestResetToLobby{this, "CmdRequestResetToLobby", &GameManager::ServerOnResetRequested,
                                     From::Anyone};
    Broadcast<> RpcStartGame{this, "RpcStartGame", &GameManager::PlayStart};
    /// (newContrabandAmount, soundIndex)
    Broadcast<int, int> RpcOnContrabandThrough{this, "RpcOnContrabandThrough", &GameManager::PlayContrabandThrough};
    Broadcast<EndReason> RpcEndGame{this, "RpcEndGame", &GameManager::PlayEnd};
    Broadcast<> RpcResetLobbyUI{this, "RpcResetLobbyUI", &GameManager::ResetLobbyUI};

    static Event<>& OnGameStart();
    /// At the lobby reset, not at the end of the match.
    static Event<>& OnGameEnd();
    static Event<>& OnBoardingStart();
    static Event<>& OnBoardingEnd();
    /// With the meter's new value; not for the stars that fill it.
    static Event<int>& OnContrabandThrough();
    static Event<>& OnCopsWin();
    static Event<>& OnSmugglersWin();
    /// After either of the two above, and also when nobody wins.
    static Event<EndReason>& OnWinnerDetermined();

    GameManager();

    /// `gameStarted`, and false without a manager.
    static bool IsMatchRunning();
    /// `isBoardingWindow`, and false without a manager.
    static bool IsBoardingWindow();
    /// Rounded up, as "5:00".
    static std::string FormatTime(float seconds);
    /// The stars that the smugglers need.
    int WinContraband() const;
    /// Redraws the star row; players call it as they come, go and change sides, which moves the threshold.
    void RefreshContrabandUi();
    /// Server only: the match has started and not yet ended.
    bool IsInPlay() const { return gameStarted && !serverHandledEnd; }

    /// True when that ended the match.
    bool ServerAddToContrabandBar(int starsOfContraband);
    void ServerBeginBoarding();
    void ServerEndBoarding();
    void ServerEndGameNoWinners();
    void ServerTimeWarpEndGameCopsWin() { ServerTimeWarpEndGame(EndReason::TimeUp); }
    void ServerTimeWarpEndGameSmugglersWin() { ServerTimeWarpEndGame(EndReason::ContrabandFull); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { ApplyAllUI(); }
    void OnUpdate() override;

    // The host's cycle, in game_manager.cpp.
    void ServerStartGame(Connection& sender);
    void ServerRewind();
    Routine ServerTimerRoutine();
    Routine ServerBoardingRoutine();
    Routine CoRunDown(Synced<float>& remaining);
    int CalculateDynamicWinContraband() const;
    void TryLockWinContrabandForFinalStretch();
    void ServerTimeWarpEndGame(EndReason reason);
    void ServerEndGame(EndReason reason);
    Routine CoServerWinLogMessages(EndReason reason);
    void ServerOnResetRequested(Connection& sender);
    void ServerResetToLobby(int requesterId);

    // What every peer shows and plays, in game_manager_presentation.cpp.
    void OnGameStartedChanged(bool before, bool now);
    void OnIsBoardingWindowChanged(bool before, bool now);
    void PlayStart();
    void PlayContrabandThrough(int newContrabandAmount, int soundIndex);
    void PlayEnd(EndReason reason);
    void PlayEndSounds(EndReason reason);
    Routine EndDelayThenTeleportRoutine(EndReason reason);
    void ResetLobbyUI();
    void ApplyAllUI();
    void ApplyTimerUI();
    void ApplyBoardingUI();
    void ApplyDisableDuringBoardingObject();
    void PlayBoardingSound(bool opened);
    Routine DelayedBoardingAudio(Clip clip, std::string debugName);
    /// Cuts off what the source is playing.
    void QueueAudio(AudioSource* source, const Clip& clip, std::string_view debugName);
    void PlayAudioImmediate(AudioSource& source, const Clip& clip, std::string_view debugName);
    void DebugWarning(std::string_view line) const;

    bool serverHandledEnd = false;
    /// The host's own game time at the end, from which its end delay counts.
    double serverEndedAt = 0;
    bool gameOver = false;
    Task serverTimerRoutine;
    Task serverBoardingRoutine;
    Task serverFallbackReset;
    Task contrabandUiRefresh;
    int audioRequests = 0;
};

} // namespace Roviraz
