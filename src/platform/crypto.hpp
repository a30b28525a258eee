#pragma once

#include <optional>

#include "engine/wire/bytes.hpp"

namespace Roviraz::Crypto {

using Wire::Bytes;
using Wire::ByteView;

using Digest = std::array<std::uint8_t, 32>;
/// Ed25519 keys and signatures.
using PrivateKey = std::array<std::uint8_t, 32>;
using PublicKey = std::array<std::uint8_t, 32>;
using Signature = std::array<std::uint8_t, 64>;

/// From the system's unguessable source; never the world's seeded generator.
void FillRandom(std::span<std::uint8_t> bytes);

template <Wire::Plain T>
T Unguessable() {
    std::array<std::uint8_t, sizeof(T)> bytes;
    FillRandom(bytes);
    return std::bit_cast<T>(bytes);
}

Digest Sha256(ByteView bytes);

PublicKey PublicKeyOf(const PrivateKey& key);
Signature Sign(const PrivateKey& key, ByteView message);
bool Verify(const PublicKey& key, ByteView message, const Signature& signature);

/// With PKCS7 padding. Nothing unless the key has 32 bytes and the initialisation vector 16.
std::optional<Bytes> EncryptAes256Cbc(ByteView key, ByteView iv, ByteView plain);

std::string ToBase64(ByteView bytes);
std::optional<Bytes> FromBase64(std::string_view text);

} // namespace Roviraz::Crypto
