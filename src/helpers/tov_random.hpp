#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "helpers/tov_range.hpp"

namespace Roviraz::Tovrin {

/// The xorshift64* generator whose sequence is the same on every peer: equal seeds and equal draws give equal values.
/// An empty span gives its lower end; `Select` and `Take` need at least one element.
class TovRandom {
public:
    static constexpr std::uint64_t SEED_OFFSET = 0xBE7DD36710D2D998;
    /// The largest factor that keeps every output below 1.
    static constexpr double DOUBLE_MUL = 0x1.FFFFFFFFFFFFCp-65;

    /// Seeds itself from the world's generator, for values that stay on the host or are sent on as seeds.
    TovRandom();
    explicit TovRandom(std::uint64_t seed) { SetSeed(seed); }

    std::uint64_t Seed() const { return state ^ SEED_OFFSET; }
    void SetSeed(std::uint64_t seed) { state = seed == SEED_OFFSET ? SEED_OFFSET : seed ^ SEED_OFFSET; }

    std::uint64_t Next() { return Step() * 0x2545F4914F6CDD1D; }
    std::uint64_t ULong() { return Next(); }
    /// In [0, 1).
    double NextDouble() { return static_cast<double>(Next()) * DOUBLE_MUL; }
    double Double() { return NextDouble(); }
    /// In [0, 1]: the narrowing can round up to 1.
    float Float() { return static_cast<float>(NextDouble()); }
    bool Bool() { return Step() & 1; }
    /// 0, 90, 180 or 270.
    float CardinalDegrees() { return static_cast<float>(Step() & 3) * 90; }

    std::uint64_t Range(std::uint64_t minInclusive, std::uint64_t maxExclusive);
    std::int64_t Range(std::int64_t minInclusive, std::int64_t maxExclusive);
    int Range(int minInclusive, int maxExclusive);
    double Range(double minInclusive, double maxInclusive);
    float Range(TovRangeFloat rangeFloat);
    int Range(TovRangeInt rangeInt);
    /// Like `Range`, but draws again rather than favour the low values.
    std::uint64_t FairRange(std::uint64_t maxExclusive);
    std::uint64_t FairRange(std::uint64_t minInclusive, std::uint64_t maxExclusive);

    template <class List>
    decltype(auto) Select(List&& list) {
        return list[Below(std::size(list))];
    }

    template <class List>
    auto Take(List& list) {
        auto chosen = list.begin() + static_cast<std::ptrdiff_t>(Below(list.size()));
        auto taken = std::move(*chosen);
        list.erase(chosen);
        return taken;
    }

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t count = std::size(list); count > 1; --count) std::swap(list[Below(count)], list[count - 1]);
    }

private:
    std::uint64_t Step();
    std::uint64_t Below(std::uint64_t span);

    std::uint64_t state = SEED_OFFSET;
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::TovRandom;
}
