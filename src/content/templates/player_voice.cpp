#include "content/templates/player_voice.hpp"

#include "content/templates/player.hpp"
#include "engine/audio/audio_filters.hpp"
#include "engine/audio/audio_source.hpp"
#include "match/player_mode_manager.hpp"
#include "voice/on_audio_filter_read_vc_output.hpp"
#include "voice/player_push_to_talk.hpp"
#include "voice/player_voice_chat.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/radio_crackle.hpp"
#include "voice/rnnoise_vc_input_filter.hpp"
#include "voice/tov_vc.hpp"
#include "voice/vc_mic_audio_input.hpp"
#include "voice/voice_net_provider.hpp"

namespace Roviraz {
namespace {

/// Links the input's filters in the order given.
void LinkInputChain(VcAudioInput& input, std::initializer_list<VcInputFilter*> chain) {
    VcInputFilter* previous = nullptr;
    for (VcInputFilter* link : chain) {
        (previous ? previous->optionalNextInputFilter : input.optionalFirstInputFilter) = link;
        previous = link;
    }
}

const std::shared_ptr<const OnAudioFilterReadVcConfig>& OutputSettings() {
    static const auto settings = std::make_shared<const OnAudioFilterReadVcConfig>();
    return settings;
}

OnAudioFilterReadVcOutput& AddOutput(SceneObject& mouth, TovVc& vc) {
    auto& output = mouth.Add<OnAudioFilterReadVcOutput>();
    output.tovVc = vc;
    output.onAudioFilterReadConfig = OutputSettings();
    // Near enough to talk is loud; across a hall it is a murmur, and beyond it nothing.
    AudioSource& source = *mouth.Get<AudioSource>();
    source.minDistance = 2.5f;
    source.maxDistance = 45;
    return output;
}

} // namespace

void AddVoiceChat(const PlayerParts& player) {
    SceneObject& root = player.root;
    PlayerModeManager& role = *root.Get<PlayerModeManager>();
    SceneObject& mouth = *role.voiceChatMouthAudioSource;

    auto& vc = root.Add<TovVc>();
    root.Add<VoiceNetProvider>();
    auto& input = root.Add<VcMicAudioInput>();
    input.tovVc = vc;
    auto& noiseSuppressor = root.Add<RnnoiseVcInputFilter>();
    noiseSuppressor.tovVc = vc;
    auto& gate = root.Add<PushToTalkVcInputFilter>();
    // The gate decides first, so that noise is taken only out of what is sent. Whatever listens to the speaker's words
    // links in straight after it, and so hears only what the gate lets out, and an empty frame for silence.
    LinkInputChain(input, {&gate, &noiseSuppressor});
    vc.audioInput = input;
    vc.audioOutput = AddOutput(mouth, vc);

    auto& reverb = mouth.Add<AudioReverbFilter>();
    reverb.wetLevel = 0.55f;
    reverb.SetEnabled(false);

    auto& talk = root.Add<PlayerPushToTalk>();
    talk.filter = gate;
    talk.reverbFilter = reverb;
    talk.tovVc = vc;
    talk.voiceChatAudioSource = role.voiceChatAudioSource;

    auto& chat = root.Add<PlayerVoiceChat>();
    chat.audioInput = input;
    chat.vc = vc;
    chat.inputFilter = gate;
    chat.rnnoiseInputFilter = noiseSuppressor;

    auto& crackle = root.Add<RadioCrackle>();
    crackle.audioSource = role.voiceChatAudioSource;
    crackle.role = role;
    if (player.officer.mouthPoint) player.officer.mouthPoint->Add<OfficerMouth>();
}

} // namespace Roviraz
