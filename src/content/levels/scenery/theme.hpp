#pragma once

#include "content/meshes/palette.hpp"

#include <string>

namespace Roviraz {

/// What sets one terminal's building apart from another's.
struct Theme {
    std::string name;
    std::string gateName;
    std::string destination;
    /// Frames and fascias, trims and columns, and the roof's trusses.
    Color structure = Color::Hex(0x28468A);
    Color accent = Palette::Teal;
    Color trusses = Palette::Teal;
    Color wall = Color::Hex(0xFFF3DC);
    Color ceiling = Palette::Paper;
    Color floor = Color::Hex(0xF3F2F2);
    Color carpet = Palette::DeepTeal;
    /// The bands on the floor that show the way.
    Color paths = Color::Hex(0x7CC6C2);
    /// How far the roof's crown stands above its eaves.
    float roofRise = 6.5f;
};

} // namespace Roviraz
