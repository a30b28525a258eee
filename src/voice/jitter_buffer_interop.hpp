#pragma once

#include <cstdint>
#include <span>

namespace Roviraz {

/// The calls into the native jitter buffer, the C library tov_voice_chat_jitter: one buffer for each speaker.
namespace JitterBufferInterop {

using Handle = void*;

Handle CreateJitterBuffer(uint32_t sampleRate, uint8_t channels, int32_t maxPacketsInBuffer, uint32_t maxDelayMs,
                          uint32_t minDelayMs, uint32_t additionalDelayMs);
void InsertPacket(Handle handle, uint16_t sequenceNumber, uint32_t timestamp, std::span<const float> samples,
                  uint32_t sampleRate, uint8_t channels, uint32_t durationMs);
/// Always fills the whole of `samples`, and says how many that was.
int32_t GetAudio(Handle handle, std::span<float> samples);
void FreeJitterBuffer(Handle handle);
uint32_t CurrentBufferSizeMs(Handle handle);

} // namespace JitterBufferInterop
} // namespace Roviraz
