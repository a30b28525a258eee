/*
 * Names the colours that shapes are painted with, as compile-time constants built by Color::Hex.
 * Being inline, each is one object shared by the files that include it. Glass alone passes an
 * alpha, which changes the material slot that its shapes land in.
 */
#pragma once

#include "engine/core/color.hpp"

/// The game's colours. Red is kept for danger and contraband.
namespace Roviraz::Palette {

inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Paper = Color::Hex(0xFAF7F0);
inline constexpr Color Cream = Color::Hex(0xF1E7D4);
inline constexpr Color Sand = Color::Hex(0xDCC9A6);
inline constexpr Color Silver = Color::Hex(0xD0D6DC);
inline constexpr Color Steel = Color::Hex(0x98A4B0);
inline constexpr Color Slate = Color::Hex(0x5C6878);
inline constexpr Color Charcoal = Color::Hex(0x343B48);
inline constexpr Color Ink = Color::Hex(0x181C28);

inline constexpr Color Navy = Color::Hex(0x21386A);
inline constexpr Color Blue = Color::Hex(0x3579DC);
inline constexpr Color Sky = Color::Hex(0x8FCDF4);
inline constexpr Color DeepTeal = Color::Hex(0x14707C);
inline constexpr Color Teal = Color::Hex(0x1FA7A8);
inline constexpr Color Mint = Color::Hex(0xA4E4D2);
inline constexpr Color Green = Color::Hex(0x43BE66);
inline constexpr Color Leaf = Color::Hex(0x2F8F4E);
inline constexpr Color Lime = Color::Hex(0xA6D84A);

inline constexpr Color Yellow = Color::Hex(0xFFCB2E);
inline constexpr Color Gold = Color::Hex(0xE9AE2C);
inline constexpr Color Orange = Color::Hex(0xF88D2F);
inline constexpr Color Coral = Color::Hex(0xF6866C);
inline constexpr Color Red = Color::Hex(0xE3342F);
inline constexpr Color Pink = Color::Hex(0xF59BC0);
inline constexpr Color Purple = Color::Hex(0x8460CC);
inline constexpr Color Plum = Color::Hex(0x5B3778);

inline constexpr Color Wood = Color::Hex(0xCE9A5E);
inline constexpr Color Brown = Color::Hex(0x8A5834);
inline constexpr Color Coffee = Color::Hex(0x4E3222);

// Alpha 0.25 is below 1, so Shape::SlotMaterial turns an Opaque material to Alpha and, when no
// slot is named, ends the name in "(clear)". Such shapes stay out of slot 0.
inline constexpr Color Glass = Color::Hex(0xB8E6F2, 0.25f);

} // namespace Roviraz::Palette
