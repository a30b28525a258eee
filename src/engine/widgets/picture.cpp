/*
 * Paints the whole picture, or limits it with the painter's cuts when it is partly filled. A
 * straight fill needs at most one cut, and a clockwise fill is painted in up to two halves. A cut
 * keeps the side its normal points away from, up to its limit.
 */
#include "engine/widgets/picture.hpp"

#include "engine/widgets/widget_painter.hpp"

namespace Roviraz {

void Picture::Paint(WidgetPainter& painter) {
    if (fillAmount <= 0) return;
    if (fillAmount >= 1) return PaintWhole(painter, LocalRect());
    if (fill == Fill::Clockwise) return PaintClockwise(painter);

    const int axis = fill == Fill::FromLeft ? 0 : 1;
    Rect box = LocalRect();
    const float end = Lerp(box.min[axis], box.max[axis], fillAmount);
    // A panel of 200 by 20 with radius 10, filled to 0.05, ends at 10 but is painted 20 long and
    // cut at 10. Filled to 0.5, it is simply 100 long with a round end and no cut.
    const float shortestRounded = std::min(2 * cornerRadius, box.Size()[1 - axis]);
    // A panel keeps its round end for as long as there is room for it.
    if (!sprite && !texture) box.max[axis] = std::max(end, box.min[axis] + shortestRounded);
    if (box.max[axis] > end) painter.cuts = {{Vec2(1 - axis, axis), end}};
    PaintWhole(painter, box);
    // The cuts stay with the painter, so left in place they would also trim what is painted next.
    painter.cuts.clear();
}

void Picture::PaintClockwise(WidgetPainter& painter) const {
    const auto before = [this](float turns, float side) {
        const Vec2 normal = side * Vec2(std::cos(turns * Tau), -std::sin(turns * Tau));
        return WidgetPainter::Cut{normal, glm::dot(normal, LocalRect().Center())};
    };
    // Two cuts can bound at most half a turn, hence two passes. At 0.75 the first paints the right
    // half, from the top down, and the second the lower left quarter.
    for (const float start : {0.f, 0.5f}) {
        if (fillAmount <= start) break;
        painter.cuts = {before(start, -1), before(std::min(fillAmount, start + 0.5f), 1)};
        PaintWhole(painter, LocalRect());
    }
    painter.cuts.clear();
}

void Picture::PaintWhole(WidgetPainter& painter, const Rect& box) const {
    if (sprite) {
        // Sprites are drawn within -1..1, so half the shorter side is their scale.
        const float radius = std::min(box.Size().x, box.Size().y) / 2;
        if (color.a > 0) painter.SpriteShape(sprite, {glm::mat2(radius), box.Center()}, color);
    } else if (texture) {
        if (color.a > 0) painter.TexturedRect(box, texture, color);
    } else {
        if (shadowSize > 0)
            painter.Shadow(box, cornerRadius, shadowSize, {0.02f, 0.04f, 0.1f, shadowStrength * color.a});
        if (color.a > 0) painter.RoundedRect(box, cornerRadius, color, color * bottomTint);
        // Doesn't depend on the alpha of `color`, so a clear panel can still be a frame.
        if (borderWidth > 0) painter.RoundedRect(box, cornerRadius, borderColor, borderColor, borderWidth);
    }
}

} // namespace Roviraz
