/*
 * Turns a tree of shapes into vertex and index lists, one mesh part per material slot, with fewer
 * sides the coarser the tolerance. The walk goes from model to shape, multiplying matrices on the
 * way down and recursing into groups. For a shape that is kept, it first sets the current shape,
 * matrices, local tolerance and target part, then lets the shape call back into a builder such as
 * the box or the lathe. Builders work in the shape's own space and rely on that shared state, so
 * they can't run before it is set. Round forms become profiles of rings spun about the y axis, and
 * vertices, triangles and grids go through a few common helpers that place, colour and orient
 * them.
 */
#include "content/meshes/tessellator.hpp"

#include "content/meshes/polygon.hpp"

#include <algorithm>

namespace Roviraz {
namespace {

constexpr float QuarterTurn = Pi / 2;
/// Corners gentler than this cosine are shaded as a curve.
constexpr float SmoothCorner = 0.74f;

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// The outward normal of an edge of an anticlockwise outline, or of a profile listed from the bottom up.
Vec2 Outward(Vec2 from, Vec2 to) {
    // Turning the edge a quarter clockwise points it outward: a bottom edge running along (1, 0)
    // gives (0, -1). The floor on the length makes a zero-length edge yield a zero vector instead
    // of a division by zero.
    const Vec2 along = to - from;
    return Vec2(along.y, -along.x) / std::max(glm::length(along), 1e-9f);
}

// Blends two normals only where they differ by less than about 42 degrees. The 30 degree corners
// of a twelve-sided outline are smoothed, while the 45 degree corners of an octagon stay hard.
Vec2 Smoothed(Vec2 own, Vec2 neighbour) {
    return glm::dot(own, neighbour) > SmoothCorner ? glm::normalize(own + neighbour) : own;
}

/// A polygon lies inside its circle; growing it this much shares the error between inside and outside.
float Plumping(int sides) {
    // With 4 sides this is 2 / 1.707 = 1.17: the corners stand 17% outside the circle and the
    // middles of the sides 17% inside.
    return 2 / (1 + std::cos(Pi / float(sides)));
}

} // namespace

// The parts come back in the order of `slots`, and a slot that no shape uses keeps an empty part.
// The explicit move is needed because a member of a local object would otherwise be copied on
// return.
std::vector<MeshPart> Tessellator::Run(const Model& model, const std::vector<Material>& slots, float tolerance) {
    Tessellator tessellator(slots, tolerance);
    tessellator.Visit(model, Mat4(1));
    return std::move(tessellator.parts);
}

void Tessellator::Visit(const Model& model, const Mat4& parent) {
    for (const Shape& next : model.shapes) {
        Cut(next, parent * next.Matrix());
        // The mirror is applied after the shape's own matrix but before the parent's, so the twin
        // is reflected within its model and then follows the parent like the first.
        if (next.mirrored) Cut(next, parent * Shape::Mirror() * next.Matrix());
    }
}

void Tessellator::Cut(const Shape& next, const Mat4& placement) {
    const Vec3 scale{glm::length(placement[0]), glm::length(placement[1]), glm::length(placement[2])};
    // This comes before the group test, so a whole group can be dropped by its bounds without
    // visiting its shapes.
    if (IsTooSmall(next, scale)) return;
    // Groups return before the shared state is written, so the state describes the leaf shape
    // being cut when its builder runs.
    if (next.group) return Visit(*next.group, placement);
    shape = &next;
    matrix = placement;
    // The inverse transpose keeps normals perpendicular to surfaces that are scaled unevenly, as a
    // plain rotation and scale would not.
    normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    // The largest scale decides, so the error stays in bounds along the most stretched axis: a
    // world tolerance of 0.01 on a shape scaled by 2 becomes 0.005 here.
    tolerance = worldTolerance / std::max({scale.x, scale.y, scale.z});
    // Slots and parts share their indices. The pointer stays good because `parts` gets its full
    // size in the constructor and doesn't grow afterwards.
    target = &parts[size_t(std::ranges::find(slots, next.SlotMaterial().name, &Material::name) - slots.begin())];
    next.tessellate(*this);
}

bool Tessellator::IsTooSmall(const Shape& next, Vec3 scale) const {
    // Essential shapes are kept at any tolerance, even if they are also marked as near only.
    if (next.essential) return false;
    if (next.nearOnly && worldTolerance >= Mesh::Tolerances[3]) return true;
    const Vec3 size = (next.max - next.min) * scale;
    std::array sorted{size.x, size.y, size.z};
    std::ranges::sort(sorted);
    // Only the two larger extents count, so a thin sheet survives but a thin rod doesn't. At a
    // tolerance of 0.01, a 0.1 by 0.004 by 0.004 rod is dropped because 0.004 is under 0.0055,
    // while a 0.1 by 0.1 by 0.001 sheet stays.
    return sorted[2] < 2.4f * worldTolerance || sorted[1] < 0.55f * worldTolerance;
}

int Tessellator::Sides(float radius) const {
    if (shape->facets > 0) return shape->facets;
    // A polygon's side sags from its circle by radius * (1 - cos(Pi / sides)), and this solves
    // that for the sides. A radius of 0.1 at a tolerance of 0.001 gives a sag of 0.013 and 19.5,
    // rounded up to 20. Capping the sag at 1 keeps the arccosine defined for tiny radii.
    const float sag = std::min(1.0f, 1.3f * tolerance / std::max(radius, 1e-6f));
    return std::clamp(int(std::ceil(Pi / std::acos(1 - sag))), 4, 40);
}

// Takes position and normal in the shape's own space and returns the new vertex's index in the
// target part.
uint32_t Tessellator::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    Vertex vertex;
    vertex.position = Vec3(matrix * Vec4(position, 1));
    vertex.normal = glm::normalize(normalMatrix * normal);
    vertex.uv = uv;
    // Tiled shapes ignore the given coordinates. The texture is projected along the axis the
    // placed normal leans to most, with a preference for y above 0.7, so a tile keeps its size in
    // metres however the shape is scaled.
    if (shape->tileMetres > 0) {
        const Vec3 lean = glm::abs(vertex.normal), p = vertex.position / shape->tileMetres;
        vertex.uv = lean.y > 0.7f ? Vec2(p.x, -p.z) : lean.x > lean.z ? Vec2(p.z, -p.y) : Vec2(p.x, -p.y);
    }
    // Zero at the bottom of the shape's bounds and one at the top, measured before placement, so
    // the colour gradient turns with the shape.
    const float height = 1 - FrontUv(position).y;
    vertex.color = shape->topColor ? Lerp(shape->color, *shape->topColor, height) : shape->color;
    vertex.glow = Color32::Byte(shape->glow);
    vertex.gloss = Color32::Byte(shape->gloss);
    target->vertices.push_back(vertex);
    return Next() - 1;
}

// The normals say which side is out, so no shape has to mind its winding, mirrored or not.
void Tessellator::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &p = target->vertices[a], &q = target->vertices[b], &r = target->vertices[c];
    const Vec3 first = q.position - p.position, second = r.position - p.position;
    const Vec3 face = glm::cross(first, second);
    const float longest = std::max(glm::dot(first, first), glm::dot(second, second));
    // Drops triangles with next to no area, measured against their own size so that small shapes
    // aren't lost. Builders count on this: rings that shrink to a point on the axis and doubled
    // columns produce such triangles.
    if (glm::length(face) <= longest * 2e-5f) return;
    if (glm::dot(face, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
    target->indices.insert(target->indices.end(), {a, b, c});
}

// The corners must go round the quad in order. If one side has shrunk to a point, one of the two
// triangles is dropped and the other still fills the gap.
void Tessellator::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

// Vertices must have been added row after row without a break. Three rows of four columns make 8
// quads when wrapped, since the last column joins the first, and 6 when not.
void Tessellator::AddGrid(uint32_t first, int rows, int columns, bool wrap) {
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column < (wrap ? columns : columns - 1); ++column) {
            const uint32_t here = first + row * columns, above = here + columns, next = (column + 1) % columns;
            AddQuad(here + column, here + next, above + next, above + column);
        }
}

Vec2 Tessellator::FrontUv(Vec3 point) const {
    // The floor on the size keeps a flat shape, with no extent along an axis, from dividing by
    // zero.
    const Vec3 across = (point - shape->min) / glm::max(shape->max - shape->min, Vec3(1e-6f));
    return {across.x, 1 - across.y};
}

void Tessellator::Box() {
    // `max` holds the half extents of a box centred on the origin, so the bevel can't grow past
    // the middle.
    const float radius = std::min({shape->bevel, shape->max.x, shape->max.y, shape->max.z});
    if (radius * 0.55f < tolerance)
        SharpBox();
    else
        RoundedBox(radius);
}

Vec3 Tessellator::Tapered(Vec3 point) const {
    // The bottom keeps its full width and the top is scaled by `taper`, with a straight blend
    // between them.
    const Vec2 factor = glm::mix(Vec2(1), shape->taper, 1 - FrontUv(point).y);
    return {point.x * factor.x, point.y, point.z * factor.y};
}

void Tessellator::SharpBox() {
    static constexpr Vec3 Faces[6][2] = {{{0, 0, -1}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}},
                                         {{1, 0, 0}, {0, 1, 0}},  {{0, 1, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}}};
    for (const auto& [normal, up] : Faces) {
        const Vec3 right = glm::cross(normal, up);
        // Each face gets four vertices of its own, since shared ones would carry one normal and
        // soften the edges.
        const uint32_t first = Next();
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            AddVertex(Tapered((normal + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y)) * shape->max), normal, uv);
        AddQuad(first, first + 1, first + 2, first + 3);
    }
}

// A ball cut into eighths and pulled apart: the gaps between the pieces become the edges and the faces.
void Tessellator::RoundedBox(float radius) {
    // Each quarter turn has both its end columns, so neighbouring corners repeat a direction. With
    // 2 steps that is 12 columns and 6 rows.
    const int steps = std::clamp((Sides(radius) + 1) / 4, 1, 5), columns = 4 * (steps + 1);
    const Vec3 core = shape->max - radius;
    const uint32_t first = Next();
    for (int half = 0; half < 2; ++half)
        for (int row = 0; row <= steps; ++row) {
            // The lower half climbs from -90 to 0 degrees and the upper from 0 to 90. The level
            // row therefore occurs twice, and the space between the two copies becomes the upright
            // sides.
            const Vec2 rise = Heading((float(half - 1) + float(row) / float(steps)) * QuarterTurn);
            for (int column = 0; column < columns; ++column) {
                const int corner = column / (steps + 1);
                const Vec2 round = Heading((float(corner) + float(column % (steps + 1)) / float(steps)) * QuarterTurn);
                const Vec3 normal{round.x * rise.x, rise.y, round.y * rise.x};
                // The signs of the eighth this vertex belongs to; they push it out to its corner
                // of the core.
                const Vec3 side{corner == 0 || corner == 3 ? 1 : -1, half ? 1 : -1, corner < 2 ? 1 : -1};
                const Vec3 point = side * core + normal * radius;
                AddVertex(Tapered(point), normal, FrontUv(point));
            }
        }
    AddGrid(first, 2 * (steps + 1), columns, true);
    const uint32_t quarter = steps + 1;
    // In the first and last rows every corner's vertices coincide, leaving four distinct points.
    // One quad through them closes the bottom and the top.
    for (const uint32_t pole : {first, Next() - columns})
        AddQuad(pole, pole + quarter, pole + 2 * quarter, pole + 3 * quarter);
}

void Tessellator::AddArc(std::vector<Ring>& rings, Vec2 center, float radius, float from, float to) const {
    // The arc gets its share of a full circle's sides. Subtracting 0.1 stops rounding error from
    // adding a step: a quarter of 20 sides stays at 5 even if it comes out slightly above.
    const int steps = std::max(1, int(std::ceil(std::abs(to - from) / Tau * float(Sides(radius)) - 0.1f)));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = Heading(from + (to - from) * float(step) / float(steps));
        rings.push_back({center + normal * radius, normal});
    }
}

// The widest ring sets the number of sides for all, so the columns line up from end to end.
void Tessellator::Revolve(const std::vector<Ring>& rings) {
    float widest = 0;
    for (const Ring& ring : rings) widest = std::max(widest, ring.point.x);
    const int sides = Sides(widest);
    const bool faceted = shape->facets > 0;
    const float plump = faceted ? 1 : Plumping(sides);
    const auto addColumn = [&](float turn, float normalTurn) {
        // The half step turns a side, not a corner, towards the axes: with four facets the corners
        // lie at 45 degrees.
        const Vec2 round = Heading((turn + 0.5f) / float(sides) * Tau + QuarterTurn);
        const Vec2 facing = Heading((normalTurn + 0.5f) / float(sides) * Tau + QuarterTurn);
        for (const auto& [point, normal] : rings) {
            // Points on the axis snap to exactly zero, so that their triangles collapse and are
            // dropped.
            const float radius = point.x < 1e-5f * widest ? 0 : point.x * plump;
            const Vec3 position{round.x * radius, point.y, round.y * radius};
            AddVertex(position, {facing.x * normal.x, normal.y, facing.y * normal.x},
                      {(turn + 0.5f) / float(sides), FrontUv(position).y});
        }
    };
    const uint32_t first = Next();
    for (int side = 0; side < sides; ++side) {
        // A facet has two columns that share the normal of its middle, which makes it flat. The
        // grid also joins the coinciding columns of neighbouring facets, but those quads have no
        // area.
        addColumn(float(side), float(side) + (faceted ? 0.5f : 0));
        if (faceted) addColumn(float(side + 1), float(side) + 0.5f);
    }
    // Repeats the first column with the texture coordinate a full turn further on; joining back to
    // the first column would squeeze the whole texture into the last side.
    if (!faceted) addColumn(float(sides), float(sides));
    AddGrid(first, faceted ? 2 * sides : sides + 1, int(rings.size()), false);
}

void Tessellator::Ball(float radius, float degreesFromPole) {
    std::vector<Ring> rings;
    const float rim = QuarterTurn - glm::radians(degreesFromPole);
    // Anything less than a full ball is closed by a flat disc. At 90 degrees the rim is at angle
    // 0, which gives a dome; the edge point is repeated with a downward normal to keep the rim
    // hard.
    if (degreesFromPole < 180) {
        const Vec2 edge = Heading(rim) * radius;
        rings = {{{0, edge.y}, {0, -1}}, {edge, {0, -1}}};
    }
    AddArc(rings, {0, 0}, radius, rim, QuarterTurn);
    Revolve(rings);
}

void Tessellator::Limb(float length, float bottomRadius, float topRadius) {
    // The angle of the straight side that touches both end balls. Radii of 0.12 and 0.10 over a
    // length of 0.2 give asin(0.1), about 5.7 degrees. Both arcs meet at this angle, so the side
    // runs smoothly into them.
    const float lean = std::asin(std::clamp((bottomRadius - topRadius) / std::max(length, 1e-6f), -0.99f, 0.99f));
    std::vector<Ring> rings;
    AddArc(rings, {0, -length / 2}, bottomRadius, -QuarterTurn, lean);
    AddArc(rings, {0, length / 2}, topRadius, lean, QuarterTurn);
    Revolve(rings);
}

void Tessellator::Cone(float bottomRadius, float topRadius, float height) {
    const Vec2 bottom{bottomRadius, -height / 2}, top{topRadius, height / 2}, side = Outward(bottom, top);
    const float bevel = std::min({shape->bevel, height / 2, std::max(bottomRadius, topRadius)});
    // An end narrower than the bevel, such as a cone's tip, stays sharp, as does a bevel too small
    // to see at this tolerance.
    const auto isRounded = [&](float radius) { return bevel * 0.55f >= tolerance && radius >= bevel; };
    const float lean = std::asin(side.y);
    std::vector<Ring> rings{{{0, bottom.y}, {0, -1}}};
    if (isRounded(bottomRadius))
        AddArc(rings, bottom + Vec2(-bevel, bevel), bevel, -QuarterTurn, lean);
    else
        rings.insert(rings.end(), {{bottom, {0, -1}}, {bottom, side}});
    if (isRounded(topRadius))
        AddArc(rings, top - bevel, bevel, lean, QuarterTurn);
    else
        rings.insert(rings.end(), {{top, side}, {top, {0, 1}}});
    rings.push_back({{0, top.y}, {0, 1}});
    Revolve(rings);
}

void Tessellator::Torus(float ringRadius, float tubeRadius) {
    std::vector<Ring> rings;
    // The first and last ring coincide, which closes the tube.
    AddArc(rings, {ringRadius, 0}, tubeRadius, -Pi, Pi);
    Revolve(rings);
}

void Tessellator::Lathe(const std::vector<Vec2>& fullProfile) {
    const std::vector<Vec2> profile = Simplified(fullProfile, tolerance * 0.6f);
    std::vector<Ring> rings;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 own = Outward(profile[i], profile[i + 1]);
        // A hard corner leaves `own` unchanged, so the point is added again with this edge's
        // normal. At a gentle one the ring from the previous edge, already blended, is shared. The
        // reversed normal makes the first point count as hard.
        if (const Vec2 before = i > 0 ? Outward(profile[i - 1], profile[i]) : -own; Smoothed(own, before) == own)
            rings.push_back({profile[i], own});
        const Vec2 after = i + 2 < profile.size() ? Outward(profile[i + 1], profile[i + 2]) : own;
        rings.push_back({profile[i + 1], Smoothed(own, after)});
    }
    Revolve(rings);
}

void Tessellator::Cap(const std::vector<Vec2>& outline, float z, float facing) {
    const uint32_t first = Next();
    for (const Vec2& point : outline) AddVertex({point, z}, {0, 0, facing}, FrontUv({point, z}));
    // The same indices serve both facings, because the winding is settled per triangle from the
    // normals.
    const std::vector<uint32_t> indices = Triangulate(outline);
    for (size_t i = 0; i < indices.size(); i += 3)
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
}

void Tessellator::Extrude(const std::vector<Vec2>& fullOutline, float depth) {
    std::vector<Vec2> outline = Anticlockwise(Simplified(fullOutline, tolerance * 0.6f));
    // Simplifying can flatten a small outline to a line; the full one is used then.
    if (outline.size() < 3) outline = Anticlockwise(fullOutline);
    const size_t count = outline.size();
    const float wanted = std::min(shape->bevel, depth / 2), bevel = wanted * 0.55f < tolerance ? 0 : wanted;
    const auto edgeNormal = [&](size_t edge) { return Outward(outline[edge % count], outline[(edge + 1) % count]); };

    std::vector<Vec2> inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = edgeNormal(i + count - 1), after = edgeNormal(i);
        // Moves the corner so that both its edges shift inwards by the bevel: at a right angle the
        // sum is divided by 1, giving one bevel along each edge. The floor of 0.5 keeps very sharp
        // corners from shooting far across the shape.
        inset.push_back(outline[i] - (before + after) * bevel / std::max(0.5f, 1 + glm::dot(before, after)));
    }
    Cap(inset, -depth / 2, -1);
    Cap(inset, depth / 2, 1);

    const auto addEnd = [&](size_t corner, Vec2 normal) {
        const Vec2 uv = FrontUv({outline[corner], 0});
        // The outer vertices carry the caps' normals, so shading runs from the face over the bevel
        // into the wall.
        if (bevel > 0) AddVertex({inset[corner], -depth / 2}, {0, 0, -1}, uv);
        AddVertex({outline[corner], bevel - depth / 2}, {normal, 0}, uv);
        AddVertex({outline[corner], depth / 2 - bevel}, {normal, 0}, uv);
        if (bevel > 0) AddVertex({inset[corner], depth / 2}, {0, 0, 1}, uv);
    };
    // An extrusion thinner than half the tolerance gets its two caps but no walls.
    for (size_t i = 0; i < count && depth > tolerance * 0.5f; ++i) {
        const uint32_t first = Next();
        addEnd(i, Smoothed(edgeNormal(i), edgeNormal(i + count - 1)));
        addEnd((i + 1) % count, Smoothed(edgeNormal(i), edgeNormal(i + 1)));
        AddGrid(first, 2, bevel > 0 ? 4 : 2, false);
    }
}

void Tessellator::Tube(const std::vector<Vec3>& corners, float radius) {
    const std::vector<Vec3> path = shape->bevel * 0.3f < tolerance
                                       ? corners
                                       : RoundedBends(corners, shape->bevel, std::min(Sides(shape->bevel) / 4, 5));
    const int sides = Sides(radius);
    const uint32_t first = Next();
    // Any direction not nearly parallel to the path will do to start from; a parallel one would
    // vanish in the projection below. The path needs at least two points.
    Vec3 across = std::abs(glm::normalize(path[1] - path[0]).y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        const bool isFirst = i == 0, isLast = i + 1 == path.size();
        const Vec3 in = glm::normalize(isFirst ? path[1] - path[0] : path[i] - path[i - 1]);
        const Vec3 along = isLast ? in : glm::normalize(in + glm::normalize(path[i + 1] - path[i]));
        // Carries the previous ring's direction on, less its part along the path, so that the tube
        // doesn't twist between rings.
        across = glm::normalize(across - along * glm::dot(across, along));
        // A ring at a bend stands on the bisector, where the tube would look pinched. A
        // right-angled bend gives a cosine of 0.707 and a ring 1.19 times as wide; the floor
        // limits this to 1.41.
        const float width = radius * Plumping(sides) / std::sqrt(std::max(0.5f, glm::dot(in, along)));
        const auto addRing = [&](float reach, std::optional<Vec3> flat) {
            for (int side = 0; side < sides; ++side) {
                const Vec2 round = Heading(float(side) / float(sides) * Tau);
                const Vec3 out = across * round.x + glm::cross(along, across) * round.y;
                AddVertex(path[i] + out * reach, flat.value_or(out),
                          {float(side) / float(sides), float(i) / float(path.size() - 1)});
            }
        };
        // A ring of zero reach at either end closes the tube, which is why the grid has two rows
        // more than the path has points.
        if (isFirst) addRing(0, -along);
        addRing(width, {});
        if (isLast) addRing(0, along);
    }
    AddGrid(first, int(path.size()) + 2, sides, true);
}

void Tessellator::Panel(Vec2 uvMin, Vec2 uvMax) {
    const uint32_t first = Next();
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        AddVertex(Vec3(2 * uv.x - 1, 1 - 2 * uv.y, 0) * shape->max, {0, 0, -1}, glm::mix(uvMin, uvMax, uv));
    AddQuad(first, first + 1, first + 2, first + 3);
}

void Tessellator::Disc(float radius) {
    const int sides = shape->facets > 0 ? shape->facets : std::max(6, Sides(radius));
    // Stops one step short of a full turn so the last point doesn't repeat the first: six sides
    // run from 90 to 390 degrees in five steps of 60.
    Cap(Anticlockwise(Arc({0, 0}, radius, 90, 450 - 360.0f / float(sides), sides - 1)), 0, -1);
}

} // namespace Roviraz
