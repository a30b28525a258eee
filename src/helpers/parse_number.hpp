#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Roviraz {

/// The decimal number that the whole text spells; nothing when it spells none, or one that `T` cannot hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace Roviraz
