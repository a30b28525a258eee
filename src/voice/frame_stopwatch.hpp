#pragma once

#include <chrono>
#include <string_view>

namespace Roviraz {

/// Times the codec across every encode and decode of one engine frame, the whole process's, against one budget.
class FrameStopwatch {
public:
    /// Resumes within the same engine frame; starts from zero in a new one.
    void Start();
    /// With `shouldReset` it only resets: a codec's first call includes its warm-up and is never judged. Otherwise it
    /// warns, at most once a frame unless `allowMultipleWarningsPerFrame`, when the frame's codec time reaches
    /// `warningMs`.
    void Stop(float warningMs, std::string_view warningMessage, bool shouldReset, bool allowMultipleWarningsPerFrame);
    void Reset();

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration elapsed{};
    Clock::time_point startedAt;
    bool isRunning = false;
    int32_t currentFrame = -1;
    int32_t warningFrame = -1;
};

} // namespace Roviraz
