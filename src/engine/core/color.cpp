/*
 * Builds a colour from hue, saturation and value, and writes one out as packed bytes or hex text,
 * rounding every channel through one helper.
 */
#include "engine/core/color.hpp"

#include <fmt/format.h>

namespace Roviraz {
namespace {

// NaN fails the comparison and becomes 0. A half gives 127.5 + 0.5, so 128.
uint32_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint32_t>(Clamp01(channel) * 255 + 0.5f) : 0;
}

} // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        const float pure = Clamp01(std::abs(Repeat(hue + phase, 1) * 6 - 3) - 1);
        return value * Lerp(1, pure, saturation);
    };
    return {channel(1), channel(2 / 3.f), channel(1 / 3.f)};
}

uint32_t Color::Packed() const {
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

} // namespace Roviraz
