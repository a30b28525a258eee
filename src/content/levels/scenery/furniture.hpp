#pragma once

#include "content/levels/scenery/piece.hpp"

namespace Roviraz {

/// Seats side by side on a rail.
Piece SeatRow(int seats, const Color& color);
/// Two rows back to back.
Piece SeatIsland(int seats, const Color& color);
/// Where the body of somebody who sits on each seat of a `SeatIsland` stands, facing out: low enough for the
/// seated pose to rest on the cushion.
std::vector<Pose> SeatIslandPlaces(int seats);
Piece Bench();
Piece Sofa(const Color& color);
/// A table of `TableHeight`.
Piece WorkTable(Vec2 size, const Color& top, const Color& legs);
Piece CafeTable(const Color& chairs);
/// A carpet with rounded corners and a border, centred on the origin.
Piece Rug(Vec2 size, const Color& color, const Color& border);

Piece PottedPalm(const Color& pot);
Piece PottedTree(const Color& pot);
Piece FlowerBox(float length, const Color& box);
/// A palm that grows from the origin.
Model Palm(float height);

/// A big tree in a round planter that is also a bench.
Piece TreeSeat(const Color& planter);

Piece Bins();
/// Posts and belts along x, centred on the origin.
Piece QueueBarrier(float length, const Color& belt);
/// Luggage trolleys nested along z.
Piece TrolleyRank(int trolleys);
Model Suitcase(const Color& color);
Piece CashMachine();
Piece Lockers(int doors, const Color& color);
/// A monitor and keyboard, to stand on a desk; the screen faces +z.
Model DeskComputer();

} // namespace Roviraz
