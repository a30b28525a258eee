/*
 * Holds which side a player is on and applies it to visuals, scale, camera and HUD. The host sets
 * isAgent; DeltaIsAgent applies the role, logs a switch on the server and refreshes the meter.
 * Agent vision has two end times: one set on the device at once, and a synced one, sent through
 * the host, from which smugglers learn that they are seen. Outlines depend on the viewer as well
 * as on the player, which is why some changes refresh every instance and a timer repeats the
 * check.
 */
#include "match/player_mode_manager.hpp"

#include "engine/audio/audio_filters.hpp"
#include "engine/render/outline.hpp"
#include "match/game_manager.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_name.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/connection.hpp"
#include "ui/agent_ui_singleton.hpp"
#include "ui/ui_handler.hpp"
#include "ui/ui_text_manager.hpp"

namespace Roviraz {
namespace {

constexpr double RevealNoticeSeconds = 4;

/// The win threshold counts the smugglers, so the meter follows every arrival, departure and change of side at once.
void RefreshMatchMeter() {
    if (GameManager* match = GameManager::Instance()) match->RefreshContrabandUi();
}

} // namespace

int PlayerModeManager::GetAgentCount() {
    return Instances().CountIf([](const PlayerModeManager& player) { return player.isAgent.Get(); });
}

void PlayerModeManager::RefreshAllSmugglerOutlines() {
    for (PlayerModeManager* player : Instances()) player->RefreshSmugglerOutline();
}

void PlayerModeManager::ServerSetIsAgent(bool value) {
    if (RequireServer()) isAgent = value;
}

void PlayerModeManager::SetRadioFiltersActive(bool value, bool isHiding) {
    // Hiding alone muffles the voice through the low pass, while the radio turns on all three
    // filters. When both hold, the hiding cutoff wins.
    voiceChatLowPassFilter->SetEnabled(value || isHiding);
    voiceChatLowPassFilter->cutoffFrequency = isHiding ? lowPassHidingCutoffFrequency : lowPassCutoffFrequency;
    voiceChatHighPassFilter->SetEnabled(value);
    voiceChatDistortionFilter->SetEnabled(value);
}

void PlayerModeManager::ActivateAgentVision(float duration) {
    // A negative duration becomes 0. At time 100 a duration of 10 gives an end at 110, while the
    // reveal notice can show until 104.
    duration = std::max(duration, 0.f);
    agentVisionEndTime = Network::Time() + duration;
    revealedTextEndTime = Network::Time() + RevealNoticeSeconds;
    CmdSetAgentVisionEndTime(agentVisionEndTime);
    if (debugAgentVisionLogs)
        Log::Info("[PlayerModeManager] ActivateAgentVision duration={0} endTime={1}", duration, agentVisionEndTime);
    RefreshAllSmugglerOutlines();
}

void PlayerModeManager::ActivateAgentVisionWithUI(float duration) {
    ActivateAgentVision(duration);
    ShowSpotted(duration);
}

void PlayerModeManager::ShowSpotted(float seconds) {
    if (UiHandler* hud = UiHandler::Instance()) hud->ShowSpottedIconForSeconds(seconds);
    Outline* own = Object().GetInChildren<Outline>(Inactive::Include);
    if (isAgent || !own) return;
    own->color = Colors::Red;
    own->SetEnabled(true);
    // An earlier timer would switch the outline off in the middle of the new exposure.
    exposure.Stop();
    exposure = After(seconds, [own] { own->SetEnabled(false); });
}

void PlayerModeManager::OnCreate() {
    playerRagdollManager = Object().Get<PlayerRagdollManager>();
}

void PlayerModeManager::OnStartServer() {
    const bool isHosts = Owner() && Owner()->IsLocal();
    // The host's own player is compared with one mode and everybody else with the other, so
    // HostStartsAsAgent makes the host an agent and the clients smugglers.
    isAgent = startMode == (isHosts ? StartMode::HostStartsAsAgent : StartMode::ClientStartsAsAgent);
    DebugLog("startMode={} connId={} isHost={} isAgent={}", static_cast<int>(startMode),
             Owner() ? std::to_string(Owner()->connectionId) : "null", isHosts, isAgent.Get());
}

void PlayerModeManager::OnStartClient() {
    DeltaIsAgent(false, isAgent);
    Register();
    // Repeated after Register, since the refresh in DeltaIsAgent ran before this player was among
    // the instances.
    RefreshMatchMeter();
    // Vision runs out by the clock, so the outline is polled.
    Every(0.1, 0.5, [this] { RefreshSmugglerOutline(); });
}

void PlayerModeManager::OnStartLocalPlayer() {
    ClaimLocalPlayerInstance();
    playerRagdollManager->OnIsHidingStateChanged.Subscribe(this, &PlayerModeManager::OnLocalIsHidingStateChanged);
    OnLocalIsHidingStateChanged(playerRagdollManager->isHiding);
    // Players who came earlier were drawn with no viewer; the claim above gives them one.
    RefreshAllSmugglerOutlines();
}

void PlayerModeManager::OnStopClient() {
    ReleaseLocalPlayerInstance();
    playerRagdollManager->OnIsHidingStateChanged.Unsubscribe(this);
    hideScaleRoutine.Stop();
    // Comes before the refreshes so that they no longer visit this player.
    Unregister();
    RefreshMatchMeter();
    RefreshAllSmugglerOutlines();
    CancelDelayedCalls();
}

void PlayerModeManager::OnUpdate() {
    if (IsLocalPlayer() && isAgent && TovPlayerController::Instance())
        TovPlayerController::Instance()->EnqueueAdditionalSpeed(agentSpeedMultiplier);
}

void PlayerModeManager::OnLateUpdate() {
    // The mouth is read once a frame, after the player is posed and before it moves again: kept, the chain from the
    // player's root to the mouth would be marked anew in every frame.
    const SceneObject& mouth = isAgent ? *agentVoiceChatAudioSourceTransform : *smugglerVoiceChatAudioSourceTransform;
    voiceChatMouthAudioSource->SetPosition(mouth.UnkeptWorldPlacement().position);
}

void PlayerModeManager::DeltaIsAgent(bool before, bool now) {
    ApplyRole();
    if (IsServer() && before != now && LogManager::Instance()) {
        const auto* name = Object().Get<PlayerName>();
        LogManager::Instance()->RpcAppendSwitchTeams(name ? name->playerName.Get() : "Null", now);
    }
    // Raised after ApplyRole, so listeners find the new visuals in place.
    IsAgentChanged(now);
    RefreshMatchMeter();
}

void PlayerModeManager::ApplyRole() {
    agentVisuals->SetActive(isAgent);
    smugglerVisuals->SetActive(!isAgent);
    // A role change while hiding keeps the hidden scale.
    if (IsLocalPlayer()) Object().SetLocalScale(playerRagdollManager->isHiding ? hiddenScale : GetCurrentModeScale());
    cameraOffset->SetLocalPosition((isAgent ? agentCameraTransform : smugglerCameraTransform)->LocalPosition());
    ApplyModeObjects(isAgent);
    RefreshSmugglerOutline();
}

void PlayerModeManager::ApplyModeObjects(bool agentMode) {
    SetAllActive(modeObjects.smugglerModeActive, !agentMode);
    SetAllActive(modeObjects.agentModeActive, agentMode);
    if (IsLocalPlayer() && AgentUISingleton::Instance()) AgentUISingleton::Instance()->EnableXUI(agentMode);
    DebugLog("ApplyModeObjects -> isAgent={0}", agentMode);
}

void PlayerModeManager::RefreshSmugglerOutline() {
    if (IsLocalPlayer()) RefreshRevealNotice();
    const PlayerModeManager* viewer = LocalPlayerInstance();
    const bool viewerSeesSmugglers = viewer && (!viewer->isAgent || viewer->IsLocalAgentVisionActive());
    // A smuggler sees the other smugglers at any time, an agent only while its vision lasts. The
    // viewer's own outline and those of agents stay off here.
    if (smugglerOutline) smugglerOutline->SetEnabled(viewerSeesSmugglers && viewer != this && !isAgent);
}

void PlayerModeManager::RefreshRevealNotice() const {
    if (!UiTextManager::Instance()) return;
    const double now = Network::Time();
    const bool someoneSees =
        Instances().FindIf([now](const PlayerModeManager& player) { return player.agentVisionEndTimeSynced > now; });
    // Three things must hold: the local player is a smuggler, a synced vision is running, and the
    // notice's own time is not up.
    UiTextManager::Instance()->SetIsShowingInterrogatorRevealed(!isAgent && someoneSees && now < revealedTextEndTime);
}

void PlayerModeManager::ServerSetAgentVisionEndTime(double time) {
    // The client names the end time, so the host caps it at LongestAgentVision from now. An
    // earlier time passes unchanged and can end the vision early.
    agentVisionEndTimeSynced = std::min(time, Network::Time() + LongestAgentVision);
}

void PlayerModeManager::OnLocalIsHidingStateChanged(bool isHiding) {
    // A shrink still running would keep overwriting the full size set below.
    hideScaleRoutine.Stop();
    if (isHiding)
        hideScaleRoutine = Start(CoScaleTo(hiddenScale));
    else
        Object().SetLocalScale(GetCurrentModeScale());
}

Routine PlayerModeManager::CoScaleTo(float target) {
    const float start = Object().LocalScale().x;
    for (float elapsed = 0; elapsed < hideScaleDuration; co_await NextFrame()) {
        elapsed += Time::Delta();
        Object().SetLocalScale(Lerp(start, target, SmoothStep(elapsed / hideScaleDuration)));
    }
    // Lands exactly on the target, also when the duration is 0 and the loop never runs.
    Object().SetLocalScale(target);
}

} // namespace Roviraz
