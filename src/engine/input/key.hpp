#pragma once

#include <cstdint>

namespace Roviraz {

/// A key by its place on the keyboard, or a mouse button. Letters and digits are consecutive.
// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, Delete,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt,
    Slash, Comma, Period, Minus, Equals, LeftBracket, RightBracket,
    MouseLeft, MouseRight, MouseMiddle,
    Count
};
// clang-format on

constexpr bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft && key <= Key::MouseMiddle;
}

} // namespace Roviraz
