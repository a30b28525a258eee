#pragma once

#include "engine/core/math.hpp"

#include <cstdint>

/// The game's colours. Red is kept for danger and contraband.
namespace Roviraz::Palette {

constexpr Color Rgb(uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

/// Darker below 1, lighter above.
constexpr Color Shade(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

inline constexpr Color White = Rgb(0xFFFFFF);
inline constexpr Color Paper = Rgb(0xFAF7F0);
inline constexpr Color Cream = Rgb(0xF1E7D4);
inline constexpr Color Sand = Rgb(0xDCC9A6);
inline constexpr Color Silver = Rgb(0xD0D6DC);
inline constexpr Color Steel = Rgb(0x98A4B0);
inline constexpr Color Slate = Rgb(0x5C6878);
inline constexpr Color Charcoal = Rgb(0x343B48);
inline constexpr Color Ink = Rgb(0x181C28);

inline constexpr Color Navy = Rgb(0x21386A);
inline constexpr Color Blue = Rgb(0x3579DC);
inline constexpr Color Sky = Rgb(0x8FCDF4);
inline constexpr Color DeepTeal = Rgb(0x14707C);
inline constexpr Color Teal = Rgb(0x1FA7A8);
inline constexpr Color Mint = Rgb(0xA4E4D2);
inline constexpr Color Green = Rgb(0x43BE66);
inline constexpr Color Leaf = Rgb(0x2F8F4E);
inline constexpr Color Lime = Rgb(0xA6D84A);

inline constexpr Color Yellow = Rgb(0xFFCB2E);
inline constexpr Color Gold = Rgb(0xE9AE2C);
inline constexpr Color Orange = Rgb(0xF88D2F);
inline constexpr Color Coral = Rgb(0xF6866C);
inline constexpr Color Red = Rgb(0xE3342F);
inline constexpr Color Pink = Rgb(0xF59BC0);
inline constexpr Color Purple = Rgb(0x8460CC);
inline constexpr Color Plum = Rgb(0x5B3778);

inline constexpr Color Wood = Rgb(0xCE9A5E);
inline constexpr Color Brown = Rgb(0x8A5834);
inline constexpr Color Coffee = Rgb(0x4E3222);

inline constexpr Color Glass = Rgb(0xB8E6F2, 0.25f);

} // namespace Roviraz::Palette
