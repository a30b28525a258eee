#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.hpp"
#include "replication/wire.hpp"
#include "voice/tov_serializable_reactive_property.hpp"
#include "voice/vc_config.hpp"
#include "voice/vc_frame.hpp"
#include "voice/vc_jitter.hpp"
#include "voice/voice_stopwatch.hpp"

namespace Roviraz {

class EncoderInbox;
class EncoderWorker;
class FrameStopwatch;
class INetProvider;
class VcAudioInput;
class VcAudioOutput;
class VcDecoder;

/// A player's voice, on every peer. On the local player it encodes each frame that leaves the input chain, on the
/// encoder's own thread, and hands it to the network before the engine frame's traffic leaves; on every player it
/// decodes what arrives and passes it, with the latency to aim for, to the output.
class TovVc final : public Component {
public:
    static constexpr std::string_view CodecTimeOverrunMessage =
        "Opus codec took too long this frame. It is recommended to decrease Opus complexity until this message is rare "
        "as long as you have a sensible max codec ms value chosen to maintain your desired fps.";

    Ref<VcAudioInput> audioInput;
    Ref<VcAudioOutput> audioOutput;
    VcConfig config;
    /// The local player hears their own voice.
    bool isEchoEnabled = false;
    /// While set, the echo no longer overrides mute and deafen on the way out: over the intercom.
    bool shouldDisableEchoMute = false;
    /// Set by the gate for a frame that it let through only for the echo test, with push-to-talk on and the key not
    /// held: it is heard here and sent to nobody.
    bool isEchoOnly = false;
    /// Sends a test tone in place of every frame that would be sent.
    bool isSineOverrideEnabled = false;
    /// The codec's budget for all voices of an engine frame.
    float maxCodecMilliseconds = 50;
    bool allowMultipleCodecWarningsPerFrame = false;

    TovSerializableReactiveProperty<bool> isDeafened;
    TovSerializableReactiveProperty<bool> isInputMuted;
    TovSerializableReactiveProperty<bool> isOutputMuted;
    TovSerializableReactiveProperty<bool> isSpeaking;

    TovVc();
    ~TovVc() override;

    /// Times every encode and decode of the world's voices together, against one budget for an engine frame.
    static FrameStopwatch& codecStopwatch();

    /// The network starts the player on this peer. The local player also starts its encoder and its input.
    void StartClient(INetProvider& provider, bool isLocal, int32_t maxDataBytesPerPacket);
    void StopClient();
    /// A frame of this player's, relayed or echoed; an empty `data` is a silent frame.
    void ReceiveFrame(int32_t index, double timestamp, float additionalLatency, ByteView data);

    /// Seconds on this player's voice clock.
    double Timestamp() const { return stopwatch.Seconds(); }
    bool CannotSpeak() const;
    bool ShouldLocalEcho() const { return isLocalPlayer && isEchoEnabled; }
    bool IsLocalPlayer() const { return isLocalPlayer; }
    bool IsStarted() const { return decoder != nullptr; }
    /// Where the local player's suppressor offers each frame that it has done, to be encoded ahead of its hand-over;
    /// null on any other player.
    const std::shared_ptr<EncoderInbox>& EncodeAheadInbox() const;

private:
    /// A frame with the encoder, and what was decided for it as it left the input chain.
    struct EncodingFrame {
        int32_t index;
        double timestamp;
        bool isEchoed;
        bool isSentEmpty;
        bool isFirstEncode;
    };

    void OnCreate() override;

    void SendFrame(int32_t index, VcFrame samples);
    /// Echoes and relays the frame with the encoder, once it is encoded.
    void FinishEncoding();
    void SetIsSpeaking(bool value);
    void PlayFrame(int32_t index, ByteView data, float targetLatency);
    void PlaySilence(int32_t index, float targetLatency);

    // What every frame received reads lies together, ahead of the local player's own.
    bool hasConfig = false;
    bool isLocalPlayer = false;
    /// Frames went by undecoded while nobody could hear them: the decoder starts afresh on the next.
    bool isDecoderBehind = false;
    /// Seconds: the least that is played behind the newest frame, from the configuration that the decoder started with.
    float leastLatency = 0;
    INetProvider* netProvider = nullptr;
    std::unique_ptr<VcDecoder> decoder;
    /// Kept only for an output that lags by the speaker's jitter.
    std::optional<VcJitter> jitter;
    std::unique_ptr<EncoderWorker> encoder;
    std::optional<EncodingFrame> encoding;
    bool hasEncodedYet = false;
    VoiceStopwatch stopwatch;
};

} // namespace Roviraz
