#include "engine/audio/audio_source.hpp"
#include "match/player_mode_manager.hpp"
#include "support/play.hpp"
#include "support/voices.hpp"
#include "ui/dropdown_setting.hpp"
#include "ui/settings_ui.hpp"
#include "voice/player_push_to_talk.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/tov_vc.hpp"

#include <gtest/gtest.h>

namespace Roviraz {
namespace {

struct VoiceChat : testing::Test {
    void SetUp() override {
        for (Peer& peer : party.Everyone()) peer.Find<SettingsUi>().voiceChatNoiseSuppressionSetting->SetValue("Off");
    }

    std::array<FedMicrophones, 3> microphones;
    std::array<Ears, 3> ears;
    Party party{{.prepare = [this](World& world, int index) {
        microphones[size_t(index)].Install(world);
        ears[size_t(index)].Install(world);
    }}};
    Peer& host = party.Host();
    Peer& guest = party.Guest();
};

TEST_F(VoiceChat, TheHostHearsAGuestWhoHoldsTheKey) {
    microphones[1].voice = Hum();
    party.Step(1.5);
    EXPECT_LT(ears[0].Rms(1), 0.001f);

    guest.Press(Actions::PushToTalk);
    party.Step(1);
    EXPECT_GT(ears[0].Rms(0.5), 0.02f);
    EXPECT_TRUE(host.View<TovVc>(guest).isSpeaking);
    EXPECT_GT(host.View<PlayerPushToTalk>(guest).currentDecibelLevel, -20);
}

} // namespace
} // namespace Roviraz
