#pragma once

#include "engine/core/color.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Roviraz {

/// A flat shape, as the signed distance to its edge (negative inside). Icons are figures within -1..1, y up.
///
///     const Figure keyhole = Figure::Disc({0, 0}, 1) - Figure::Line({{0, 0.3f}, {0, -0.4f}}, 0.3f);
struct Figure {
    std::function<float(Vec2)> distance;

    static Figure Disc(Vec2 center, float radius);
    static Figure Box(Vec2 center, Vec2 size, float cornerRadius = 0);
    /// A stroke through some points, with round ends and joints.
    static Figure Line(std::vector<Vec2> points, float thickness);
    /// Angles run anticlockwise from +x.
    static Figure Curve(Vec2 center, float radius, float fromDegrees, float toDegrees, float thickness);
    static Figure Polygon(std::vector<Vec2> corners);

    /// Fatter by this much all round, which also rounds its corners.
    Figure Grown(float amount) const;
    /// A stroke along its edge.
    Figure Outlined(float thickness) const;
    /// Scaled, then turned anticlockwise, then moved.
    Figure Placed(Vec2 offset, float degrees = 0, float scale = 1) const;
    /// Together with its mirror image across x = 0.
    Figure Mirrored() const;

    /// Union, difference and intersection.
    Figure operator+(const Figure& other) const;
    Figure operator-(const Figure& other) const;
    Figure operator&(const Figure& other) const;
};

/// A picture that is sharp at any size: coloured figures, from the back to the front.
struct Sprite {
    struct Layer {
        Figure figure;
        Color color{1, 1, 1, 1};
    };

    std::string name;
    std::vector<Layer> layers;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Finds the sprite that a tag of rich text names, or gives null.
using SpriteFinder = SpritePtr (*)(std::string_view name);

} // namespace Roviraz
