/*
 * Paints anti-aliased shapes into an array of 8-bit pixels. Box, Ring, Line and Polygon each
 * describe their shape as a signed distance in pixels, negative inside, and hand it to Stroke with
 * the corners of the area to visit; Disc goes through Line. Stroke turns the distance into
 * coverage and passes it to Blend, which mixes the colour in. Fill and Shade overwrite pixels
 * instead.
 */
#include "engine/render/image.hpp"

#include <stb_image_write.h>

namespace Roviraz {
namespace {

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    // For a segment of no length the share is 0 / 1e-9 = 0, so this becomes the distance to
    // `from`; Disc relies on that.
    const Vec2 along = to - from;
    return Length(point - Lerp(from, to, glm::dot(point - from, along) / std::max(SqrLength(along), 1e-9f)));
}

} // namespace

Image::Image(int width, int height, Color32 fill)
    : width(width), height(height), pixels(size_t(width) * height, fill) {}

void Image::Fill(Color32 color) {
    std::ranges::fill(pixels, color);
}

void Image::Shade(const std::function<Color(Vec2)>& colorAt) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) At(x, y) = colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height));
}

void Image::Blend(int x, int y, const Color& color, float coverage) {
    const float opacity = Clamp01(color.a * coverage);
    // Leaving at zero opacity also keeps `alpha` above zero for the division below.
    if (opacity <= 0 || x < 0 || y < 0 || x >= width || y >= height) return;
    const Color under = At(x, y).ToColor();
    const float alpha = opacity + under.a * (1 - opacity);
    // Alpha is not multiplied in, so the new colour weighs by its share of the result: 0.5 over
    // 0.5 gives alpha 0.75 and a weight of 2/3.
    At(x, y) = Lerp(under, color, opacity / alpha).WithAlpha(alpha);
}

void Image::Stroke(Vec2 min, Vec2 max, const Color& color, const std::function<float(Vec2)>& distance) {
    // Goes a little past the corners for the soft edge. Coverage is full at distance -0.5, half at
    // 0 and none at 0.5.
    for (int y = std::max(0, int(min.y) - 1); y < std::min(height, int(max.y) + 2); ++y)
        for (int x = std::max(0, int(min.x) - 1); x < std::min(width, int(max.x) + 2); ++x)
            Blend(x, y, color, Clamp01(0.5f - distance(Vec2(x, y) + 0.5f)));
}

void Image::Box(Vec2 corner, Vec2 size, const Color& color, float cornerRadius) {
    Stroke(corner, corner + size, color, [=](Vec2 point) {
        const Vec2 beyond = glm::abs(point - corner - size * 0.5f) - size * 0.5f + cornerRadius;
        return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
    });
}

void Image::Disc(Vec2 center, float radius, const Color& color) {
    Line(center, center, 2 * radius, color);
}

void Image::Ring(Vec2 center, float radius, float thickness, const Color& color) {
    Stroke(center - radius - thickness, center + radius + thickness, color,
           [=](Vec2 point) { return std::abs(Length(point - center) - radius) - thickness / 2; });
}

void Image::Line(Vec2 from, Vec2 to, float thickness, const Color& color) {
    Stroke(glm::min(from, to) - thickness / 2, glm::max(from, to) + thickness / 2, color,
           [=](Vec2 point) { return SegmentDistance(point, from, to) - thickness / 2; });
}

void Image::Polygon(const std::vector<Vec2>& corners, const Color& color) {
    Vec2 min(width, height), max;
    for (const Vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    Stroke(min, max, color, [&](Vec2 point) {
        float nearest = Infinity;
        bool inside = false;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            nearest = std::min(nearest, SegmentDistance(point, a, b));
            // Each edge that crosses the point's row to its right flips `inside`. A level edge
            // fails the first test, so its zero height never divides.
            inside ^= (a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
        }
        return inside ? -nearest : nearest;
    });
}

bool Image::SavePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

} // namespace Roviraz
