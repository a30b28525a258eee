#pragma once

#include "content/levels/scenery/piece.hpp"

#include <string>

namespace Roviraz {

/// What is on a shop's shelves and over its door.
enum class Wares { Coffee, Books, Toys, Bottles, Burgers };

struct ShopFront {
    std::string name;
    Wares wares;
    Color color;
    Color ink = Palette::Paper;
    float width = 9;
};

inline constexpr float ShopDepth = 6.5f;

/// A shop whose open front is on the origin, and which reaches `ShopDepth` behind it.
void PutShop(Site& site, const Pose& pose, const ShopFront& shop);
/// Desks side by side on the origin, with their bag belt and back wall behind them.
void PutCheckIn(Site& site, const Pose& pose, int desks, float spacing, const Color& color);
/// A barrow under a parasol, with balloons tied to it.
Piece VendorCart(const std::string& label, Wares wares, const Color& color);
Piece InformationDesk();
Piece GlobeFountain();

} // namespace Roviraz
