/*
 * Unpacks a zip into a hidden staging folder beside the final one, then renames the model folder
 * into place. Each step reports failure as a text and success as an empty string, and the first
 * failure ends the unpacking. The staging folder is removed on success and on reported failure
 * alike.
 */
#include "voice/commands/model_archive.hpp"

#include <fstream>
#include <memory>
#include <random>

#include <zip.h>

namespace Roviraz {
namespace {

namespace fs = std::filesystem;

// Discarding closes the archive without writing anything back to it, which suits one opened
// read-only.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

/// Entries name paths with forward slashes. Only plain relative names below the archive's top are let through.
bool IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find(':') != std::string_view::npos)
        return false;
    // Checks the name part by part, splitting on both kinds of slash. "m/../x" gives "m", then
    // "..", and is refused, while "m/a..b" passes because only a whole part equal to ".." counts.
    for (size_t start = 0; start <= name.size();) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string ExtractEntry(zip_t* archive, zip_uint64_t index, const fs::path& into) {
    const char* rawName = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    if (!rawName) return "an entry has no name";
    const std::string_view name = rawName;
    if (!IsSafeEntryName(name)) return "the entry \"" + std::string(name) + "\" points outside the archive";
    const fs::path target = into / fs::path(name).relative_path();
    std::error_code error;
    // A trailing slash marks a folder entry, which has no data to copy.
    if (name.back() == '/') {
        fs::create_directories(target, error);
        return error ? "cannot make " + target.string() : "";
    }
    // The archive need not list a folder before the files in it, so the parent is made here.
    fs::create_directories(target.parent_path(), error);
    if (error) return "cannot make " + target.parent_path().string();

    const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) return "cannot read the entry \"" + std::string(name) + "\"";
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    char buffer[1 << 16];
    for (zip_int64_t read; (read = zip_fread(entry.get(), buffer, sizeof buffer)) > 0;)
        out.write(buffer, std::streamsize(read));
    return out.good() ? "" : "cannot write " + target.string();
}

// For a model folder "en" this gives a sibling such as ".en.partial-123". Sharing the parent keeps
// the later rename within one folder, and the random number makes a clash between two runs
// unlikely.
fs::path TemporaryFolderBeside(const fs::path& folder) {
    std::random_device entropy;
    return folder.parent_path() / ("." + folder.filename().string() + ".partial-" + std::to_string(entropy()));
}

} // namespace

// Only the last extension goes: "en-0.15.zip" gives "en-0.15".
fs::path ModelFolderOf(const fs::path& archive, const fs::path& destination) {
    return destination / archive.stem();
}

std::string ExtractModelArchive(const fs::path& archive, const fs::path& destination) {
    int code = 0;
    const std::unique_ptr<zip_t, ArchiveCloser> zip(zip_open(archive.c_str(), ZIP_RDONLY, &code));
    if (!zip) return "cannot open " + archive.string();

    const fs::path model = ModelFolderOf(archive, destination);
    const fs::path staging = TemporaryFolderBeside(model);
    std::error_code error;
    // Also makes `destination` if it is missing, since the staging folder lies in it.
    fs::create_directories(staging, error);
    if (error) return "cannot make " + staging.string();

    std::string failure;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t index = 0; index < count && failure.empty(); ++index)
        failure = ExtractEntry(zip.get(), zip_uint64_t(index), staging);
    // Only this folder is moved; whatever else the archive holds at its top is dropped with the
    // staging folder.
    const fs::path unpacked = staging / model.filename();
    if (failure.empty() && !fs::is_directory(unpacked))
        failure = "the archive holds no folder named " + model.filename().string();
    if (failure.empty()) fs::rename(unpacked, model, error);
    // Must read `error` before the clean-up below, which overwrites it.
    if (failure.empty() && error) failure = "cannot move the model to " + model.string();
    fs::remove_all(staging, error);
    return failure;
}

} // namespace Roviraz
