#include "voice/vc_jitter.hpp"

#include <cmath>
#include <numeric>

namespace Roviraz {

float VcJitter::Update(double timestamp) {
    return Keep(timestamp) ? Spread() : 0;
}

void VcJitter::Record(double timestamp) {
    Keep(timestamp);
}

bool VcJitter::Keep(double timestamp) {
    if (!stopwatch.IsRunning()) {
        stopwatch.Start();
        return false;
    }
    const double now = stopwatch.Seconds();
    entries.push_back({timestamp, now});
    while (!entries.empty() && float(now - entries.front().localTimestamp) > timeWindow) entries.pop_front();

    offsets.push_back(now - timestamp);
    if (offsets.size() > size_t(std::max(meanOffsetWindow, 1))) offsets.pop_front();
    return true;
}

float VcJitter::Spread() const {
    const double meanOffset = std::accumulate(offsets.begin(), offsets.end(), 0.0) / double(offsets.size());
    if (entries.empty()) return 0;
    float sum = 0;
    for (const Entry& entry : entries) {
        const auto deviation = float(entry.timestamp + meanOffset - entry.localTimestamp);
        sum += deviation * deviation;
    }
    return std::sqrt(sum / float(entries.size()));
}

} // namespace Roviraz
