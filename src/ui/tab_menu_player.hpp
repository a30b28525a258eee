#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace Roviraz {

class Button;
class OnAudioFilterReadVcOutput;
class PlayerName;
class PlayerPushToTalk;
class Slider;
class SpeakerUiInstanced;
class Text;

/// One player's row of the scoreboard, which keeps itself up to date: how loudly they talk, and how loud they are to
/// be here. The host can kick and ban from it.
class TabMenuPlayer final : public Component {
public:
    Color agentColor;
    Color smugglerColor;
    /// Any of these may be missing.
    Ref<Text> nameText, pingText, arrestsText, starsText, winsText, moneyText;
    Ref<Button> kickButton, banButton;
    Ref<SpeakerUiInstanced> speakerUi;
    /// This player's voice volume here, 0 to 3; nobody else hears the change.
    Ref<Slider> voiceVolumeSlider;

    /// Ties a new row to its player.
    void Show(PlayerName& player);
    PlayerName* GetPlayerName() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void WriteCells();
    void ShowVoice(PlayerName& player);
    void RefreshVoiceVolumeSlider();
    void OnVoiceVolumeSliderChanged(float value);
    void OnCurrentDecibelLevelChanged(float before, float decibels);
    void ApplySpeakerUiState();
    void OnKickButtonClicked();
    /// Where the player has proved no account, a ban is only a kick.
    void OnBanButtonClicked();

    Ref<PlayerName> playerName;
    Ref<PlayerPushToTalk> playerPushToTalk;
    Ref<OnAudioFilterReadVcOutput> vcOutput;
    int currentSpeakerIndex = 0;
    std::optional<std::pair<int, bool>> lastRendered;
};

} // namespace Roviraz
