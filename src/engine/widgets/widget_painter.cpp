/*
 * Builds its shapes from convex polygons that go through Convex, which applies the cuts in the
 * widget's space, transforms the corners, trims them to the clip in the list's space, fades them
 * and adds triangles. The polygon, vertex and index buffers are reused from one polygon to the
 * next, so each must be finished before another begins.
 */
#include "engine/widgets/widget_painter.hpp"

namespace Roviraz {

void WidgetPainter::RoundedRect(const Rect& rect, float radius, Color top, Color bottom, float border) {
    const Vec2 size = rect.Size();
    // At least the border and 1, but at most half the shorter side: a 10 by 4 box asked for 8 gets
    // 2. An empty box ends at 0 and draws nothing.
    radius = std::min({std::max({radius, border, 1.f}), size.x / 2, size.y / 2});
    if (radius <= 0) return;

    // Nine patches of one ring: its quarters make the corners, and its middle lines are drawn out into the sides.
    const ShapeAtlas::Cell ring = atlas.ForRing(border > 0 ? border / radius : 1);
    // The cell's extent is measured in radii. What it holds beyond 1 goes outside the box, so that
    // the ring's own edge falls on the box's edge: 1.25 at a radius of 8 gives 2.
    const float margin = (ring.extent.max.x - 1) * radius;
    const Vec2 lines[]{rect.min - margin, rect.min + radius, rect.max - radius, rect.max + margin};
    // The texture's y runs down while the box's runs up, so the bottom line takes max.y.
    const Vec2 uvs[]{
        {ring.uv.min.x, ring.uv.max.y}, ring.uv.Center(), ring.uv.Center(), {ring.uv.max.x, ring.uv.min.y}};
    const auto corner = [&](int x, int y) {
        return Corner{
            {lines[x].x, lines[y].y}, {uvs[x].x, uvs[y].y}, Lerp(bottom, top, (lines[y].y - rect.min.y) / size.y)};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const bool isEmpty = lines[x].x >= lines[x + 1].x || lines[y].y >= lines[y + 1].y;
            // The corners reach in at least as far as the border, so the middle patch holds none
            // of the band.
            if (isEmpty || (border > 0 && x == 1 && y == 1)) continue;
            Convex(atlas.GetTexture(), {corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y)});
        }
    }
}

void WidgetPainter::Shadow(const Rect& rect, float radius, float softness, Color color) {
    constexpr int StepsPerCorner = 5;
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    const Vec2 uv = atlas.SolidUv(), low = rect.min + radius, high = rect.max - radius;
    const Vec2 centers[]{high, {low.x, high.y}, low, {high.x, low.y}};
    const auto point = [&](int index, float out, float strength) {
        // A quarter ends on the angle at which the next begins, but about another centre, so the
        // piece from point 4 to point 5 is a straight side. The modulo turns point 20 into point 0
        // and closes the loop.
        const int quarter = index / StepsPerCorner % 4;
        const float angle = Pi / 2 * (quarter + float(index % StepsPerCorner) / (StepsPerCorner - 1));
        const Vec2 position = centers[quarter] + Vec2(std::cos(angle), std::sin(angle)) * (radius + out * softness);
        return Corner{position, uv, color.WithAlpha(color.a * strength)};
    };
    // Only the fringe is drawn, so that a see-through panel is not darkened by its own shadow.
    for (int i = 0; i < 4 * StepsPerCorner; ++i) {
        const TexturePtr& texture = atlas.GetTexture();
        Convex(texture, {point(i, 0, 1), point(i, 0.4f, 0.3f), point(i + 1, 0.4f, 0.3f), point(i + 1, 0, 1)});
        Convex(texture, {point(i, 0.4f, 0.3f), point(i, 1, 0), point(i + 1, 1, 0), point(i + 1, 0.4f, 0.3f)});
    }
}

void WidgetPainter::TexturedRect(const Rect& rect, const TexturePtr& texture, Color color) {
    Convex(texture, {{rect.min, {0, 1}, color},
                     {{rect.min.x, rect.max.y}, {0, 0}, color},
                     {rect.max, {1, 0}, color},
                     {{rect.max.x, rect.min.y}, {1, 1}, color}});
}

void WidgetPainter::AtlasShape(const ShapeAtlas::Cell& cell, const Transform2D& placement, Color color) {
    const auto& [extent, uv] = cell;
    Convex(atlas.GetTexture(), {{placement(extent.min), {uv.min.x, uv.max.y}, color},
                                {placement(Vec2(extent.min.x, extent.max.y)), uv.min, color},
                                {placement(extent.max), {uv.max.x, uv.min.y}, color},
                                {placement(Vec2(extent.max.x, extent.min.y)), uv.max, color}});
}

void WidgetPainter::SpriteShape(const SpritePtr& sprite, const Transform2D& placement, Color tint) {
    for (size_t layer = 0; layer < sprite->layers.size(); ++layer)
        AtlasShape(atlas.ForLayer(sprite, layer), placement, sprite->layers[layer].color * tint);
}

void WidgetPainter::Apply(const Cut& cut) {
    const auto excess = [&](const Corner& corner) { return glm::dot(corner.position, cut.normal) - cut.limit; };
    // Also leaves here when an earlier cut has left no corners.
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return excess(corner) <= 0; })) return;

    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        if (excess(a) <= 0) scratch.push_back(a);
        if ((excess(a) <= 0) == (excess(b) <= 0)) continue;
        // The ends lie on different sides, so the divisor is not 0: excesses of -1 and 3 cut a
        // quarter of the way along.
        const float t = excess(a) / (excess(a) - excess(b));
        scratch.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    polygon.swap(scratch);
}

void WidgetPainter::Convex(const TexturePtr& texture, std::initializer_list<Corner> corners) {
    polygon = corners;
    for (const Cut& cut : cuts) Apply(cut);
    for (Corner& corner : polygon) corner.position = transform(corner.position);
    if (clip)
        for (const Cut& side :
             {Cut{{1, 0}, clip->max.x}, {{0, 1}, clip->max.y}, {{-1, 0}, -clip->min.x}, {{0, -1}, -clip->min.y}})
            Apply(side);
    if (polygon.size() < 3) return;

    vertices.clear();
    indices.clear();
    for (const Corner& corner : polygon)
        vertices.push_back({corner.position, corner.uv, corner.color.WithAlpha(corner.color.a * alpha)});
    // A fan from the first corner, which suits any convex shape, and cutting along a line keeps it
    // convex: four corners give 0 1 2 and 0 2 3.
    for (uint32_t i = 2; i < polygon.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    list.AddTriangles(texture, vertices, indices);
}

} // namespace Roviraz
