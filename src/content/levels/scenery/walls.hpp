#pragma once

#include "content/levels/scenery/piece.hpp"
#include "content/levels/scenery/theme.hpp"
#include "content/levels/terminal_plan.hpp"

namespace Roviraz {

/// A wall's line on the floor plan, as (x, z). It runs along x or along z.
struct WallLine {
    Vec2 from;
    Vec2 to;
    std::vector<TerminalPlan::Opening> holes = {};
};

/// One horizontal stripe of a wall.
struct Course {
    float bottom;
    float top;
    Color color;
    float thickness = 0.3f;
    float glow = 0;
};

/// Draws the courses, less the holes.
void AddCourses(Piece& piece, const WallLine& line, const std::vector<Course>& courses);
/// Makes the line solid between two heights, less the holes.
void Obstruct(Piece& piece, const WallLine& line, float bottom, float top, float thickness = 0.3f);
/// A solid wall with a skirting and a dado.
void AddWall(Piece& piece, const WallLine& line, float height, const Color& color, const Color& dado);
/// Posts about so far apart, and a gleam on some panes between them. It leaves the glass itself to the imagination.
void AddGlazing(Piece& piece, const WallLine& line, float bottom, float top, float spacing, const Color& frame);
/// A frame round a hole.
void AddFrame(Piece& piece, const TerminalPlan::Opening& hole, const Color& color, float width = 0.22f,
              float depth = 0.5f);
/// A glass balustrade on a floor of this height.
void AddRailing(Piece& piece, const WallLine& line, float floor, const Color& rail);

/// The four sides of a room: south, north, west and east.
std::array<WallLine, 4> SidesOf(const Bounds& room);

/// Steps that climb from the origin toward +z.
Piece Stairs(float width, float run, float rise, const Theme& theme);

} // namespace Roviraz
