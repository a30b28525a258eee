/*
 * Makes a generated clip's samples once, on first use by whichever thread asks, or backs a
 * writable clip with atomics that can be written during play.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

namespace Roviraz {

// At least one sample long, so that no reader meets an empty clip.
AudioClip::AudioClip(std::string name, float seconds, Generator generator)
    : name(std::move(name)), length(std::max(seconds, 1.0f / AudioSampleRate)), generator(std::move(generator)) {}

std::shared_ptr<AudioClip> AudioClip::Writable(std::string name, size_t sampleCount) {
    sampleCount = std::max<size_t>(sampleCount, 1);
    auto clip = std::make_shared<AudioClip>(std::move(name), float(double(sampleCount) / AudioSampleRate),
                                            [](std::span<float>) {});
    clip->live = std::make_unique<std::atomic<float>[]>(sampleCount);
    clip->liveCount = sampleCount;
    for (size_t i = 0; i < sampleCount; ++i) clip->live[i].store(0, std::memory_order_relaxed);
    clip->ready.store(true, std::memory_order_release);
    return clip;
}

void AudioClip::Write(size_t offset, std::span<const float> values) {
    if (!live) return;
    // With 4 samples, two values written at offset 3 land at 3 and 0.
    for (const float value : values) live[offset++ % liveCount].store(value, std::memory_order_relaxed);
}

std::span<const float> AudioClip::Samples() const {
    if (live) return {};
    if (!IsReady()) {
        // Threads that come together wait here for the one that fills the buffer. The release
        // store comes last, so whoever sees `IsReady` also sees finished samples.
        std::call_once(once, [this] {
            samples.resize(std::lround(double(length) * AudioSampleRate));
            generator(samples);
            ready.store(true, std::memory_order_release);
        });
    }
    return samples;
}

} // namespace Roviraz
