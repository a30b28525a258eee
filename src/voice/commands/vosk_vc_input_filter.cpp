/*
 * Feeds the local player's voice to a speech recogniser and turns what it hears into command
 * events. `Filter` hands over a copy of each frame, or silence when there is nothing to hear, and
 * `OnUpdate` later collects the results, matches them against the active language's phrases and
 * raises the event. The recogniser is bound to one language, so a change of language, like
 * enabling the link, goes through `Create`, which frees the old instance before it makes another.
 * `RecognizerTap` is the separate conversion step that brings frames to the recogniser's rate and
 * sample format.
 */
#include "voice/commands/vosk_vc_input_filter.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "ui/language_manager.hpp"
#include "ui/settings_ui.hpp"
#include "voice/commands/recognition_result.hpp"
#include "voice/commands/vosk_instance.hpp"
#include "voice/fixed_length_array_pool.hpp"
#include "voice/player_push_to_talk.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"
#include "voice/tov_vc.hpp"

namespace Roviraz {
namespace {

constexpr int VoiceSampleRate = 48000;

/// The resampler and the gate overshoot a little on full-scale speech, which would wrap round in 16 bits.
int16_t ToPcm(float sample) {
    // Scaling by 32767 on both sides keeps the range even: 1.4 is clamped to 1 and gives 32767, -1
    // gives -32767, and 0.5 gives 16383 after rounding down.
    return int16_t(std::floor(std::clamp(sample, -1.f, 1.f) * 32767));
}

} // namespace

RecognizerTap::RecognizerTap() {
    speexResampler.Configure(1, VoiceSampleRate, VoskSampleRate, ResamplerQuality);
}

std::span<const int16_t> RecognizerTap::Convert(std::span<const float> frame) {
    // The buffers are sized again only when the frame length changes. A frame of 960 samples needs
    // 960 * 16000 / 48000 = 320 places, and the one to spare covers a division that leaves a
    // remainder or a resampler that gives one sample more.
    if (inputBuffer.size() != frame.size()) {
        inputBuffer.resize(frame.size());
        outputBuffer.resize(frame.size() * VoskSampleRate / VoiceSampleRate + 1);
    }
    std::ranges::copy(frame, inputBuffer.begin());
    // `outLength` goes in as the room available and comes back as the number of samples written,
    // which may differ from frame to frame, so `pcm` is cut to it.
    uint32_t inLength = uint32_t(inputBuffer.size()), outLength = uint32_t(outputBuffer.size());
    speexResampler.ProcessInterleaved(inputBuffer, inLength, outputBuffer, outLength);
    pcm.resize(outLength);
    std::ranges::transform(std::span(outputBuffer).first(outLength), pcm.begin(), ToPcm);
    return pcm;
}

void RecognizerTap::Reset() {
    speexResampler.ResetMem();
}

VoskVcInputFilter::VoskVcInputFilter() = default;
VoskVcInputFilter::~VoskVcInputFilter() = default;

void VoskVcInputFilter::OnCreate() {
    VcInputFilter::OnCreate();
    // Either may be missing: without push-to-talk the link always listens, and without a gate
    // speech is given the silence level.
    playerPushToTalk = Object().GetInParent<PlayerPushToTalk>();
    gate = Object().GetInParent<PushToTalkVcInputFilter>();
}

void VoskVcInputFilter::OnEnable() {
    // Must come before `Create`, which does nothing while the link is inactive.
    isVoskActive = true;
    Create();
}

void VoskVcInputFilter::OnDisable() {
    FreeVosk();
    isVoskActive = false;
}

void VoskVcInputFilter::OnDestroy() {
    // Does nothing if `OnDisable` has already freed the instance.
    FreeVosk();
}

void VoskVcInputFilter::OnUpdate() {
    // Only the local player's voice passes the chain: another player's listener hears nothing here, and rests once
    // the voice has started as somebody else's.
    if (vc && !vc->IsLocalPlayer()) return SetResting(vc->IsStarted());
    // The language is settled first: a change discards the old instance with its unread results,
    // so they are never matched against the new language's phrases.
    FollowLanguageSetting();
    DrainResults();
}

int VoskVcInputFilter::GetLanguageIndex(const std::string& language) const {
    if (language == "Disabled") return -1;
    if (voskConfigs.empty()) return 0;
    std::string name = language;
    if (language == "Auto") {
        // Falls back to the first config until the language manager exists.
        // `FollowLanguageSetting` sees the shown language change from empty to a name then, and
        // looks again.
        if (!LanguageManager::Instance()) return 0;
        name = LanguageManager::CurrentLanguage();
    }
    const auto config = std::ranges::find(voskConfigs, name, &VoskConfig::language);
    return config == voskConfigs.end() ? 0 : int(config - voskConfigs.begin());
}

void VoskVcInputFilter::SetLanguageIndex(int index) {
    // Off wins over the override: -1 stays -1, while with an override of 0 a setting that means 2
    // becomes 0.
    if (index != -1 && shouldOverrideLanguage) index = overrideLanguageIndex;
    if (index == languageIndex) return;
    languageIndex = index;
    // While the link is inactive this only leaves the new index stored, and `OnEnable` builds from
    // it.
    Create();
}

void VoskVcInputFilter::FollowLanguageSetting() {
    const SettingsUi* settings = SettingsUi::Instance();
    if (!settings) return;
    // Looked up again only once the setting, the interface's language or the configs have changed.
    const std::string& setting = settings->VoiceControlLanguage();
    // With no manager this is an empty string; the reference keeps the temporary alive to the end
    // of the function.
    const std::string& shown = LanguageManager::Instance() ? LanguageManager::CurrentLanguage() : std::string();
    if (setting != followed.setting || shown != followed.shown || voskConfigs.data() != followed.configs ||
        voskConfigs.size() != followed.configCount)
        followed = {setting, shown, voskConfigs.data(), voskConfigs.size(), GetLanguageIndex(setting)};
    SetLanguageIndex(followed.index);
}

std::vector<std::string> VoskVcInputFilter::GetKeyPhrases() const {
    std::vector<std::string> phrases;
    for (CommandPhrase& pair : PhrasesForLanguage(voskCommands, languageIndex))
        phrases.push_back(std::move(pair.phrase));
    return phrases;
}

void VoskVcInputFilter::Create() {
    if (!isVoskActive) return;
    // Freed before the checks below, so that turning recognition off, or an index that fits no
    // config, also ends the recogniser that was running.
    FreeVosk();
    if (languageIndex == -1) {
        Log::Info("[VoskVcInputFilter] Vosk is disabled.");
        return;
    }
    if (voskConfigs.empty()) {
        Log::Warning("Vosk configs are not set.");
        return;
    }
    if (languageIndex < 0 || languageIndex >= SupportedLanguagesCount()) {
        Log::Warning("Vosk language index is out of range.");
        return;
    }
    // Kept for matching results, and taken with the same index as the grammar below, so that what
    // the recogniser can hear and what is looked up agree.
    phrasesForLanguage = PhrasesForLanguage(voskCommands, languageIndex);
    voskInstance =
        std::make_unique<VoskInstance>(voskConfigs[size_t(languageIndex)], maxAlternatives, GetKeyPhrases(), *this,
                                       CommandsOfPhrases(voskCommands, overheardCommands, languageIndex));
}

void VoskVcInputFilter::FreeVosk() {
    if (voskInstance) voskInstance->Dispose();
    voskInstance.reset();
}

bool VoskVcInputFilter::IsCaughtUp() const {
    // With no recogniser there is nothing to wait for, so a caller that waits on this is not held
    // up while recognition is off.
    return !voskInstance || voskInstance->IsCaughtUp();
}

void VoskVcInputFilter::Filter(int32_t, VcFrame& samples) {
    if (!isVoskActive || !voskInstance) return;
    // An empty frame is a closed gate. Silence is sent in its place, since a recogniser given
    // nothing at all would not notice that the utterance had ended.
    if (!samples.empty() && ShouldListen())
        FeedSpeech(samples);
    else
        FeedSilence();
}

bool VoskVcInputFilter::ShouldListen() const {
    return !(playerPushToTalk && playerPushToTalk->ShouldStopVoiceControl());
}

void VoskVcInputFilter::FeedSpeech(VcFrame samples) {
    // Made 16 kHz on the recogniser's own thread.
    std::vector<float> frame = FixedLengthArrayPool<float>::Rent(samples.size());
    std::ranges::copy(samples, frame.begin());
    // Read now, while the gate's level is still that of this frame; the recogniser gets to the
    // audio later.
    const float level = gate ? gate->CurrentDecibelLevel().value_or(SilenceDecibelLevel) : SilenceDecibelLevel;
    voskInstance->FeedSpeech(std::move(frame), level);
}

void VoskVcInputFilter::FeedSilence() {
    // A whole frame's count of samples, though the recogniser runs at a third of the rate: while the player is not
    // heard its stream runs three times faster than real time, which ends an utterance all the sooner.
    const int length = vc ? vc->config.samplesPerFrame : 960;
    // Ownership of the rented buffer moves on with the packet, and the receiving side returns it
    // to the pool.
    std::vector<int16_t> pcm = FixedLengthArrayPool<int16_t>::Rent(size_t(length));
    std::fill_n(pcm.begin(), length, int16_t(0));
    voskInstance->Feed(std::move(pcm), length);
}

void VoskVcInputFilter::DrainResults() {
    if (!voskInstance) return;
    // The instance is checked again on each turn because a listener to the event may change the
    // language or free the recogniser in the middle of the loop.
    for (VoskOutputPacket packet; voskInstance && voskInstance->TryDequeueOutputPacket(packet);) {
        const MatchedResult matched = MatchResult(RecognitionResult(packet.json), phrasesForLanguage);
        for (const CommandPhrase& command : matched.commands)
            CommandDetected(command.type, command.phrase, packet.decibelLevel);
        if (!matched.commands.empty())
            Log::Info("[VoskVcInputFilter] Finished processing recognized phrase: {}", matched.text);
    }
}

void VoskVcInputFilter::CommandDetected(VoskCommandType type, const std::string& phrase, float decibelLevel) {
    Log::Info("[VoskVcInputFilter] Command detected: {} {}", VoskCommandName(type), phrase);
    // The match gives only a type and a phrase; the whole command is needed for its phrases in the
    // other languages. If none fits, no event is raised.
    const VoskCommand* command = FindVoskCommand(voskCommands, type, phrase, languageIndex);
    if (!command) {
        Log::Warning("[VoskVcInputFilter] Could not find matching VoskCommand for phrase '{}' and type '{}'", phrase,
                     VoskCommandName(type));
        return;
    }
    OnVoskCommandDetected(TranslatedVoskCommand{type, TranslationsOf(*command, voskConfigs.size()), decibelLevel});
}

} // namespace Roviraz
