#pragma once

#include "engine/widgets/shape_atlas.hpp"
#include "engine/widgets/widget.hpp"

#include <optional>

namespace Roviraz {

/// What widgets draw with. It takes shapes in the widget's own space, and cuts, fades and places them in a draw list.
class WidgetPainter {
public:
    /// Keeps the points whose projection on `normal` is at most `limit`.
    struct Cut {
        Vec2 normal;
        float limit = 0;
    };

    WidgetPainter(DrawList& list, ShapeAtlas& atlas) : atlas(atlas), list(list) {}

    ShapeAtlas& atlas;
    /// From the widget's space to the list's.
    Transform2D transform;
    float alpha = 1;
    /// In the list's space.
    std::optional<Rect> clip;
    /// In the widget's space.
    std::vector<Cut> cuts;

    /// The colour runs from `top` to `bottom`. A `border` above 0 draws only a band that wide inside the edge.
    void RoundedRect(const Rect& rect, float radius, Color top, Color bottom, float border = 0);
    /// Fades out over `softness` on every side.
    void Shadow(const Rect& rect, float radius, float softness, Color color);
    void TexturedRect(const Rect& rect, const TexturePtr& texture, Color color);
    /// `placement` takes the shape's own units to the widget's space.
    void AtlasShape(const ShapeAtlas::Cell& cell, const Transform2D& placement, Color color);
    void SpriteShape(const SpritePtr& sprite, const Transform2D& placement, Color tint);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    using Corners = std::vector<Corner>;

    void Convex(const TexturePtr& texture, std::initializer_list<Corner> corners);
    void Apply(const Cut& cut);

    DrawList& list;
    Corners polygon;
    Corners scratch;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace Roviraz
