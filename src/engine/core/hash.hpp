#pragma once

#include <cstdint>
#include <string_view>

namespace Roviraz {

/// FNV-1a: the same on every machine and in every run, so it can name things on the wire and on disk.
constexpr uint32_t StableHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char letter : text) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return hash;
}

} // namespace Roviraz
