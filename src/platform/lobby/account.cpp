#include "platform/lobby/account.hpp"

#include "engine/core/log.hpp"

namespace Roviraz::Lobby {
namespace {

namespace fs = std::filesystem;

std::optional<Crypto::PrivateKey> LoadOrMakeKey(const fs::path& file, std::error_code& error) {
    if (fs::exists(file, error)) {
        const std::optional<std::string> stored = ReadFile(file);
        if (stored && stored->size() == sizeof(Crypto::PrivateKey))
            return Wire::Unpacker(Wire::AsBytes(*stored)).Read<Crypto::PrivateKey>();
        const std::optional<fs::path> aside = stored ? SetFileAside(file) : std::nullopt;
        if (aside)
            Log::Warning("[Lobby] The account was damaged and has been moved to {}", aside->string());
        else
            error = std::make_error_code(std::errc::io_error);
    }
    const auto key = Crypto::Unguessable<Crypto::PrivateKey>();
    if (!error) error = ReplaceFile(file, Wire::AsText(key));
    return error ? std::nullopt : std::optional(key);
}

} // namespace

uint64_t AccountIdOf(const Crypto::PublicKey& key) {
    const Crypto::Digest digest = Crypto::Sha256(key);
    return std::max<uint64_t>(Wire::Unpacker(digest).Read<uint64_t>(), 1);
}

Account::Account(const Crypto::PrivateKey& key)
    : privateKey(key), publicKey(Crypto::PublicKeyOf(key)), id(AccountIdOf(publicKey)) {}

std::optional<Account> Account::Claim(const std::string& folder) {
    if (folder.empty()) return Account(Crypto::Unguessable<Crypto::PrivateKey>());

    const fs::path accounts = fs::path(folder) / "accounts";
    std::error_code error;
    fs::create_directories(accounts, error);
    for (int number = 1; !error; ++number) {
        auto lock = std::make_unique<FileLock>(accounts / fmt::format("{}.lock", number), FileLock::Mode::Try);
        if (lock->Error() == std::errc::operation_would_block) continue;
        if ((error = lock->Error())) break;
        if (const auto key = LoadOrMakeKey(accounts / fmt::format("{}.key", number), error)) {
            Account account(*key);
            account.lock = std::move(lock);
            return account;
        }
    }
    Log::Error("[Lobby] No account can be kept in {}: {}", accounts.string(), error.message());
    return std::nullopt;
}

} // namespace Roviraz::Lobby
