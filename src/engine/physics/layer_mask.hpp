/*
 * Keeps one bit for each layer, so that joining, intersecting and inverting sets are single
 * integer operations. A layer number is used as a shift count and must lie between 0 and 31.
 */
#pragma once

#include <cstdint>

namespace Roviraz {

/// A set of the 32 layers that scene objects can be on.
struct LayerMask {
    std::uint32_t value = 0;

    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        // Of(0, 3) gives 1 | 8 = 9, and without layers the fold yields 0U, the empty set.
        return {((std::uint32_t{1} << layers) | ... | 0U)};
    }
    static constexpr LayerMask All() { return {~std::uint32_t{0}}; }

    constexpr bool Contains(int layer) const { return ((value >> layer) & 1U) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {value | other.value}; }
    constexpr LayerMask operator&(LayerMask other) const { return {value & other.value}; }
    constexpr LayerMask operator~() const { return {~value}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace Roviraz
