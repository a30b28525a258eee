#pragma once

#include <deque>

#include "voice/vc_config.hpp"
#include "voice/voice_stopwatch.hpp"

namespace Roviraz {

/// How unevenly a speaker's frames arrive: the spread of their arrival times about the sender's clock, once the
/// average offset between the two clocks is taken out, over the last `timeWindow` seconds.
class VcJitter {
public:
    struct Entry {
        /// The sender's.
        double timestamp = 0;
        /// Ours, at arrival.
        double localTimestamp = 0;
    };

    explicit VcJitter(const VcConfig& config)
        : timeWindow(config.jitterTimeWindow), meanOffsetWindow(config.jitterMeanOffsetWindow) {}

    /// Records a frame sent at `timestamp` and arriving now, and gives the spread; seconds. The first frame only starts
    /// the clock.
    float Update(double timestamp);
    /// The same without working the spread out, for a listener that has no use for it.
    void Record(double timestamp);

private:
    /// False for the first frame.
    bool Keep(double timestamp);
    float Spread() const;

    double timeWindow;
    int32_t meanOffsetWindow;
    VoiceStopwatch stopwatch;
    std::deque<Entry> entries;
    std::deque<double> offsets;
};

} // namespace Roviraz
