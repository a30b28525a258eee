/*
 * Wraps the Opus encoder and decoder so that each call returns a view into a buffer the object
 * owns. The encoder keeps two codec states and two buffers: EncodeAhead works on the second pair,
 * and KeepAhead swaps the pairs to make that result the real one. When Opus cannot create a codec,
 * or after Dispose, the state pointer is null and encoding or decoding gives empty views instead
 * of failing.
 */
#include "voice/vc_encoder.hpp"

#include <cstring>
#include <utility>

#include <opus.h>

#include "engine/core/log.hpp"

namespace Roviraz {
namespace {

// The encoder's switch to a single coding mode, which the public header leaves out.
constexpr int OpusSetForceModeRequest = 11002;

} // namespace

// Owns both codecs, so that if the second cannot be made, resetting the state in the constructor
// still frees the first.
struct VcEncoder::State {
    OpusEncoder* codec = nullptr;
    /// A copy of `codec` that a frame is encoded ahead on: the codec's state is position independent, so a copy of its
    /// bytes goes on exactly as the codec would.
    OpusEncoder* ahead = nullptr;
    ~State() {
        opus_encoder_destroy(codec);
        opus_encoder_destroy(ahead);
    }
};

struct VcDecoder::State {
    OpusDecoder* codec = nullptr;
    ~State() { opus_decoder_destroy(codec); }
};

// The packet limit is held between 1 and 1275 bytes, so 4000 becomes 1275. `aheadBuffer` takes its
// size from `buffer`, which must therefore stay declared before it.
VcEncoder::VcEncoder(const VcConfig& config, int32_t maxDataBytesPerPacket)
    : opusEncoder(std::make_unique<State>()), buffer(size_t(std::clamp(maxDataBytesPerPacket, 1, MaxPacketBytes))),
      aheadBuffer(buffer.size()), frameSize(config.samplesPerFrame) {
    int error = OPUS_OK;
    opusEncoder->codec = opus_encoder_create(VcConfig::SamplesPerSecond, 1, config.application, &error);
    if (error == OPUS_OK)
        opusEncoder->ahead = opus_encoder_create(VcConfig::SamplesPerSecond, 1, config.application, &error);
    if (error != OPUS_OK) {
        Log::Error("Opus could not make an encoder: {}", opus_strerror(error));
        opusEncoder.reset();
        return;
    }
    // Only `codec` is configured here: `ahead` receives these settings along with the rest of the
    // state when EncodeAhead copies the bytes over it.
    OpusEncoder* codec = opusEncoder->codec;
    opus_encoder_ctl(codec, OPUS_SET_BANDWIDTH(VcConfig::Bandwidth));
    opus_encoder_ctl(codec, OPUS_SET_COMPLEXITY(config.complexity));
    opus_encoder_ctl(codec, OpusSetForceModeRequest, opus_int32{VcConfig::Mode});
    opus_encoder_ctl(codec, OPUS_SET_LSB_DEPTH(VcConfig::BitsPerSample));
    opus_encoder_ctl(codec, OPUS_SET_MAX_BANDWIDTH(VcConfig::MaxBandwidth));
    opus_encoder_ctl(codec, OPUS_SET_SIGNAL(config.signal));
}

VcEncoder::~VcEncoder() = default;

ByteView VcEncoder::EncodeFrame(std::span<const float> samples) {
    hasEncodedYet = true;
    // Opus reads `frameSize` samples from the pointer whatever the span holds, so a shorter span
    // would be read past its end. An empty frame also ends here and yields no packet.
    if (!opusEncoder || samples.size() != size_t(frameSize)) return {};
    const opus_int32 size =
        opus_encode_float(opusEncoder->codec, samples.data(), frameSize, buffer.data(), opus_int32(buffer.size()));
    if (size < 0 || size_t(size) > buffer.size()) return {};
    return ByteView(buffer).first(size_t(size));
}

ByteView VcEncoder::EncodeAhead(std::span<const float> samples) {
    if (!opusEncoder || samples.size() != size_t(frameSize)) return {};
    // Both encoders were created with one channel, so the size for one channel covers the whole
    // state. Each call starts afresh from `codec`, so a second EncodeAhead replaces the first
    // instead of following it.
    std::memcpy(opusEncoder->ahead, opusEncoder->codec, size_t(opus_encoder_get_size(1)));
    const opus_int32 size = opus_encode_float(opusEncoder->ahead, samples.data(), frameSize, aheadBuffer.data(),
                                              opus_int32(aheadBuffer.size()));
    if (size < 0 || size_t(size) > aheadBuffer.size()) return {};
    return ByteView(aheadBuffer).first(size_t(size));
}

// Call this only after an EncodeAhead that started from the current state, because the swap takes
// whatever `ahead` holds. Swapping the vectors moves no bytes, so the packet view already handed
// out stays valid, now in `buffer`, until the next EncodeFrame overwrites it.
void VcEncoder::KeepAhead() {
    hasEncodedYet = true;
    if (!opusEncoder) return;
    std::swap(opusEncoder->codec, opusEncoder->ahead);
    buffer.swap(aheadBuffer);
}

// `ahead` needs no reset, as the next EncodeAhead overwrites it with the state of `codec`.
void VcEncoder::ResetState() {
    if (opusEncoder) opus_encoder_ctl(opusEncoder->codec, OPUS_RESET_STATE);
}

std::string VcEncoder::Version() {
    return opus_get_version_string();
}

void VcEncoder::Dispose() {
    opusEncoder.reset();
}

// The buffer holds exactly one frame, 960 samples at 20 ms. Opus reports an error for a packet
// that decodes to more, and DecodeFrame then returns none.
VcDecoder::VcDecoder(const VcConfig& config)
    : opusDecoder(std::make_unique<State>()), buffer(size_t(config.samplesPerFrame)) {
    int error = OPUS_OK;
    opusDecoder->codec = opus_decoder_create(VcConfig::SamplesPerSecond, 1, &error);
    if (error == OPUS_OK) return;
    Log::Error("Opus could not make a decoder: {}", opus_strerror(error));
    opusDecoder.reset();
}

VcDecoder::~VcDecoder() = default;

std::span<const float> VcDecoder::DecodeFrame(ByteView data, bool decodeFec) {
    hasDecodedYet = true;
    // Opus takes missing data as a lost packet and makes up sound to conceal it; returning first
    // keeps an empty packet silent and leaves the codec's state alone.
    if (!opusDecoder || data.empty()) return {};
    const int count = opus_decode_float(opusDecoder->codec, data.data(), opus_int32(data.size()), buffer.data(),
                                        int(buffer.size()), decodeFec ? 1 : 0);
    if (count < 0 || size_t(count) > buffer.size()) return {};
    return std::span<const float>(buffer).first(size_t(count));
}

void VcDecoder::ResetState() {
    if (opusDecoder) opus_decoder_ctl(opusDecoder->codec, OPUS_RESET_STATE);
}

std::string VcDecoder::Version() {
    return opus_get_version_string();
}

void VcDecoder::Dispose() {
    opusDecoder.reset();
}

} // namespace Roviraz
