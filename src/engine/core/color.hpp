#pragma once

#include <string>

#include "engine/core/math.hpp"

namespace Roviraz {

/// An sRGB colour with straight alpha, white unless told otherwise. Channels may exceed 1 for things that glow.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// Each argument is 0..1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, with the same alpha.
    constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    /// Four bytes, red lowest.
    uint32_t Packed() const;
    /// "RRGGBB", in upper case.
    std::string ToHex() const;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f};
inline constexpr Color Cyan{0, 1, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace Roviraz
