/*
 * Sums the codec's time per engine frame, measured between Start and Stop or handed in through
 * Count, and warns when the sum reaches the budget. The first Start or Count of a new frame clears
 * the sum. Stop doesn't look at the frame again, so a span counts towards the frame it began in.
 */
#include "voice/frame_stopwatch.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

void FrameStopwatch::EnterFrame() {
    const auto frame = int32_t(World::Current().clocks.frame);
    if (frame == currentFrame) return;
    currentFrame = frame;
    elapsed = {};
}

void FrameStopwatch::Start() {
    EnterFrame();
    startedAt = Clock::now();
    isRunning = true;
}

void FrameStopwatch::Stop(float warningMs, std::string_view warningMessage, bool shouldReset,
                          bool allowMultipleWarningsPerFrame) {
    if (shouldReset) return Reset();
    // Without a Start before it, Stop adds nothing but still judges the sum so far.
    if (isRunning) elapsed += Clock::now() - startedAt;
    isRunning = false;
    Judge(warningMs, warningMessage, allowMultipleWarningsPerFrame);
}

void FrameStopwatch::Count(Clock::duration spent, float warningMs, std::string_view warningMessage, bool shouldReset,
                           bool allowMultipleWarningsPerFrame) {
    if (shouldReset) return Reset();
    EnterFrame();
    elapsed += spent;
    Judge(warningMs, warningMessage, allowMultipleWarningsPerFrame);
}

void FrameStopwatch::Judge(float warningMs, std::string_view warningMessage, bool allowMultipleWarningsPerFrame) {
    const float elapsedMs = std::chrono::duration<float, std::milli>(elapsed).count();
    // Judges the frame's sum: against 5 ms, calls of 3 and 2.5 ms warn at the second, with 5.5.
    if (elapsedMs < warningMs || (currentFrame == warningFrame && !allowMultipleWarningsPerFrame)) return;
    Log::Warning("{0}\nElapsed ms of {1} is greater than warning ms of {2} on frame {3}.", warningMessage, elapsedMs,
                 warningMs, currentFrame);
    warningFrame = currentFrame;
}

void FrameStopwatch::Reset() {
    isRunning = false;
    elapsed = {};
    currentFrame = -1;
    // Forgetting the frame warned about lets that same frame warn again.
    warningFrame = -1;
}

} // namespace Roviraz
