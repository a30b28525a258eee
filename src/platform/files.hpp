#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Roviraz {

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file so that a crash or a full disk leaves the old contents or the new, never a part of either. Only
/// the user can read the result. Copies of the game that write the same file hold a `FileLock` meanwhile.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// Moves a damaged file to a name that is not in use, which it returns; nothing when the file would not move.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path);

/// An exclusive lock among processes, held until this object goes or the process ends.
class FileLock {
public:
    enum class Mode { Wait, Try };

    FileLock(const std::filesystem::path& path, Mode mode);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool IsHeld() const { return !error; }
    /// Why it is not held: `std::errc::operation_would_block` when somebody else has it.
    std::error_code Error() const { return error; }

private:
    int descriptor = -1;
    std::error_code error;
};

} // namespace Roviraz
