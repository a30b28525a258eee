/*
 * Wraps OpenSSL for random bytes, SHA-256, Ed25519 signatures, AES-256-CBC and Base64. Library
 * failures mostly throw through Require, while a signature that does not verify, a wrong key
 * length or unreadable Base64 comes back as false or nothing. Private keys stay raw bytes and
 * become an OpenSSL key for one call at a time, and the pointer aliases free each OpenSSL object
 * even when something throws.
 */
#include "platform/crypto.hpp"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Roviraz::Crypto {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

/// For calls that no input can make fail: carrying on would mean a guessable key or a void signature.
void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The system's cryptography is not working.");
}

Key Load(const PrivateKey& key) {
    Key loaded(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), EVP_PKEY_free);
    Require(loaded != nullptr);
    return loaded;
}

} // namespace

void FillRandom(std::span<std::uint8_t> bytes) {
    // RAND_bytes can report failure as -1 as well as 0, so the result is compared with 1 and not
    // taken as a truth value.
    Require(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1);
}

Digest Sha256(ByteView bytes) {
    Digest digest;
    Require(SHA256(bytes.data(), bytes.size(), digest.data()) != nullptr);
    return digest;
}

PublicKey PublicKeyOf(const PrivateKey& key) {
    PublicKey publicKey;
    std::size_t size = publicKey.size();
    // The key that Load returns is a temporary that lives until the end of this statement, so the
    // bare pointer holds throughout the call.
    Require(EVP_PKEY_get_raw_public_key(Load(key).get(), publicKey.data(), &size) == 1);
    return publicKey;
}

Signature Sign(const PrivateKey& key, ByteView message) {
    const Key signer = Load(key);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Signature signature;
    std::size_t size = signature.size();
    // Ed25519 does its own hashing: the digest argument must be null and the message given whole
    // in one call, not in pieces.
    Require(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, signer.get()) == 1 &&
            EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) == 1);
    return signature;
}

bool Verify(const PublicKey& key, ByteView message, const Signature& signature) {
    const Key signer(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), EVP_PKEY_free);
    const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // A key that will not load, a failed set-up and a wrong signature all give false. Only 1 means
    // a match, as errors may return other non-zero values.
    return signer && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, signer.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

std::optional<Bytes> EncryptAes256Cbc(ByteView key, ByteView iv, ByteView plain) {
    constexpr std::size_t BlockSize = 16;
    // OpenSSL gets the key and vector as bare pointers and reads a fixed number of bytes from
    // each, so wrong lengths must be turned away first.
    if (key.size() != 32 || iv.size() != BlockSize) return std::nullopt;
    const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes get a buffer of 36 and
    // come out as 32, and 16 also become 32.
    Bytes cipher(plain.size() + BlockSize);
    int body = 0, tail = 0;
    Require(context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
            EVP_EncryptUpdate(context.get(), cipher.data(), &body, plain.data(), static_cast<int>(plain.size())) == 1 &&
            EVP_EncryptFinal_ex(context.get(), cipher.data() + body, &tail) == 1);
    cipher.resize(static_cast<std::size_t>(body + tail));
    return cipher;
}

std::string ToBase64(ByteView bytes) {
    // Four characters for every three bytes begun, plus the closing zero that the encoder writes
    // but does not count: 5 bytes need 9, and the resize leaves 8.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()))));
    return std::string(Wire::AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    Bytes bytes(text.size() / 4 * 3 + 3);
    const int size = EVP_DecodeBlock(bytes.data(), Wire::AsBytes(text).data(), static_cast<int>(text.size()));
    // The decoder counts padding as bytes of zero.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // A failed decode gives -1, which is below even a padding of 0. For "QUI=" the size is 3 and
    // the padding 1, leaving 2 bytes.
    if (size < padding) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(size - padding));
    return bytes;
}

} // namespace Roviraz::Crypto
