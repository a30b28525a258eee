#pragma once

#include <span>

namespace Roviraz {

/// A source's callback on the audio thread, run after volume and placement and before the filters. It must neither
/// allocate nor wait.
class AudioProcessor {
public:
    virtual ~AudioProcessor() = default;
    /// Changes a block of interleaved stereo samples in place.
    virtual void Process(std::span<float> stereo) = 0;
};

} // namespace Roviraz
