#include "tov_voice_chat_jitter.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

/* The longest frame held, in milliseconds. */
#define LONGEST_FRAME_MS 40
/* Arrivals over which the spread of the network's delay is measured. */
#define TRANSIT_WINDOW 64
/* How fast playback catches up when too much is buffered: one sample in this many is skipped. */
#define CATCH_UP_STEP 50
/* Over each stretch this long, in milliseconds, the least held beyond the block asked for is noted: what stood
   spare all through the last few stretches is delay that no arrival needed, and is played off over the next one. */
#define LOW_WATER_STRETCH_MS 2000
#define LOW_WATER_STRETCHES 5
/* A frame further than this from what plays starts the stream anew, in milliseconds. */
#define RESTART_MS 2000

typedef struct {
    int used;
    int64_t start; /* in samples, unwrapped */
    int64_t sequence;
    int32_t length;
    float* samples;
} Packet;

typedef struct {
    uint32_t sample_rate;
    uint8_t channels;
    int32_t capacity;
    int64_t min_delay;
    int64_t max_delay;
    int64_t additional_delay;
    int32_t longest_frame;
    Packet* packets;
    float* storage;

    int has_reference;
    int64_t newest_start;
    int64_t newest_sequence;

    int playing;
    int64_t head;    /* the next sample to play, in the stream's samples */
    int32_t skipped; /* samples played since the last one skipped to catch up */
    int64_t low_water;       /* the least held beyond the block asked for, in this stretch */
    int64_t low_water_clock; /* samples handed out in this stretch */
    int64_t low_waters[LOW_WATER_STRETCHES]; /* the last stretches' */
    int32_t low_water_count;
    int32_t low_water_next;
    int64_t excess;    /* sample frames still to skip, from the last stretches */
    int64_t shortfall; /* sample frames still to play twice, by which a frame that came late found the delay short */
    int64_t played_until; /* where the last frame played to its end ended */

    int64_t clock; /* samples handed out in all */
    int64_t transits[TRANSIT_WINDOW];
    int32_t transit_count;
    int32_t transit_next;

    /* What was heard last, and how far its fade has got, for concealment. */
    float last_block[LONGEST_FRAME_MS * 48 * 2];
    int32_t last_length;
    int32_t conceal_at;
    float conceal_gain;
} JitterBuffer;

static int64_t unwrap(int64_t reference, uint64_t value, int bits) {
    const uint64_t mask = bits == 64 ? ~0ull : (1ull << bits) - 1;
    uint64_t difference = (value - (uint64_t)reference) & mask;
    int64_t signed_difference = (int64_t)difference;
    if (difference & (1ull << (bits - 1))) signed_difference -= (int64_t)(mask + 1);
    return reference + signed_difference;
}

static int64_t ms_to_samples(const JitterBuffer* buffer, uint32_t ms) {
    return (int64_t)ms * buffer->sample_rate / 1000;
}

void* create_jitter_buffer(uint32_t sample_rate, uint8_t channels, int32_t max_packets_in_buffer, uint32_t max_delay_ms,
                           uint32_t min_delay_ms, uint32_t additional_delay_ms) {
    if (sample_rate == 0 || sample_rate > 48000 || channels == 0 || channels > 2 || max_packets_in_buffer <= 0)
        return NULL;
    JitterBuffer* buffer = calloc(1, sizeof *buffer);
    if (!buffer) return NULL;
    buffer->sample_rate = sample_rate;
    buffer->channels = channels;
    buffer->capacity = max_packets_in_buffer;
    buffer->min_delay = ms_to_samples(buffer, min_delay_ms);
    buffer->max_delay = ms_to_samples(buffer, max_delay_ms < min_delay_ms ? min_delay_ms : max_delay_ms);
    buffer->additional_delay = ms_to_samples(buffer, additional_delay_ms);
    buffer->longest_frame = (int32_t)ms_to_samples(buffer, LONGEST_FRAME_MS) * channels;
    buffer->packets = calloc((size_t)buffer->capacity, sizeof *buffer->packets);
    buffer->storage = calloc((size_t)buffer->capacity * (size_t)buffer->longest_frame, sizeof(float));
    if (!buffer->packets || !buffer->storage) {
        free_jitter_buffer(buffer);
        return NULL;
    }
    for (int32_t i = 0; i < buffer->capacity; ++i)
        buffer->packets[i].samples = buffer->storage + (size_t)i * (size_t)buffer->longest_frame;
    return buffer;
}

void free_jitter_buffer(void* handle) {
    JitterBuffer* buffer = handle;
    if (!buffer) return;
    free(buffer->packets);
    free(buffer->storage);
    free(buffer);
}

static void clear_packets(JitterBuffer* buffer) {
    for (int32_t i = 0; i < buffer->capacity; ++i) buffer->packets[i].used = 0;
}

/* Where the newest frame ends, in sample frames; what plays while nothing is held. */
static int64_t buffered_until(const JitterBuffer* buffer) {
    int64_t end = buffer->playing ? buffer->head : INT64_MIN;
    for (int32_t i = 0; i < buffer->capacity; ++i) {
        const Packet* packet = &buffer->packets[i];
        const int64_t packet_end = packet->start + packet->length / buffer->channels;
        if (packet->used && packet_end > end) end = packet_end;
    }
    return end;
}

static int64_t earliest_start(const JitterBuffer* buffer) {
    int64_t earliest = INT64_MAX;
    for (int32_t i = 0; i < buffer->capacity; ++i)
        if (buffer->packets[i].used && buffer->packets[i].start < earliest) earliest = buffer->packets[i].start;
    return earliest;
}

/* The spread of the network's delay over the last arrivals: how far behind the earliest the latest one came. */
static int64_t transit_spread(const JitterBuffer* buffer) {
    if (buffer->transit_count == 0) return 0;
    int64_t least = INT64_MAX, most = INT64_MIN;
    for (int32_t i = 0; i < buffer->transit_count; ++i) {
        if (buffer->transits[i] < least) least = buffer->transits[i];
        if (buffer->transits[i] > most) most = buffer->transits[i];
    }
    return most - least;
}

static int64_t target_delay(const JitterBuffer* buffer) {
    int64_t delay = transit_spread(buffer) + ms_to_samples(buffer, 10);
    if (delay < buffer->min_delay) delay = buffer->min_delay;
    if (delay > buffer->max_delay) delay = buffer->max_delay;
    return delay + buffer->additional_delay;
}

static void record_transit(JitterBuffer* buffer, int64_t start) {
    buffer->transits[buffer->transit_next] = buffer->clock - start;
    buffer->transit_next = (buffer->transit_next + 1) % TRANSIT_WINDOW;
    if (buffer->transit_count < TRANSIT_WINDOW) ++buffer->transit_count;
}

static void start_stretch(JitterBuffer* buffer) {
    buffer->low_water = INT64_MAX;
    buffer->low_water_clock = 0;
}

/* Playing starts or jumps: the delay is new, and so is all that was measured of it. */
static void start_delay(JitterBuffer* buffer) {
    buffer->excess = 0;
    buffer->shortfall = 0;
    buffer->low_water_count = 0;
    buffer->low_water_next = 0;
    start_stretch(buffer);
}

/* Ends a stretch: what stood spare in every one of the last stretches is played off. */
static void end_stretch(JitterBuffer* buffer) {
    buffer->low_waters[buffer->low_water_next] = buffer->low_water;
    buffer->low_water_next = (buffer->low_water_next + 1) % LOW_WATER_STRETCHES;
    if (buffer->low_water_count < LOW_WATER_STRETCHES) ++buffer->low_water_count;
    int64_t least = INT64_MAX;
    for (int32_t i = 0; i < buffer->low_water_count; ++i)
        if (buffer->low_waters[i] < least) least = buffer->low_waters[i];
    buffer->excess = buffer->shortfall == 0 && least > 0 ? least : 0;
    start_stretch(buffer);
}

/* A frame came after its first sample was due: the delay is raised by as much, and nothing is played off until it has
   held through as many stretches as are looked back on. */
static void came_late(JitterBuffer* buffer, int64_t lateness) {
    if (lateness > buffer->max_delay) lateness = buffer->max_delay;
    if (lateness > buffer->shortfall) buffer->shortfall = lateness;
    buffer->excess = 0;
    for (int32_t i = 0; i < LOW_WATER_STRETCHES; ++i) buffer->low_waters[i] = 0;
    buffer->low_water_count = LOW_WATER_STRETCHES;
}

static void restart(JitterBuffer* buffer) {
    clear_packets(buffer);
    buffer->playing = 0;
    buffer->transit_count = 0;
    buffer->transit_next = 0;
}

static Packet* slot_for(JitterBuffer* buffer, int64_t start) {
    Packet* free_slot = NULL;
    Packet* oldest = NULL;
    for (int32_t i = 0; i < buffer->capacity; ++i) {
        Packet* packet = &buffer->packets[i];
        if (!packet->used) {
            if (!free_slot) free_slot = packet;
        } else if (!oldest || packet->start < oldest->start) {
            oldest = packet;
        }
    }
    if (free_slot) return free_slot;
    /* Full: the oldest makes way, unless the newcomer is older still. */
    return oldest && oldest->start < start ? oldest : NULL;
}

void insert_packet(void* handle, uint16_t sequence_number, uint32_t timestamp, const float* samples,
                   int32_t samples_length, uint32_t sample_rate, uint8_t channels, uint32_t duration_ms) {
    JitterBuffer* buffer = handle;
    (void)duration_ms;
    if (!buffer || !samples || samples_length <= 0 || samples_length > buffer->longest_frame ||
        sample_rate != buffer->sample_rate || channels != buffer->channels || samples_length % channels != 0)
        return;

    int64_t start = timestamp, sequence = sequence_number;
    if (buffer->has_reference) {
        start = unwrap(buffer->newest_start, timestamp, 32);
        sequence = unwrap(buffer->newest_sequence, sequence_number, 16);
    }
    if (buffer->has_reference && llabs(start - buffer->newest_start) > ms_to_samples(buffer, RESTART_MS)) {
        restart(buffer);
        buffer->has_reference = 0;
        start = timestamp;
        sequence = sequence_number;
    }
    if (!buffer->has_reference || start > buffer->newest_start) {
        buffer->newest_start = start;
        buffer->newest_sequence = sequence;
        buffer->has_reference = 1;
    }

    const int64_t end = start + samples_length / channels;
    for (int32_t i = 0; i < buffer->capacity; ++i) {
        const Packet* packet = &buffer->packets[i];
        if (packet->used && (packet->start == start || packet->sequence == sequence)) return; /* a duplicate */
    }
    /* Late, unless it is a copy of one that has played. */
    if (buffer->playing && start < buffer->head && end > buffer->played_until) came_late(buffer, buffer->head - start);
    if (buffer->playing && end <= buffer->head) return; /* too late */
    Packet* packet = slot_for(buffer, start);
    if (!packet) return;
    packet->used = 1;
    packet->start = start;
    packet->sequence = sequence;
    packet->length = samples_length;
    memcpy(packet->samples, samples, (size_t)samples_length * sizeof(float));
    record_transit(buffer, start);
}

static const Packet* packet_at(const JitterBuffer* buffer, int64_t position) {
    for (int32_t i = 0; i < buffer->capacity; ++i) {
        const Packet* packet = &buffer->packets[i];
        if (packet->used && position >= packet->start && position < packet->start + packet->length / buffer->channels)
            return packet;
    }
    return NULL;
}

static void drop_played(JitterBuffer* buffer) {
    for (int32_t i = 0; i < buffer->capacity; ++i) {
        Packet* packet = &buffer->packets[i];
        const int64_t end = packet->start + packet->length / buffer->channels;
        if (packet->used && end <= buffer->head) {
            packet->used = 0;
            if (end > buffer->played_until) buffer->played_until = end;
        }
    }
}

/* One sample frame of what was lost, faded out over 20 ms from the last one heard. */
static void conceal(JitterBuffer* buffer, float* out) {
    const float step = 1.0f / (float)ms_to_samples(buffer, 20);
    for (uint8_t c = 0; c < buffer->channels; ++c) {
        const float heard = buffer->last_length > 0 ? buffer->last_block[buffer->conceal_at + c] : 0;
        out[c] = heard * buffer->conceal_gain;
    }
    if (buffer->last_length > 0) buffer->conceal_at = (buffer->conceal_at + buffer->channels) % buffer->last_length;
    buffer->conceal_gain = buffer->conceal_gain > step ? buffer->conceal_gain - step : 0;
}

static void remember(JitterBuffer* buffer, const float* frame) {
    const int32_t length = (int32_t)ms_to_samples(buffer, 10) * buffer->channels;
    if (buffer->last_length < length) buffer->last_length += buffer->channels;
    memmove(buffer->last_block, buffer->last_block + buffer->channels,
            (size_t)(length - buffer->channels) * sizeof(float));
    memcpy(buffer->last_block + length - buffer->channels, frame, buffer->channels * sizeof(float));
    buffer->conceal_at = 0;
    /* Speech that comes back after a loss rises again within a few milliseconds instead of clicking. */
    buffer->conceal_gain = buffer->conceal_gain < 1 ? buffer->conceal_gain + 0.01f : 1;
}

static void play_frame(JitterBuffer* buffer, float* out) {
    const Packet* packet = packet_at(buffer, buffer->head);
    if (packet) {
        const float* frame = packet->samples + (buffer->head - packet->start) * buffer->channels;
        for (uint8_t c = 0; c < buffer->channels; ++c) out[c] = frame[c] * buffer->conceal_gain;
        remember(buffer, frame);
    } else {
        conceal(buffer, out);
    }
    ++buffer->head;
}

int32_t get_audio(void* handle, float* samples, int32_t samples_length) {
    JitterBuffer* buffer = handle;
    if (!samples || samples_length <= 0) return 0;
    memset(samples, 0, (size_t)samples_length * sizeof(float));
    if (!buffer) return samples_length;
    const int32_t frames = samples_length / buffer->channels;
    buffer->clock += frames;

    if (!buffer->playing) {
        const int64_t earliest = earliest_start(buffer);
        if (earliest == INT64_MAX || buffered_until(buffer) - earliest < target_delay(buffer)) return samples_length;
        buffer->head = earliest;
        buffer->played_until = earliest;
        buffer->playing = 1;
        buffer->conceal_gain = 0;
        start_delay(buffer);
    }

    /* A gap before the next frame longer than the delay aimed at, as after a spell in which nobody drew on the buffer
       (a source out of earshot): play on from that frame rather than conceal through the gap, and measure the
       network's delay anew, since this clock stood still meanwhile. */
    const int64_t earliest = earliest_start(buffer);
    if (earliest != INT64_MAX && earliest - buffer->head > target_delay(buffer) + ms_to_samples(buffer, 40)) {
        buffer->transit_count = 0;
        buffer->transit_next = 0;
        buffer->head = earliest;
        buffer->played_until = earliest;
        start_delay(buffer);
    }
    const int64_t behind = buffered_until(buffer) - buffer->head;
    /* A stall on the way makes the buffer start again at a delay that covers it. Once the arrivals are even again,
       that delay is more than they need, yet not 40 ms over the aim: what stood spare beyond each block all through
       the last stretches is played off as well, so that the delay settles on the least that the arrivals need
       wherever it started. A frame that comes late raises it again. */
    if (behind - frames < buffer->low_water) buffer->low_water = behind - frames;
    buffer->low_water_clock += frames;
    if (buffer->low_water_clock >= ms_to_samples(buffer, LOW_WATER_STRETCH_MS)) end_stretch(buffer);
    const int64_t target = target_delay(buffer);
    const int catching_up = buffer->shortfall == 0 && (behind > target + ms_to_samples(buffer, 40) ||
                                                       (buffer->excess > 0 && behind > target));
    for (int32_t i = 0; i < frames; ++i) {
        int repeat = 0;
        if ((catching_up || buffer->shortfall > 0) && ++buffer->skipped >= CATCH_UP_STEP) {
            buffer->skipped = 0;
            if (buffer->shortfall > 0) {
                repeat = 1;
                --buffer->shortfall;
            } else {
                ++buffer->head;
                if (buffer->excess > 0) --buffer->excess;
            }
        }
        play_frame(buffer, samples + (size_t)i * buffer->channels);
        if (repeat) --buffer->head;
    }
    drop_played(buffer);
    /* Nothing left to play: wait for enough to come in again rather than conceal forever. The network's delay is
       measured anew from what comes next: a speaker who paused (another microphone taking over) goes on from the
       frame after the last one, so every frame after the pause comes as late as the pause was long, which is no
       spread of the network's that a delay need cover. Frames held up on the way and let through together differ among
       themselves by the hold-up, and so still raise it. */
    if (earliest_start(buffer) == INT64_MAX && buffer->conceal_gain == 0) {
        buffer->playing = 0;
        buffer->transit_count = 0;
        buffer->transit_next = 0;
    }
    return samples_length;
}

uint32_t current_buffer_size_ms(void* handle) {
    const JitterBuffer* buffer = handle;
    if (!buffer) return 0;
    const int64_t from = buffer->playing ? buffer->head : earliest_start(buffer);
    if (from == INT64_MAX) return 0;
    return (uint32_t)((buffered_until(buffer) - from) * 1000 / buffer->sample_rate);
}
