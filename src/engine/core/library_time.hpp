#pragma once

#include <chrono>

#include "engine/core/world.hpp"

namespace Roviraz {

/// The real time that a world has spent in the physics and navigation libraries, to tell it from the game's own.
struct LibraryTime {
    std::chrono::steady_clock::duration total{};

    static void Count(auto&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        PerWorld<LibraryTime>().total += std::chrono::steady_clock::now() - start;
    }
};

} // namespace Roviraz
