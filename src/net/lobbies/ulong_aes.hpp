#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// Hides a lobby's id, which is its join code, from all but the statistics server.
namespace Roviraz::UlongAes {

/// The number's eight little-endian bytes under AES-256-CBC, in Base64. Nothing, with a warning, when the key or the
/// initialisation vector is missing or malformed.
std::optional<std::string> EncryptUlongToBase64String(uint64_t data, std::string_view keyBase64,
                                                      std::string_view ivBase64);
/// The same with the key and the vector of the settings.
std::optional<std::string> EncryptUlongToBase64String(uint64_t data);

} // namespace Roviraz::UlongAes
