#pragma once

#include <memory>
#include <optional>

#include "platform/crypto.hpp"
#include "platform/files.hpp"

namespace Roviraz::Lobby {

/// The id of whoever holds the private half of this key. Never 0.
uint64_t AccountIdOf(const Crypto::PublicKey& key);

/// Who this copy of the game is: a key pair, and the id that follows from it.
class Account {
public:
    explicit Account(const Crypto::PrivateKey& key);

    /// Takes the first account in `folder` that no other running copy has, making it if need be. Without a folder the
    /// account lasts for this run. Nothing, with an error logged, when the folder cannot be used.
    static std::optional<Account> Claim(const std::string& folder);

    uint64_t Id() const { return id; }
    const Crypto::PublicKey& PublicKey() const { return publicKey; }
    Crypto::Signature Sign(Wire::ByteView message) const { return Crypto::Sign(privateKey, message); }

private:
    Crypto::PrivateKey privateKey;
    Crypto::PublicKey publicKey;
    uint64_t id;
    std::unique_ptr<FileLock> lock;
};

} // namespace Roviraz::Lobby
