/*
 * Forwards each call unchanged to the C jitter buffer, splitting spans into the pointer and length
 * it takes.
 */
#include "voice/jitter_buffer_interop.hpp"

#include "tov_voice_chat_jitter.h"

namespace Roviraz::JitterBufferInterop {

Handle CreateJitterBuffer(uint32_t sampleRate, uint8_t channels, int32_t maxPacketsInBuffer, uint32_t maxDelayMs,
                          uint32_t minDelayMs, uint32_t additionalDelayMs) {
    return create_jitter_buffer(sampleRate, channels, maxPacketsInBuffer, maxDelayMs, minDelayMs, additionalDelayMs);
}

void InsertPacket(Handle handle, uint16_t sequenceNumber, uint32_t timestamp, std::span<const float> samples,
                  uint32_t sampleRate, uint8_t channels, uint32_t durationMs) {
    // The length counts floats over all channels, not sample frames: 960 stereo floats are 480
    // frames. The C side drops an empty span, or a length that is not a multiple of the channel
    // count.
    insert_packet(handle, sequenceNumber, timestamp, samples.data(), int32_t(samples.size()), sampleRate, channels,
                  durationMs);
}

int32_t GetAudio(Handle handle, std::span<float> samples) {
    return get_audio(handle, samples.data(), int32_t(samples.size()));
}

void FreeJitterBuffer(Handle handle) {
    // A null handle is a no-op here.
    free_jitter_buffer(handle);
}

uint32_t CurrentBufferSizeMs(Handle handle) {
    return current_buffer_size_ms(handle);
}

} // namespace Roviraz::JitterBufferInterop
