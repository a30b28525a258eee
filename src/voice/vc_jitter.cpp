/*
 * Measures arrival jitter: Keep records each arrival and trims both histories, then Spread
 * computes the root mean square deviation from the average clock offset.
 */
#include "voice/vc_jitter.hpp"

#include <algorithm>
#include <cmath>

namespace Roviraz {

float VcJitter::Update(double timestamp) {
    return Keep(timestamp) ? Spread() : 0;
}

bool VcJitter::Keep(double timestamp) {
    if (!stopwatch.IsRunning()) {
        stopwatch.Start();
        return false;
    }
    const double now = stopwatch.Seconds();
    entries.PushBack({timestamp, now});
    while (entries.Size() > 0 && float(now - entries.Front().localTimestamp) > timeWindow) entries.PopFront();

    offsets.PushBack(now - timestamp);
    // The limit is at least 1, so the offset just added stays and Spread never divides by zero.
    if (offsets.Size() > size_t(std::max(meanOffsetWindow, 1))) offsets.PopFront();
    return true;
}

float VcJitter::Spread() const {
    double offsetSum = 0;
    for (size_t i = 0; i < offsets.Size(); ++i) offsetSum += offsets[i];
    const double meanOffset = offsetSum / double(offsets.Size());
    if (entries.Size() == 0) return 0;
    float sum = 0;
    for (size_t i = 0; i < entries.Size(); ++i) {
        const Entry& entry = entries[i];
        // This equals the mean offset minus the entry's own. Offsets of 0.10 and 0.14 average
        // 0.12, deviate by 0.02 each way, and give a spread of 0.02.
        const auto deviation = float(entry.timestamp + meanOffset - entry.localTimestamp);
        sum += deviation * deviation;
    }
    return std::sqrt(sum / float(entries.Size()));
}

} // namespace Roviraz
