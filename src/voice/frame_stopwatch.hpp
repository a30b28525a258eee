#pragma once

#include <chrono>
#include <string_view>

namespace Roviraz {

/// Times the codec across every encode and decode of one engine frame, the whole process's, against one budget.
class FrameStopwatch {
public:
    using Clock = std::chrono::steady_clock;

    /// Resumes within the same engine frame; starts from zero in a new one.
    void Start();
    /// With `shouldReset` it only resets: a codec's first call includes its warm-up and is never judged. Otherwise it
    /// warns, at most once a frame unless `allowMultipleWarningsPerFrame`, when the frame's codec time reaches
    /// `warningMs`.
    void Stop(float warningMs, std::string_view warningMessage, bool shouldReset, bool allowMultipleWarningsPerFrame);
    /// Adds what a codec took on another thread to this engine frame's time, then judges it as `Stop` does.
    void Count(Clock::duration spent, float warningMs, std::string_view warningMessage, bool shouldReset,
               bool allowMultipleWarningsPerFrame);
    void Reset();

private:
    /// Goes on within the same engine frame; starts from zero in a new one.
    void EnterFrame();
    void Judge(float warningMs, std::string_view warningMessage, bool allowMultipleWarningsPerFrame);

    Clock::duration elapsed{};
    Clock::time_point startedAt;
    bool isRunning = false;
    int32_t currentFrame = -1;
    int32_t warningFrame = -1;
};

} // namespace Roviraz
