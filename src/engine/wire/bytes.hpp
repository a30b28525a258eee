#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Roviraz::Wire {

static_assert(std::endian::native == std::endian::little, "Fixed-width fields are copied as they lie in memory.");

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A value that travels as its own bytes.
template <class T>
concept Plain = std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Another machine's words, made fit for a log line: anything but printable ASCII becomes '?', so that no escape
/// sequence reaches a terminal and no line break forges a line.
inline std::string PrintableText(ByteView bytes) {
    std::string text(AsText(bytes));
    for (char& letter : text)
        if (letter < ' ' || letter > '~') letter = '?';
    return text;
}

/// Text behind a one-byte length; more than 255 bytes are cut off.
struct ShortText {
    std::string_view text;
};

/// Appends fields to `out`: plain values little-endian, runs of bytes as they are.
template <class... Fields>
void Append(Bytes& out, const Fields&... fields) {
    auto append = [&out]<class T>(const T& field) {
        if constexpr (std::is_same_v<T, ShortText>) {
            std::string_view text = field.text.substr(0, 255);
            out.push_back(static_cast<std::uint8_t>(text.size()));
            out.insert(out.end(), text.begin(), text.end());
        } else if constexpr (std::is_convertible_v<const T&, ByteView>) {
            out.insert(out.end(), field.begin(), field.end());
        } else {
            static_assert(Plain<T> && !std::is_pointer_v<T>);
            auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(field);
            out.insert(out.end(), bytes.begin(), bytes.end());
        }
    };
    (append(fields), ...);
}

template <class... Fields>
Bytes Pack(const Fields&... fields) {
    Bytes out;
    Append(out, fields...);
    return out;
}

/// Reads fields from untrusted bytes. Past the end it gives zeros and remembers, so check `Ok` once, after reading.
class Unpacker {
public:
    explicit Unpacker(ByteView bytes) : rest(bytes) {}

    bool Ok() const { return ok; }
    ByteView Rest() const { return rest; }

    ByteView Take(std::size_t count) {
        if (count > rest.size()) {
            ok = false;
            rest = {};
            return {};
        }
        ByteView taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    template <Plain T>
    T Read() {
        std::array<std::uint8_t, sizeof(T)> bytes{};
        std::ranges::copy(Take(sizeof(T)), bytes.begin());
        return std::bit_cast<T>(bytes);
    }

    std::string ReadShortText() { return std::string(AsText(Take(Read<std::uint8_t>()))); }

private:
    ByteView rest;
    bool ok = true;
};

} // namespace Roviraz::Wire
