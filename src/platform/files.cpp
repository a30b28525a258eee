/*
 * Keeps stored files whole across crashes and between processes. ReplaceFile writes a sibling with
 * ".new" added, syncs it and renames it over the old file, so that the name changes hands in one
 * step. Failures come back as errno in an error code, or as an empty optional.
 */
#include "platform/files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

namespace Roviraz {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// A write may take fewer bytes than offered, so the part taken is cut from the front and the rest
// offered again: 10 bytes of which 6 are taken leave 4. An interrupted write is repeated.
std::error_code WriteAndSync(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(descriptor) == 0 ? std::error_code{} : LastError();
}

/// Makes a rename in the folder outlast a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string; one that has shrunk since it was measured fails here.
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    const std::string temporary = path.string() + ".new";
    // A leftover from a run that was cut short would make O_EXCL fail.
    unlink(temporary.c_str());
    int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) return LastError();

    std::error_code error = WriteAndSync(descriptor, contents);
    // The first error is kept. The rename has to come after the sync, or a power cut could leave
    // the name on unwritten contents.
    if (close(descriptor) != 0 && !error) error = LastError();
    if (!error && rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    if (error)
        unlink(temporary.c_str());
    else
        SyncFolder(path.parent_path());
    return error;
}

std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    std::filesystem::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

FileLock::FileLock(const std::filesystem::path& path, Mode mode)
    : descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (descriptor < 0) {
        error = LastError();
        return;
    }
    // A signal repeats the call; any other failure ends the loop and stays in `error`.
    while (flock(descriptor, LOCK_EX | (mode == Mode::Try ? LOCK_NB : 0)) != 0 && !error)
        if (errno != EINTR) error = LastError();
}

FileLock::~FileLock() {
    if (descriptor >= 0) close(descriptor);
}

} // namespace Roviraz
