#pragma once

#include "engine/audio/mix_plan.hpp"

#include <array>

namespace Roviraz {

/// The mixer's audio-thread half: turns the latest `MixPlan` into samples. Plans cross between the threads through
/// three buffers, so neither side ever waits, and clips are only ever freed by the game's thread.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();

    /// Game thread: an empty plan to fill and then `Publish`.
    MixPlan& BeginPlan();
    void Publish();

    /// Audio thread: fills interleaved stereo samples at `AudioSampleRate`.
    void Render(std::span<float> stereo);

private:
    class Mix;
    class ClipLoader;

    static constexpr int FreshBit = 4;

    std::array<MixPlan, 3> plans;
    int writing = 0;
    std::atomic<int> spare = 1;
    int reading = 2;
    std::unique_ptr<Mix> mix;
    std::unique_ptr<ClipLoader> loader;
};

} // namespace Roviraz
