/*
 * Finds or makes the key pair that a running copy of the game plays under. Claim walks numbered
 * places, "1.lock" with "1.key" and so on, and takes the first whose lock is free. The account
 * then holds that lock for as long as it lives, which sends other copies on to the next number.
 * The id is derived from the public key and also noted in a file of its own, from which a
 * replacement for a damaged key learns the former id.
 */
#include "platform/lobby/account.hpp"

#include <charconv>

#include "engine/core/log.hpp"

namespace Roviraz::Lobby {
namespace {

namespace fs = std::filesystem;

// A file of any other length than a key counts as damaged.
std::optional<Crypto::PrivateKey> ReadKey(const fs::path& file) {
    const std::optional<std::string> stored = ReadFile(file);
    if (!stored || stored->size() != sizeof(Crypto::PrivateKey)) return std::nullopt;
    return Wire::Unpacker(Wire::AsBytes(*stored)).Read<Crypto::PrivateKey>();
}

/// Beside each key, so that a damaged key does not take the account's id with it.
fs::path IdFileOf(const fs::path& keyFile) {
    return fs::path(keyFile).replace_extension(".id");
}

// The whole text must be one number that fits: "123" gives 123, while "12x", an empty file or a
// missing one gives 0, which stands for no id.
uint64_t ReadId(const fs::path& keyFile) {
    const std::string text = ReadFile(IdFileOf(keyFile)).value_or("");
    uint64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

void WriteId(const fs::path& keyFile, const Crypto::PrivateKey& key) {
    const uint64_t id = AccountIdOf(Crypto::PublicKeyOf(key));
    if (ReadId(keyFile) != id && ReplaceFile(IdFileOf(keyFile), std::to_string(id)))
        Log::Warning("[Lobby] Could not note the account's id beside {}", keyFile.string());
}

// A new key is made when there is none, or when the old one could be read but was damaged and has
// been moved aside. If it cannot be read or moved, `error` is set and nothing is written over it.
std::optional<Crypto::PrivateKey> LoadOrMakeKey(const fs::path& file, std::error_code& error, uint64_t& formerId) {
    if (fs::exists(file, error)) {
        if (const std::optional<Crypto::PrivateKey> key = ReadKey(file)) {
            WriteId(file, *key);
            return key;
        }
        const std::optional<fs::path> aside = ReadFile(file) ? SetFileAside(file) : std::nullopt;
        if (aside) {
            // This has to come before WriteId, which puts the new id in the same file.
            formerId = ReadId(file);
            Log::Warning("[Lobby] The account was damaged and has been moved to {}", aside->string());
        } else {
            error = std::make_error_code(std::errc::io_error);
        }
    }
    const auto key = Crypto::Unguessable<Crypto::PrivateKey>();
    if (!error) error = ReplaceFile(file, Wire::AsText(key));
    if (error) return std::nullopt;
    WriteId(file, key);
    return key;
}

/// The first account of a folder that cannot be written, without a lock, which could not be taken.
std::optional<Account> ReadOnlyAccount(const fs::path& accounts, std::error_code error) {
    const std::optional<Crypto::PrivateKey> key = ReadKey(accounts / "1.key");
    if (!key) return std::nullopt;
    Log::Warning("[Lobby] {} cannot be written ({}): playing as its first account, and nothing will be saved",
                 accounts.string(), error.message());
    return Account(*key);
}

} // namespace

uint64_t AccountIdOf(const Crypto::PublicKey& key) {
    const Crypto::Digest digest = Crypto::Sha256(key);
    // An id of 0 is raised to 1, since 0 means no account.
    return std::max<uint64_t>(Wire::Unpacker(digest).Read<uint64_t>(), 1);
}

Account::Account(const Crypto::PrivateKey& key)
    : privateKey(key), publicKey(Crypto::PublicKeyOf(key)), id(AccountIdOf(publicKey)) {}

std::optional<Account> Account::Claim(const std::string& folder) {
    // No lock and no file: the next run gets another id.
    if (folder.empty()) return Account(Crypto::Unguessable<Crypto::PrivateKey>());

    const fs::path accounts = fs::path(folder) / "accounts";
    std::error_code error;
    fs::create_directories(accounts, error);
    for (int number = 1; !error; ++number) {
        auto lock = std::make_unique<FileLock>(accounts / fmt::format("{}.lock", number), FileLock::Mode::Try);
        // `error` stays clear here, so the loop goes on: with "1.lock" held elsewhere, "2.lock" is
        // tried.
        if (lock->Error() == std::errc::operation_would_block) continue;
        if ((error = lock->Error())) {
            std::optional<Account> readOnly = ReadOnlyAccount(accounts, error);
            if (!readOnly) break;
            readOnly->readOnly = true;
            return readOnly;
        }
        uint64_t formerId = 0;
        // Without a key `error` is set, which ends the loop.
        if (const auto key = LoadOrMakeKey(accounts / fmt::format("{}.key", number), error, formerId)) {
            Account account(*key);
            account.lock = std::move(lock);
            account.formerId = formerId;
            return account;
        }
    }
    Log::Error("[Lobby] No account can be kept in {}: {}", accounts.string(), error.message());
    return std::nullopt;
}

} // namespace Roviraz::Lobby
