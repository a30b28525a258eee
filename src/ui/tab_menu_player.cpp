/*
 * Fills one scoreboard row from a player and rewrites its text cells whenever one of the player's
 * events or the locale changes. Show makes the subscriptions and then hands over to ShowVoice,
 * which finds the player's voice components. Loudness arrives by event, while the mute state is
 * polled on each frame; both meet in ApplySpeakerUiState, which touches the icon only when the
 * result differs from the last one drawn.
 */
#include "ui/tab_menu_player.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/localisation.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/tov_cache.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "net/developer/developer_gate.hpp"
#include "net/steam_transport/tov_glint_steamworks.hpp"
#include "replication/connection.hpp"
#include "ui/money_format.hpp"
#include "ui/speaker_ui.hpp"
#include "voice/mute_and_deafen.hpp"
#include "voice/on_audio_filter_read_vc_output.hpp"
#include "voice/player_push_to_talk.hpp"

namespace Roviraz {

void TabMenuPlayer::Show(PlayerName& player) {
    playerName = player;
    player.OnPlayerNameChanged.Subscribe(this, [this] { WriteCells(); });
    // These events carry an int that the row ignores, since WriteCells reads all the values
    // afresh.
    for (Event<int>* changed : {&player.OnPingChanged, &player.OnLifetimeWinsChanged, &player.OnMoneyChanged,
                                &player.OnStarsSmuggledChanged, &player.OnSmugglersArrestedChanged})
        changed->Subscribe(this, [this] { WriteCells(); });
    if (PlayerModeManager* role = player.Object().Get<PlayerModeManager>())
        role->IsAgentChanged.Subscribe(this, [this] { WriteCells(); });
    PerWorld<Localisation>().onLocaleChanged.Subscribe(this, &TabMenuPlayer::WriteCells);
    WriteCells();

    const auto offer = [&](Button* button, void (TabMenuPlayer::*handler)()) {
        if (!button) return;
        // Shown on the server only, and not on the host's own row, so hosts cannot kick
        // themselves.
        button->Object().SetActive(player.IsServer() && !player.IsLocalPlayer());
        button->onClick.Subscribe(this, handler);
    };
    offer(kickButton, &TabMenuPlayer::OnKickButtonClicked);
    offer(banButton, &TabMenuPlayer::OnBanButtonClicked);
    ShowVoice(player);
}

void TabMenuPlayer::ShowVoice(PlayerName& player) {
    // Lets go of the former voice source first, so that the icon follows one player only.
    if (playerPushToTalk) playerPushToTalk->OnCurrentDecibelLevelChangedEvent.Unsubscribe(this);
    playerPushToTalk = player.Object().Get<PlayerPushToTalk>();
    if (playerPushToTalk)
        playerPushToTalk->OnCurrentDecibelLevelChangedEvent.Subscribe(this,
                                                                      &TabMenuPlayer::OnCurrentDecibelLevelChanged);
    // The local player gets no output here, which also leaves OnVoiceVolumeSliderChanged without
    // effect on their row.
    vcOutput = player.IsLocalPlayer() ? nullptr : player.Object().GetInChildren<OnAudioFilterReadVcOutput>();
    if (voiceVolumeSlider) voiceVolumeSlider->Object().SetActive(!player.IsLocalPlayer());
    RefreshVoiceVolumeSlider();
    // Forgets the last drawn state, so the next call draws the icon even if level and activity are
    // the same.
    lastRendered.reset();
    ApplySpeakerUiState();
}

void TabMenuPlayer::OnStart() {
    if (voiceVolumeSlider)
        voiceVolumeSlider->onValueChanged.Subscribe(this, &TabMenuPlayer::OnVoiceVolumeSliderChanged);
    // Repeats what ShowVoice does, so the slider is right whether the row was tied to its player
    // before or after the start.
    RefreshVoiceVolumeSlider();
}

void TabMenuPlayer::OnUpdate() {
    // Picks up changes of the mute and deafen switches, which this row does not subscribe to.
    ApplySpeakerUiState();
}

void TabMenuPlayer::OnDestroy() {
    if (playerPushToTalk) playerPushToTalk->OnCurrentDecibelLevelChangedEvent.Unsubscribe(this);
}

void TabMenuPlayer::RefreshVoiceVolumeSlider() {
    if (!voiceVolumeSlider) return;
    voiceVolumeSlider->interactable = vcOutput != nullptr;
    // Set without notifying, or showing the gain would call the handler that writes it back.
    if (vcOutput) voiceVolumeSlider->SetValueWithoutNotify(vcOutput->Gain);
}

void TabMenuPlayer::OnVoiceVolumeSliderChanged(float value) {
    if (vcOutput) vcOutput->Gain = value;
}

void TabMenuPlayer::OnCurrentDecibelLevelChanged(float, float decibels) {
    if (!speakerUi) return;
    currentSpeakerIndex = PlayerPushToTalk::SpeakerIndex(decibels);
    ApplySpeakerUiState();
}

// The icon counts as active unless the panel says otherwise. Switched-off output dims it on every
// row, and switched-off input dims it on the local player's row alone. With input off and output
// on, other players' icons stay active.
void TabMenuPlayer::ApplySpeakerUiState() {
    if (!speakerUi) return;
    bool isActive = true;
    if (const MuteAndDeafen* panel = TovCache::Object<MuteAndDeafen>()) {
        if (!panel->IsOutputEnabled())
            isActive = false;
        else if (playerName && playerName->IsLocalPlayer())
            isActive = panel->IsInputEnabled();
    }
    const std::pair shown{currentSpeakerIndex, isActive};
    // An empty lastRendered equals no pair, so the first call gets through.
    if (lastRendered == shown) return;
    speakerUi->SetIndex(currentSpeakerIndex, isActive);
    lastRendered = shown;
}

PlayerName* TabMenuPlayer::GetPlayerName() const {
    return playerName;
}

void TabMenuPlayer::WriteCells() {
    if (!playerName) return;
    const auto write = [](Text* cell, const auto& value) {
        if (cell) cell->text = fmt::to_string(value);
    };
    write(nameText, LiteralText(playerName->playerName.Get(), PlayerName::LongestName));
    write(pingText, playerName->pingMs.Get());
    write(arrestsText, playerName->smugglersArrested.Get());
    write(starsText, playerName->starsSmuggled.Get());
    write(winsText, playerName->LifetimeWins());
    write(moneyText, FormatMoney(playerName->Money()));
    if (nameText) nameText->color = playerName->IsAgent() ? agentColor : smugglerColor;
}

void TabMenuPlayer::OnKickButtonClicked() {
    // Without a player or an owning connection the click does nothing.
    if (Connection* connection = playerName ? playerName->Owner() : nullptr) connection->Disconnect();
}

void TabMenuPlayer::OnBanButtonClicked() {
    const Connection* connection = playerName ? playerName->Owner() : nullptr;
    // Read while the connection is still open, because the kick below ends it.
    const std::optional<uint64_t> account = connection ? SteamIdOf(*connection) : std::nullopt;
    OnKickButtonClicked();
    if (auto* transport = TovCache::Object<TovGlintSteamworks>(); transport && account)
        transport->blacklist.insert(*account);
}

} // namespace Roviraz
