#pragma once

#include "engine/core/color.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Roviraz {

/// A colour as the graphics device stores it: eight bits a channel, alpha not multiplied in.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;

    static constexpr uint8_t Byte(float value) { return value > 0 ? value < 1 ? uint8_t(value * 255 + 0.5f) : 255 : 0; }
};

/// Pixels in memory, with the strokes that textures are painted from. The origin is the top left corner, positions
/// are in pixels, and every stroke is anti-aliased and blended over what is there.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    Color32& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    std::span<Color32> Pixels() { return pixels; }
    std::span<const Color32> Pixels() const { return pixels; }

    void Fill(Color32 color);
    /// Sets every pixel from its position, given from 0 to 1 across the image.
    void Shade(const std::function<Color(Vec2 uv)>& colorAt);
    /// Lays a colour over one pixel; positions outside the image are ignored.
    void Blend(int x, int y, const Color& color, float coverage = 1);

    void Box(Vec2 corner, Vec2 size, const Color& color, float cornerRadius = 0);
    void Disc(Vec2 center, float radius, const Color& color);
    void Ring(Vec2 center, float radius, float thickness, const Color& color);
    void Line(Vec2 from, Vec2 to, float thickness, const Color& color);
    void Polygon(const std::vector<Vec2>& corners, const Color& color);
    /// Paints, between two corners, wherever a signed distance in pixels is negative.
    void Stroke(Vec2 min, Vec2 max, const Color& color, const std::function<float(Vec2)>& distance);

    [[nodiscard]] bool SavePng(const std::string& path) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace Roviraz
