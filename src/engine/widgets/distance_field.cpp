/*
 * Measures how far each pixel lies from the edge of a glyph or a figure and writes that into an
 * image's alpha. The constructors only settle the box, in the shape's own units with y up, and
 * keep a pointer to the shape, which must outlive the field.
 */
#include "engine/widgets/distance_field.hpp"

#include "engine/widgets/figure.hpp"
#include "engine/widgets/text/font.hpp"

namespace Roviraz {
namespace {

constexpr int PixelsPerEm = 48;
constexpr int FigurePixels = 80;
/// How many pixels either side of an edge the field can tell apart.
constexpr int Spread = 6;

} // namespace

DistanceField::DistanceField(const Glyph& glyph, float growth)
    : glyph(&glyph), growth(growth), unitsPerPixel(1.f / PixelsPerEm) {
    const float margin = growth + Spread * unitsPerPixel;
    // A glyph 0.5 wide without growth takes (0.5 + 2 * 0.125) * 48 = 36 pixels.
    const Vec2 pixels = glm::ceil((glyph.max - glyph.min + 2 * margin) / unitsPerPixel);
    topLeft = {glyph.min.x - margin, glyph.max.y + margin};
    width = int(pixels.x);
    height = int(pixels.y);
}

// The figure spans -1 to 1 over 80 pixels; with 6 more on each side the field is 92 square.
DistanceField::DistanceField(const Figure& figure)
    : figure(&figure), unitsPerPixel(2.f / FigurePixels), topLeft(Vec2(-1, 1) * (1 + Spread * unitsPerPixel)),
      width(FigurePixels + 2 * Spread), height(width) {}

Rect DistanceField::Extent() const {
    return {topLeft - Vec2(0, height) * unitsPerPixel, topLeft + Vec2(width, 0) * unitsPerPixel};
}

Rect DistanceField::UvAt(int x, int y, Vec2 textureSize) const {
    return {Vec2(x, y) / textureSize, Vec2(x + width, y + height) / textureSize};
}

std::vector<float> DistanceField::Distances() const {
    if (glyph) return glyph->Distances(topLeft, unitsPerPixel, width, height, growth + Spread * unitsPerPixel);

    std::vector<float> distances;
    // Row by row from the top, as `WriteTo` reads them, and sampled at pixel centres.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            distances.push_back(figure->distance(topLeft + Vec2(x + 0.5f, -y - 0.5f) * unitsPerPixel));
    return distances;
}

void DistanceField::WriteTo(Image& image, int x, int y) const {
    const std::vector<float> distances = Distances();
    for (int row = 0; row < height && y + row < image.Height(); ++row) {
        for (int column = 0; column < width && x + column < image.Width(); ++column) {
            // Distances are negative inside. The grown edge gives 0.5, six pixels outside it 0 and
            // six inside 1.
            const float pixels = (distances[row * width + column] - growth) / unitsPerPixel;
            image.At(x + column, y + row) = {255, 255, 255, Color32::Byte(0.5f - pixels / (2 * Spread))};
        }
    }
}

} // namespace Roviraz
