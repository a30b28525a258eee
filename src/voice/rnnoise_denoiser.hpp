#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Roviraz {

/// One noise suppressor's state. All of a thread's states share one instance of the suppressor's code.
class RnnoiseDenoiser {
public:
    /// Samples in each block.
    static constexpr size_t FrameSize = 480;

    /// Without a working suppressor, `IsReady` is false and blocks pass unchanged.
    RnnoiseDenoiser();
    RnnoiseDenoiser(const RnnoiseDenoiser&) = delete;
    ~RnnoiseDenoiser();

    bool IsReady() const { return state != 0; }
    /// One block of `FrameSize` samples in 16-bit units, in place.
    void ProcessFrame(std::span<float> block);
    /// Forgets all that it has heard, as a new state.
    void Reset();

private:
    uint32_t state = 0;
};

} // namespace Roviraz
