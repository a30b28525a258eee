#pragma once

#include "engine/render/draw_list.hpp"

namespace Roviraz {

struct Figure;
struct Glyph;

/// A glyph or a figure as a small grid of distances, which the renderer turns back into a sharp edge at any size.
/// Its place is known at once; its pixels are worked out only by `WriteTo`.
class DistanceField {
public:
    /// With `growth`, in ems, the glyph is fatter all round: its outline.
    explicit DistanceField(const Glyph& glyph, float growth = 0);
    explicit DistanceField(const Figure& figure);

    int Width() const { return width; }
    int Height() const { return height; }
    /// What the grid covers, in the shape's own units, y up.
    Rect Extent() const;
    /// The texture coordinates of the grid when its top left pixel is at (x, y) of a texture.
    Rect UvAt(int x, int y, Vec2 textureSize) const;
    void WriteTo(Image& image, int x, int y) const;

private:
    std::vector<float> Distances() const;

    const Glyph* glyph = nullptr;
    const Figure* figure = nullptr;
    float growth = 0;
    float unitsPerPixel;
    Vec2 topLeft;
    int width;
    int height;
};

} // namespace Roviraz
