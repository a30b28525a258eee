#pragma once

#include <cstdint>

namespace Roviraz {

/// Where something sits in a larger space. `Start` is the left or the top.
enum class Align : std::uint8_t { Start, Center, End };

/// How much of the spare room comes before it.
constexpr float Share(Align align) {
    return static_cast<int>(align) * 0.5f;
}

} // namespace Roviraz
