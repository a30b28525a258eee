/*
 * Carries one player's voice both ways between the audio chains and the network. For the local
 * player a frame goes from SendFrame to the encoder and, in a later FinishEncoding, back out as an
 * echo through ReceiveFrame and as a packet through RelayFrame. Frames that arrive take the same
 * ReceiveFrame, which works out the latency and picks decoding or silence. Frames are dropped
 * until OnCreate has accepted the configuration and StartClient has made the codecs; at most one
 * frame is with the encoder at a time.
 */
#include "voice/tov_vc.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "voice/encoder_worker.hpp"
#include "voice/fixed_length_array_pool.hpp"
#include "voice/frame_stopwatch.hpp"
#include "voice/inet_provider.hpp"
#include "voice/vc_audio_input.hpp"
#include "voice/vc_audio_output.hpp"
#include "voice/vc_encoder.hpp"
#include "voice/vc_input_filter.hpp"

namespace Roviraz {
namespace {

/// 600 Hz at 48 kHz, from the frame's start.
void WriteTestTone(VcFrame samples) {
    // One period is 80 samples, so a 480-sample frame holds six whole ones and the next frame
    // joins it without a jump.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(float(i) * 0.07853982f);
}

} // namespace

FrameStopwatch& TovVc::codecStopwatch() {
    return World::Current().Service<FrameStopwatch>();
}

// Defined here because the unique_ptr members need EncoderWorker and VcDecoder complete to destroy
// them.
TovVc::TovVc() = default;
TovVc::~TovVc() = default;

void TovVc::OnCreate() {
    codecStopwatch().Reset();
    try {
        config.Init();
        // Stays false when Init throws, which turns StartClient into a no-op, so no codec is made
        // from an unsupported configuration.
        hasConfig = true;
    } catch (const std::domain_error& unsupported) {
        Log::Error("{}", unsupported.what());
    }
}

void TovVc::StartClient(INetProvider& provider, bool isLocal, int32_t maxDataBytesPerPacket) {
    if (!hasConfig) return;
    netProvider = &provider;
    isLocalPlayer = isLocal;
    if (isLocalPlayer) {
        encoder = std::make_unique<EncoderWorker>(config, maxDataBytesPerPacket);
        // Between the frame's end, where a frame handed off by the input chain goes on, and its traffic's leaving.
        GetWorld().Phase(FramePhase::BeforeDestruction).Subscribe(this, &TovVc::FinishEncoding);
        if (audioInput) {
            audioInput->OnFrameReady.Subscribe(this, &TovVc::SendFrame);
            audioInput->StartLocalPlayer();
            // A link that serves only the local player's voice rests until the voice is known to be ours.
            for (VcInputFilter* link = audioInput->optionalFirstInputFilter; link; link = link->optionalNextInputFilter)
                link->SetResting(false);
        }
    }
    decoder = std::make_unique<VcDecoder>(config);
    leastLatency = config.secondsPerFrame * config.outputMinBufferSize;
    jitter.emplace(config);
    stopwatch.Start();
}

void TovVc::StopClient() {
    if (isLocalPlayer) {
        GetWorld().Phase(FramePhase::BeforeDestruction).Unsubscribe(this);
        // A frame still with the encoder is dropped, neither echoed nor relayed.
        encoding.reset();
        encoder.reset();
        if (audioInput) audioInput->OnFrameReady.Unsubscribe(this);
    }
    decoder.reset();
    netProvider = nullptr;
}

const std::shared_ptr<EncoderInbox>& TovVc::EncodeAheadInbox() const {
    static const std::shared_ptr<EncoderInbox> none;
    return encoder ? encoder->Inbox() : none;
}

bool TovVc::CannotSpeak() const {
    return (netProvider && netProvider->IsLocalPlayerDeafened()) || isOutputMuted;
}

void TovVc::SendFrame(int32_t index, VcFrame samples) {
    if (!netProvider || !encoder) return;
    // Frames leave in order: one still with the encoder goes first.
    FinishEncoding();
    if (isSineOverrideEnabled && !samples.empty()) WriteTestTone(samples);
    isSpeaking.SetValue(!samples.empty());

    const bool isSilenced = isDeafened || isInputMuted;
    // Echo overrides mute here: muted with echo on, a frame is encoded, played back locally and
    // relayed empty; with shouldDisableEchoMute also set it is not encoded at all.
    const bool shouldEncode = !samples.empty() && ((isEchoEnabled && !shouldDisableEchoMute) || !isSilenced);
    if (!shouldEncode) {
        ReceiveFrame(index, Timestamp(), 0, {});
        netProvider->RelayFrame(index, Timestamp(), {});
        return;
    }

    // The decisions are fixed now, since the flags may change before FinishEncoding runs.
    encoding = EncodingFrame{.index = index,
                             .timestamp = Timestamp(),
                             .isEchoed = isEchoEnabled,
                             .isSentEmpty = isSilenced || isEchoOnly,
                             .isFirstEncode = !std::exchange(hasEncodedYet, true)};
    encoder->Hand(samples);
}

void TovVc::FinishEncoding() {
    if (!encoding || !netProvider || !encoder) return;
    // Emptied as it is read, so a second call before the next Hand finds nothing to send.
    const EncodingFrame frame = *std::exchange(encoding, std::nullopt);
    const ByteView packet = encoder->Take();
    codecStopwatch().Count(encoder->Took(), maxCodecMilliseconds, CodecTimeOverrunMessage, frame.isFirstEncode,
                           allowMultipleCodecWarningsPerFrame);

    ReceiveFrame(frame.index, frame.timestamp, 0, frame.isEchoed ? packet : ByteView{});
    netProvider->RelayFrame(frame.index, frame.timestamp, frame.isSentEmpty ? ByteView{} : packet);
}

void TovVc::ReceiveFrame(int32_t index, double timestamp, float additionalLatency, ByteView data) {
    if (!decoder) return;
    // With 0.02 s frames, a minimum buffer of 3 and an engine frame of 0.016 s, the target starts
    // at 0.076 s.
    float targetLatency = leastLatency + Time::Delta() + additionalLatency;
    if (!isLocalPlayer && audioOutput && audioOutput->FollowsLatency()) targetLatency += jitter->Update(timestamp);

    SetIsSpeaking(!data.empty());
    if (data.empty() || (CannotSpeak() && !ShouldLocalEcho())) return PlaySilence(index, targetLatency);
    PlayFrame(index, data, targetLatency);
}

void TovVc::SetIsSpeaking(bool value) {
    // SendFrame sets the local player's flag; without echo, the empty data that comes back here
    // would clear it while they talk.
    if (!isLocalPlayer) isSpeaking.SetValue(value);
}

void TovVc::PlayFrame(int32_t index, ByteView data, float targetLatency) {
    // A host relays every voice, but hears only those near its own player, and nothing without a loudspeaker.
    if (!audioOutput || !audioOutput->MightBeHeard()) {
        isDecoderBehind = true;
        return PlaySilence(index, targetLatency);
    }
    // The decoder carries state from frame to frame, and after a gap that state belongs to older
    // sound.
    if (std::exchange(isDecoderBehind, false)) decoder->ResetState();
    const bool isFirstDecode = !decoder->HasDecodedYet();
    codecStopwatch().Start();
    const std::span<const float> decoded = decoder->DecodeFrame(data, false);
    codecStopwatch().Stop(maxCodecMilliseconds, CodecTimeOverrunMessage, isFirstDecode,
                          allowMultipleCodecWarningsPerFrame);
    if (decoded.size() != size_t(config.samplesPerFrame)) return PlaySilence(index, targetLatency);

    // The output gets a writable copy, valid only for the call, since its storage goes back to the
    // pool right after.
    std::vector<float> frame = FixedLengthArrayPool<float>::Rent(decoded.size());
    std::ranges::copy(decoded, frame.begin());
    if (audioOutput) audioOutput->ReceiveAndFilterFrame(index, frame, targetLatency);
    FixedLengthArrayPool<float>::Return(std::move(frame));
}

void TovVc::PlaySilence(int32_t index, float targetLatency) {
    if (audioOutput) audioOutput->ReceiveAndFilterFrame(index, {}, targetLatency);
}

} // namespace Roviraz
