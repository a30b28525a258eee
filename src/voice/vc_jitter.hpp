#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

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

private:
    /// Oldest first, in room that is kept and grows only when more are held than ever before.
    template <class T>
    class Ring {
    public:
        size_t Size() const { return count; }
        const T& Front() const { return items[first]; }
        const T& operator[](size_t i) const { return items[Wrap(first + i)]; }
        void PushBack(const T& item) {
            if (count == items.size()) Grow();
            items[Wrap(first + count++)] = item;
        }
        void PopFront() {
            first = Wrap(first + 1);
            --count;
        }

    private:
        size_t Wrap(size_t at) const { return at < items.size() ? at : at - items.size(); }
        void Grow() {
            std::vector<T> grown(std::max<size_t>(16, 2 * items.size()));
            for (size_t i = 0; i < count; ++i) grown[i] = (*this)[i];
            items.swap(grown);
            first = 0;
        }

        std::vector<T> items;
        size_t first = 0;
        size_t count = 0;
    };

    /// False for the first frame.
    bool Keep(double timestamp);
    float Spread() const;

    double timeWindow;
    int32_t meanOffsetWindow;
    VoiceStopwatch stopwatch;
    Ring<Entry> entries;
    Ring<double> offsets;
};

} // namespace Roviraz
