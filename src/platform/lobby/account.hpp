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
    /// account lasts for this run. In a folder that cannot be written, the first account that is there is used as it
    /// is. Nothing, with an error logged, when the folder cannot be used.
    static std::optional<Account> Claim(const std::string& folder);

    uint64_t Id() const { return id; }
    /// The id of a damaged key that this account has replaced, or 0. What was kept under that id is this one's now.
    uint64_t FormerId() const { return formerId; }
    /// Taken from a folder that cannot be written, so that nothing of it will be saved.
    bool IsReadOnly() const { return readOnly; }
    const Crypto::PublicKey& PublicKey() const { return publicKey; }
    Crypto::Signature Sign(Wire::ByteView message) const { return Crypto::Sign(privateKey, message); }

private:
    Crypto::PrivateKey privateKey;
    Crypto::PublicKey publicKey;
    uint64_t id;
    uint64_t formerId = 0;
    bool readOnly = false;
    std::unique_ptr<FileLock> lock;
};

} // namespace Roviraz::Lobby
