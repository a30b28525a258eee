/* A jitter buffer for one speaker's decoded voice. Frames go in in whatever order the network brought them, with
 * duplicates and gaps; continuous audio comes out, a little behind, the delay following how unevenly frames arrive.
 * A lost frame is covered by fading out what was heard last. One thread inserts and reads at a time; nothing here
 * allocates after the buffer is made. */
#ifndef TOV_VOICE_CHAT_JITTER_H
#define TOV_VOICE_CHAT_JITTER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Null when it cannot be made. Delays are in milliseconds: the buffer keeps between `min_delay_ms` and `max_delay_ms`,
 * plus `additional_delay_ms`. */
void* create_jitter_buffer(uint32_t sample_rate, uint8_t channels, int32_t max_packets_in_buffer, uint32_t max_delay_ms,
                           uint32_t min_delay_ms, uint32_t additional_delay_ms);
/* One frame: `sequence_number` counts frames and `timestamp` samples, both wrapping. A frame of another rate or
 * channel count than the buffer's, or longer than 40 ms, is dropped. */
void insert_packet(void* handle, uint16_t sequence_number, uint32_t timestamp, const float* samples,
                   int32_t samples_length, uint32_t sample_rate, uint8_t channels, uint32_t duration_ms);
/* Fills all of `samples` with speech, concealment or silence, and returns how many that is. */
int32_t get_audio(void* handle, float* samples, int32_t samples_length);
void free_jitter_buffer(void* handle);
/* How much is buffered ahead of what plays. */
uint32_t current_buffer_size_ms(void* handle);

#ifdef __cplusplus
}
#endif

#endif
