#pragma once

#include <memory>
#include <string>
#include <vector>

#include "replication/wire.hpp"
#include "voice/vc_config.hpp"

namespace Roviraz {

/// The local player's Opus encoder, set up for voice, CELT only, full band. It writes every packet into one buffer of
/// its own, so encoding allocates nothing.
class VcEncoder {
public:
    /// The largest packet that Opus makes.
    static constexpr int MaxPacketBytes = 1275;

    VcEncoder(const VcConfig& config, int32_t maxDataBytesPerPacket);
    VcEncoder(const VcEncoder&) = delete;
    ~VcEncoder();

    bool HasEncodedYet() const { return hasEncodedYet; }
    /// Exactly `samplesPerFrame` samples; the packet is valid until the next call, and empty when the codec failed.
    ByteView EncodeFrame(std::span<const float> samples);
    /// Encodes `samples` as `EncodeFrame` would, on a copy of the codec's state, which stays as it was until
    /// `KeepAhead`. The packet is valid until the next call of either, or the one after `KeepAhead`.
    ByteView EncodeAhead(std::span<const float> samples);
    /// The state after the frame last encoded ahead becomes the codec's own, as if `EncodeFrame` had encoded it.
    void KeepAhead();
    void ResetState();
    static std::string Version();
    void Dispose();

private:
    struct State;

    std::unique_ptr<State> opusEncoder;
    std::vector<uint8_t> buffer;
    /// Where a frame encoded ahead goes: a packet kept swaps with `buffer`, so that neither is written while the other
    /// is read.
    std::vector<uint8_t> aheadBuffer;
    int32_t frameSize;
    bool hasEncodedYet = false;
};

/// One speaker's Opus decoder. It decodes into one buffer of its own.
class VcDecoder {
public:
    explicit VcDecoder(const VcConfig& config);
    VcDecoder(const VcDecoder&) = delete;
    ~VcDecoder();

    bool HasDecodedYet() const { return hasDecodedYet; }
    /// The samples are valid until the next call; none when the packet could not be decoded.
    std::span<const float> DecodeFrame(ByteView data, bool decodeFec);
    void ResetState();
    static std::string Version();
    void Dispose();

private:
    struct State;

    std::unique_ptr<State> opusDecoder;
    std::vector<float> buffer;
    bool hasDecodedYet = false;
};

} // namespace Roviraz
