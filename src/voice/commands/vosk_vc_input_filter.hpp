#pragma once

#include "engine/core/event.hpp"
#include "voice/commands/vosk_command.hpp"
#include "voice/one_way_resampler.hpp"
#include "voice/vc_input_filter.hpp"

namespace Roviraz {

class PlayerPushToTalk;
class PushToTalkVcInputFilter;
class TovVc;
class VoskInstance;

/// Makes the voice chat's frames 16 kHz and 16-bit for a recogniser, as one stream.
class RecognizerTap {
public:
    static constexpr int VoskSampleRate = 16000;
    static constexpr int ResamplerQuality = 3;

    RecognizerTap();
    /// The frame as the recogniser hears it, valid until the next call.
    std::span<const int16_t> Convert(std::span<const float> frame);
    /// Forgets the stream so far, so that the next frame does not carry on from the last.
    void Reset();

private:
    OneWayResampler speexResampler;
    std::vector<float> inputBuffer;
    std::vector<float> outputBuffer;
    std::vector<int16_t> pcm;
};

/// A link of the local player's voice chain that listens for spoken commands. It leaves the frame as it is: a copy
/// goes to the recogniser of the chosen command language, which makes it 16 kHz and 16-bit on its own thread, and once
/// a frame the recogniser's results are matched against that language's phrases. It must sit after the push-to-talk
/// gate, so that a closed frame reaches it as none, and so that each frame goes with the level that the gate measured
/// in it: a command is as loud as the utterance that it was heard in, however late the recogniser gives it.
class VoskVcInputFilter final : public VcInputFilter {
public:
    /// Forces one language on this link whenever recognition is on.
    bool shouldOverrideLanguage = false;
    int overrideLanguageIndex = 0;
    int maxAlternatives = 3;
    /// One for each language that commands can be spoken in.
    std::vector<VoskConfig> voskConfigs;
    std::vector<VoskCommand> voskCommands;
    /// The other link's table: its phrases reach this link too, and are talk to it.
    std::vector<VoskCommand> overheardCommands;
    /// Its frame length is read, and whether it is the local player's.
    Ref<TovVc> vc;

    VoskVcInputFilter();
    ~VoskVcInputFilter() override;

    /// Raised once for each command heard.
    Event<TranslatedVoskCommand> OnVoskCommandDetected;

    /// -1 means recognition is off.
    int LanguageIndex() const { return languageIndex; }
    void SetLanguageIndex(int index);
    int SupportedLanguagesCount() const { return int(voskConfigs.size()); }
    /// A command-language setting as an index: "Disabled" is -1, "Auto" follows the interface language, and a
    /// language that no config names is 0.
    int GetLanguageIndex(const std::string& language) const;
    /// Whether the recogniser has heard all the speech fed to it, so that what it made of it is at hand.
    bool IsCaughtUp() const;
    /// The phrases of the active language, for the recogniser's grammar.
    std::vector<std::string> GetKeyPhrases() const;

    void Create();
    void FreeVosk();
    /// Raises the command with its phrase in every language, and how loud it was said, in dB.
    void CommandDetected(VoskCommandType type, const std::string& phrase, float decibelLevel = SilenceDecibelLevel);

    void Filter(int32_t index, VcFrame& samples) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void FollowLanguageSetting();
    void DrainResults();
    void FeedSpeech(VcFrame samples);
    void FeedSilence();
    bool ShouldListen() const;

    /// What the language setting was last found to mean.
    struct FollowedLanguage {
        std::string setting;
        std::string shown;
        const VoskConfig* configs = nullptr;
        size_t configCount = 0;
        int index = 0;
    };

    int languageIndex = 0;
    FollowedLanguage followed;
    std::unique_ptr<VoskInstance> voskInstance;
    bool isVoskActive = false;
    std::vector<CommandPhrase> phrasesForLanguage;
    Ref<PlayerPushToTalk> playerPushToTalk;
    /// The gate ahead of this link, whose level of each frame goes with it.
    Ref<PushToTalkVcInputFilter> gate;
};

} // namespace Roviraz
