#pragma once

#include "content/levels/scenery/piece.hpp"

#include <string_view>

namespace Roviraz {

/// Adds words centred on the origin, to be read from the +z side. Capitals are `height` high, or less where the
/// words would be wider than `maxWidth`.
Shape& Words(Model& model, std::string_view text, float height, const Color& color, float maxWidth = Infinity);
/// Adds a picture that is seen from the +z side.
Shape& Print(Model& model, const TexturePtr& texture, Vec2 size, Rect uv = {{0, 0}, {1, 1}});

/// A lit board with words on its +z face, centred on the origin.
Piece Signboard(std::string_view text, Vec2 size, const Color& board = Palette::Yellow,
                const Color& ink = Palette::Ink);
/// A yellow sign with words on either face, on two wires of this length.
Piece HangingSign(std::string_view front, std::string_view back, float width, float drop);
/// A long flag on wires, with its top at the origin.
Piece Banner(const Color& color, std::string_view symbol, float drop);
/// A framed poster for a wall, centred on the origin.
Piece WallPoster(int poster, float height = 2.1f);
/// A lit case on the floor with a poster on each face.
Piece PosterStand(int front, int back);
/// A post with a dark screen facing either way, for the departures boards to be written on.
Piece FlightScreens();
/// A clock with a face each way, on a rod of this length.
Piece HangingClock(float drop);

} // namespace Roviraz
