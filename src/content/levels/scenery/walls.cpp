/*
 * Turns lines on the floor plan into walls, glazing and railings, with gaps where the line has
 * holes. A line is first widened into a box, and the box is then cut into the parts that remain
 * beside and above the holes. What is seen and what is solid are cut separately, so both need the
 * same line to agree. The stairs stand apart from this and bring their own solids.
 */
#include "content/levels/scenery/walls.hpp"

namespace Roviraz {
namespace {

using namespace Palette;

// Gives the index of the coordinate that changes along the line, 2 for z or 0 for x. The
// comparison is exact, so a line along z needs the very same x at both ends.
int AxisOf(const WallLine& line) {
    return line.from.x == line.to.x ? 2 : 0;
}

// The ends may come in either order. 2 - axis swaps x and z, so the thickness is laid across the
// line, half on each side.
Bounds Slab(const WallLine& line, float bottom, float top, float thickness) {
    const Vec2 low = glm::min(line.from, line.to), high = glm::max(line.from, line.to);
    Vec3 across;
    across[2 - AxisOf(line)] = thickness / 2;
    return {Vec3(low.x, bottom, low.y) - across, Vec3(high.x, top, high.y) + across};
}

/// What is left of a box on the line once the line's holes are cut from it.
std::vector<Bounds> Pierced(const WallLine& line, const Bounds& box) {
    // This sweeps along the line with the holes in order, keeping the full-height stretch before
    // each hole and the part above it. A wall from 0 to 10, 3 high, with a hole 2 wide and 2.2
    // high at 4, leaves 0 to 3, a lintel from 3 to 5 above 2.2, and 5 to 10. Holes are expected
    // not to overlap, and they cut right down to the box's foot.
    const int axis = AxisOf(line);
    std::vector<TerminalPlan::Opening> holes = line.holes;
    std::ranges::sort(holes, {}, [&](const auto& hole) { return hole.pose.position[axis]; });
    std::vector<Bounds> parts;
    const auto keep = [&](float from, float to, float bottom) {
        Bounds part = box;
        part.min[axis] = std::max(from, box.min[axis]);
        part.max[axis] = std::min(to, box.max[axis]);
        part.min.y = std::max(bottom, box.min.y);
        // Clamping to the box lets callers pass infinities. Parts that come out empty are dropped,
        // such as a lintel at 2.2 in a stripe that ends at 1.05.
        if (part.max[axis] > part.min[axis] && part.max.y > part.min.y) parts.push_back(part);
    };
    float reached = -Infinity;
    for (const auto& [pose, size] : holes) {
        // A hole that ends below the box does not touch it. This keeps a railing on an upper floor
        // whole above a doorway.
        if (pose.position.y + size.y <= box.min.y) continue;
        keep(reached, pose.position[axis] - size.x / 2, -Infinity);
        reached = pose.position[axis] + size.x / 2;
        keep(reached - size.x, reached, pose.position.y + size.y);
    }
    keep(reached, Infinity, -Infinity);
    return parts;
}

void AddGleam(Model& model, Vec3 center, float yaw, float size) {
    // A wide and a narrow slanted streak are drawn about a unit square, so `size` is the height of
    // the gleam.
    for (const auto& [shift, width] : {std::pair(-0.16f, 0.2f), std::pair(0.16f, 0.07f)})
        model
            .Extrude({{shift - 0.3f, -0.5f},
                      {shift - 0.3f + width, -0.5f},
                      {shift + 0.3f + width, 0.5f},
                      {shift + 0.3f, 0.5f}},
                     0.0005f, White.WithAlpha(0.2f))
            .At(center)
            .Rotated(0, yaw, 0)
            .Scaled(size)
            .Glowing();
}

} // namespace

void AddCourses(Piece& piece, const WallLine& line, const std::vector<Course>& courses) {
    for (const Course& course : courses)
        for (const Bounds& part : Pierced(line, Slab(line, course.bottom, course.top, course.thickness)))
            piece.Block(part.min, part.max, course.color).Glowing(course.glow);
}

void Obstruct(Piece& piece, const WallLine& line, float bottom, float top, float thickness) {
    for (const Bounds& part : Pierced(line, Slab(line, bottom, top, thickness))) piece.Obstruct(part.min, part.max);
}

void AddWall(Piece& piece, const WallLine& line, float height, const Color& color, const Color& dado) {
    // The courses meet without gaps, and the skirting and the rail at 1.05 are a little thicker so
    // that they stand out. The height should exceed 1.13, or the top course vanishes while the
    // lower ones stay.
    AddCourses(piece, line,
               {{0, 0.16f, dado.Scaled(0.55f), 0.35f},
                {0.16f, 1.05f, dado},
                {1.05f, 1.13f, Paper, 0.36f},
                {1.13f, height, color, 0.3f, 0.3f}});
    Obstruct(piece, line, 0, height);
}

void AddGlazing(Piece& piece, const WallLine& line, float bottom, float top, float spacing, const Color& frame) {
    // The spacing is adjusted to fit whole panes: 10 units at 2.6 give 4 panes of 2.5. There is
    // one more post than panes, so the last round of the loop adds a post alone.
    const int panes = std::max(1, RoundToInt(Length(line.to - line.from) / spacing));
    for (int i = 0; i <= panes; ++i) {
        const Vec2 post = Lerp(line.from, line.to, float(i) / float(panes));
        for (const Bounds& part :
             Pierced(line, {{post.x - 0.08f, bottom, post.y - 0.08f}, {post.x + 0.08f, top, post.y + 0.08f}}))
            piece.Block(part.min, part.max, frame).Essential();

        const Vec2 middle = Lerp(line.from, line.to, (float(i) + 0.5f) / float(panes));
        const float size = std::min(1.7f, (top - bottom) * 0.6f);
        // Every other pane may gleam, at two alternating heights. The highest gleam ends at 1.4
        // times its size, and with size at most 0.6 of the height, that is 0.84 of the pane.
        const Vec3 center{middle.x, bottom + size * (i % 4 ? 0.8f : 0.9f), middle.y};
        const bool isClear = std::ranges::none_of(line.holes, [&](const auto& hole) {
            return Length(Flat(hole.pose.position - center)) < hole.size.x / 2 + size;
        });
        if (i < panes && i % 2 == 0 && isClear) AddGleam(piece, center, AxisOf(line) == 0 ? 0 : 90, size);
    }
}

void AddFrame(Piece& piece, const TerminalPlan::Opening& hole, const Color& color, float width, float depth) {
    Model frame;
    // The frame laps 0.02 into the hole to cover the cut edge. It is built about the middle of the
    // hole's foot and has no sill, so the way through stays level.
    const Vec2 inner{hole.size.x / 2 - 0.02f, hole.size.y - 0.02f};
    frame.Block({inner.x, 0, -depth / 2}, {inner.x + width, inner.y, depth / 2}, color).Mirrored();
    frame.Block({-inner.x - width, inner.y, -depth / 2}, {inner.x + width, inner.y + width, depth / 2}, color);
    piece.Add(frame).At(hole.pose.position).Rotated(hole.pose.rotation);
}

void AddRailing(Piece& piece, const WallLine& line, float floor, const Color& rail) {
    AddCourses(piece, line, {{floor + 0.08f, floor + 1, Glass, 0.03f}, {floor + 1, floor + 1.1f, rail, 0.13f}});
    AddGlazing(piece, line, floor, floor + 1, 2.6f, Silver);
    // The solid is much thicker than the glass, at 0.15 against 0.03, and reaches the top of the
    // rail.
    Obstruct(piece, line, floor, floor + 1.1f, 0.15f);
}

std::array<WallLine, 4> SidesOf(const Bounds& room) {
    const Vec2 southWest{room.min.x, room.min.z}, southEast{room.max.x, room.min.z};
    const Vec2 northWest{room.min.x, room.max.z}, northEast{room.max.x, room.max.z};
    return {{{southWest, southEast}, {northWest, northEast}, {southWest, northWest}, {southEast, northEast}}};
}

Piece Stairs(float width, float run, float rise, const Theme& theme) {
    Piece stairs;
    // The steps are made to fit the rise exactly: a rise of 4 over a run of 6 gives 16 steps, 0.25
    // high and 0.375 deep. The rise must be enough for at least one step, as the next line divides
    // by their number.
    const int steps = RoundToInt(rise / 0.25f);
    const Vec2 step = Vec2(run, rise) / float(steps);
    const float half = width / 2;
    for (int i = 0; i < steps; ++i) {
        const Vec2 nose = step * Vec2(i, i + 1);
        stairs.Block({-half, nose.y - step.y, nose.x}, {half, nose.y, nose.x + step.x}, i % 2 ? Silver : Paper);
        // The yellow edge stands slightly above and in front of its step, so that their faces do
        // not coincide and flicker.
        stairs.Block({-half, nose.y - 0.04f, nose.x - 0.01f}, {half, nose.y + 0.005f, nose.x + 0.07f}, Yellow)
            .NearOnly();
    }
    stairs.Extrude({{-0.2f, 0}, {1.2f, 0}, {run, rise - 0.6f}, {run, rise + 1}, {-0.2f, 1.1f}}, 0.16f, theme.accent)
        .Rotated(0, -90, 0)
        .At(half + 0.08f, 0, 0)
        .Mirrored();
    stairs.Beam({half + 0.08f, 1.14f, -0.25f}, {half + 0.08f, rise + 1.05f, run}, 0.2f, Wood).Bevel(0.06f).Mirrored();

    // People glide up a ramp that lies along the steps.
    const Quat slope = LookRotation({0, rise, run});
    const Vec3 middle{0, rise / 2, run / 2};
    const float length = std::hypot(run, rise);
    // Lowering the ramp by half its thickness along its own normal puts its upper face on the line
    // from the origin to the top of the stairs, so neither end has a lip.
    stairs.solids.push_back({{middle + slope * Vec3(0, -0.15f, 0), slope}, {width, 0.3f, length}});
    for (const float x : {-half - 0.08f, half + 0.08f})
        stairs.solids.push_back({{middle + Vec3(x, 0.45f, 0), slope}, {0.16f, 1.2f, length - 0.4f}});
    return stairs;
}

} // namespace Roviraz
