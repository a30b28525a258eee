/*
 * Turns a lobby id into encrypted text for the statistics requests, with the key and vector taken
 * from the settings or given by the caller.
 */
#include "net/lobbies/ulong_aes.hpp"

#include "engine/core/world.hpp"
#include "platform/crypto.hpp"
#include "platform/settings.hpp"

namespace Roviraz::UlongAes {

std::optional<std::string> EncryptUlongToBase64String(uint64_t data, std::string_view keyBase64,
                                                      std::string_view ivBase64) {
    const auto key = Crypto::FromBase64(keyBase64), iv = Crypto::FromBase64(ivBase64);
    // Encryption is tried only when both texts decode. A failed decoding and a failed encryption
    // alike end in the one warning below.
    if (const auto cipher = key && iv ? Crypto::EncryptAes256Cbc(*key, *iv, Wire::Pack(data)) : std::nullopt)
        return Crypto::ToBase64(*cipher);
    Log::Warning("[UlongAes] keyBase64 must hold 32 bytes and ivBase64 16; no statistics are sent.");
    return std::nullopt;
}

std::optional<std::string> EncryptUlongToBase64String(uint64_t data) {
    const Settings& settings = PerWorld<Settings>();
    return EncryptUlongToBase64String(data, settings.statisticsKey, settings.statisticsIv);
}

} // namespace Roviraz::UlongAes
