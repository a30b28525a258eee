/*
 * Works out, in each client update, how one player's voice is shared and heard. On the owner, the
 * key and the intercom become local talk modes, which open the gate and go to the server as
 * commands together with the loudness. The server writes them into the synced values, and the
 * other clients pick the sound of that voice from these. Both paths end in SetSound, which
 * remembers the last settings and touches the audio components only when they differ.
 */
#include "voice/player_push_to_talk.hpp"

#include "engine/audio/audio_filters.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input_receiver.hpp"
#include "facilities/intercom_interactable.hpp"
#include "helpers/tov_cache.hpp"
#include "match/game_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "player/actions.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "ui/settings_ui.hpp"
#include "ui/speaker_ui.hpp"
#include "voice/mute_and_deafen.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/tov_vc.hpp"

namespace Roviraz {
namespace {

constexpr float SilentDecibels = PushToTalkVcInputFilter::MinDecibelLevel;

MuteAndDeafen* MutePanel() {
    return TovCache::Object<MuteAndDeafen>();
}

// A missing panel counts as muted: the level is then shared as -80 and voice control stops.
bool IsInputEnabled() {
    const MuteAndDeafen* panel = MutePanel();
    return panel && panel->IsInputEnabled();
}

} // namespace

// A level on a boundary belongs to the step above it: -30 gives 1, -20 gives 2 and -10 gives 3.
int PlayerPushToTalk::SpeakerIndex(float decibels) {
    if (decibels < -30) return 0;
    if (decibels < -20) return 1;
    if (decibels < -10) return 2;
    return 3;
}

bool PlayerPushToTalk::ShouldStopVoiceControl() const {
    // The intercom switches the echo on as well, with shouldDisableEchoMute set, so the echo flag
    // alone does not mean that the test is running.
    const bool isEchoTest = tovVc && tovVc->isEchoEnabled && !tovVc->shouldDisableEchoMute;
    return localIsGlobalActive || !IsInputEnabled() || isEchoTest;
}

void PlayerPushToTalk::OnCreate() {
    playerModeManager = Object().Get<PlayerModeManager>();
    playerRagdollManager = Object().Get<PlayerRagdollManager>();
    lastGlobalPressedInstant = TovInstant::Time().Offset(-1);
    lastPressedInstant = TovInstant::Time().Offset(-1);
    if (auto* receiver = Object().Get<InputReceiver>())
        receiver->Listen(Actions::PushToTalk, this, &PlayerPushToTalk::OnPushToTalk);
}

void PlayerPushToTalk::OnPushToTalk(InputValue value) {
    // A press counts only with the settings closed, while a release clears the flag whatever the
    // settings show.
    if (IsLocalPlayer()) isPressed = value.isPressed && SettingsUi::ExistsAndIsClosed();
}

void PlayerPushToTalk::OnStartLocalPlayer() {
    if (SpeakerUi* speaker = SpeakerUi::Instance()) speaker->SetIndex(-1, true);
}

void PlayerPushToTalk::OnUpdate() {
    if (!IsClient()) return;
    if (IsLocalPlayer())
        UpdateOwnVoice();
    else
        SetHowOthersSound();
}

// The talk modes are synced first, because the own sound, the gate and the echo below all read the
// local modes. The intercom takes precedence: while it is held, the key neither counts as active
// nor renews its instant.
void PlayerPushToTalk::UpdateOwnVoice() {
    bool isKeyActive = false;
    if (IsGlobalPressed) {
        lastGlobalPressedInstant = TovInstant::Time();
    } else if (isPressed) {
        lastPressedInstant = TovInstant::Time();
        isKeyActive = true;
    }
    SyncTalkModes(isKeyActive);
    SyncLevel();
    ShowOwnSpeaker();
    SetOwnSound();
    if (filter) filter->isPressed = localIsGlobalActive || localIsActive;
    if (!tovVc) return;
    // While this is set, PlayerVoiceChat leaves isEchoEnabled alone; once it is cleared, the echo
    // follows the settings again.
    tovVc->shouldDisableEchoMute = localIsGlobalActive;
    if (localIsGlobalActive) {
        tovVc->isEchoEnabled = true;
    } else if (tovVc->isEchoEnabled) {
        // The echo test is heard dry and in the middle of the head.
        SetSound(false, false, false, 0, 1);
    }
}

// With a hold of 0.2 s, a key last seen down at 5.0 s keeps its mode until 5.2 s. Pressing it
// again at 5.1 s changes nothing, so no command is sent for the short gap.
void PlayerPushToTalk::SyncTalkModes(bool isKeyActive) {
    const double hold = filter ? filter->debounceSeconds : 0.2;
    // Either mode begins at once and ends only once the gate has closed behind it.
    if ((IsGlobalPressed || lastGlobalPressedInstant.IsOutsideCooldown(hold)) &&
        IsGlobalPressed != localIsGlobalActive) {
        localIsGlobalActive = IsGlobalPressed;
        CmdSetIsGlobalActive(localIsGlobalActive);
    }
    if ((isKeyActive || lastPressedInstant.IsOutsideCooldown(hold)) && isKeyActive != localIsActive) {
        localIsActive = isKeyActive;
        CmdSetIsActive(localIsActive);
    }
}

void PlayerPushToTalk::SyncLevel() {
    const std::optional<float> measured = filter ? filter->CurrentDecibelLevel() : std::nullopt;
    const float sent = IsInputEnabled() ? measured.value_or(SilentDecibels) : SilentDecibels;
    // The comparison is with the last level sent, so a change that comes too early is delayed and
    // not lost. If -80 went out at 10.00 s and the level is -25 from 10.05 s on, the first update
    // from 10.10 s sends it.
    if (std::abs(sent - localCurrentDecibelLevel) < 1e-4f || Network::Time() < nextCurrentDecibelSyncTime) return;
    localCurrentDecibelLevel = sent;
    nextCurrentDecibelSyncTime = Network::Time() + CurrentDecibelSyncIntervalSeconds;
    CmdSetCurrentDecibelLevel(sent);
}

void PlayerPushToTalk::ShowOwnSpeaker() const {
    SpeakerUi* speaker = SpeakerUi::Instance();
    if (!speaker) return;
    const std::optional<float> measured = filter ? filter->CurrentDecibelLevel() : std::nullopt;
    speaker->SetIndex(SpeakerIndex(measured.value_or(SilentDecibels)), IsInputEnabled());
}

// Reads the local modes and not the synced ones, so the owner's sound changes without waiting for
// the server.
void PlayerPushToTalk::SetOwnSound() {
    const bool isAgent = playerModeManager && playerModeManager->isAgent;
    const float spatialBlend = localIsGlobalActive ? 0 : localIsActive ? 1 : TeamChatSpatialBlend;
    SetSound(localIsGlobalActive, isAgent, false, spatialBlend, localIsGlobalActive ? GlobalChatSelfEchoVolume : 1);
}

void PlayerPushToTalk::SetHowOthersSound() {
    const bool isAgent = playerModeManager && playerModeManager->isAgent;
    const bool isHiding = playerRagdollManager && playerRagdollManager->isHiding;
    // The order decides: the intercom wins over the key, and the key over the team. A team-mate
    // holding the key is therefore placed fully in space, at 1 and not 0.5.
    const float spatialBlend = isGlobalActive ? IntercomSpatialBlend
                               : isActive     ? 1
                               : IsTeamMate() ? TeamChatSpatialBlend
                                              : 1;
    SetSound(isGlobalActive, isAgent, isHiding, spatialBlend, 1);
}

// Before the match starts everybody counts as a team-mate. Without a local player the listener is
// taken for a non-agent, and a speaker without a mode manager is nobody's team-mate once the match
// runs.
bool PlayerPushToTalk::IsTeamMate() const {
    const GameManager* match = GameManager::Instance();
    if (match && !match->gameStarted) return true;
    const PlayerModeManager* local = PlayerModeManager::LocalPlayerInstance();
    const bool isLocalAgent = local && local->isAgent;
    return playerModeManager && playerModeManager->isAgent == isLocalAgent;
}

void PlayerPushToTalk::SetSound(bool reverb, bool radio, bool isHiding, float spatialBlend, float volume) {
    const Sound wanted{reverb, radio, isHiding, spatialBlend, volume};
    // The stored value starts empty, so the first call writes everything; later calls with equal
    // settings stop here.
    if (std::exchange(sound, wanted) == wanted) return;
    if (reverbFilter) reverbFilter->SetEnabled(reverb);
    if (playerModeManager) playerModeManager->SetRadioFiltersActive(radio, isHiding);
    if (!voiceChatAudioSource) return;
    voiceChatAudioSource->spatialBlend = spatialBlend;
    voiceChatAudioSource->volume = volume;
}

void PlayerPushToTalk::ServerSetIsGlobalActive(Connection&, bool value) {
    // Only the one who holds an intercom may be heard across the terminal; anybody may stop.
    if (value && !IntercomInteractable::IsHeldBy(*this)) return;
    isGlobalActive = value;
}

void PlayerPushToTalk::ServerSetIsActive(bool value) {
    isActive = value;
}

void PlayerPushToTalk::ServerSetCurrentDecibelLevel(float decibels) {
    // The level arrives from a client, so it is brought into range before it is shared: 12 becomes
    // 0, and -100 becomes -80.
    currentDecibelLevel = std::clamp(decibels, SilentDecibels, 0.f);
}

void PlayerPushToTalk::OnCurrentDecibelLevelChanged(float before, float now) {
    OnCurrentDecibelLevelChangedEvent(before, now);
}

} // namespace Roviraz
