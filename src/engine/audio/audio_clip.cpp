#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

namespace Roviraz {

AudioClip::AudioClip(std::string name, float seconds, Generator generator)
    : name(std::move(name)), length(std::max(seconds, 1.0f / AudioSampleRate)), generator(std::move(generator)) {}

std::span<const float> AudioClip::Samples() const {
    if (!IsReady()) {
        std::call_once(once, [this] {
            samples.resize(std::lround(double(length) * AudioSampleRate));
            generator(samples);
            ready.store(true, std::memory_order_release);
        });
    }
    return samples;
}

} // namespace Roviraz
