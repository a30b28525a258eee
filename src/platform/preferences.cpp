/*
 * Keeps key-value settings in memory and merges them into one JSON file that other running copies
 * of the game may also write. Open loads the file into `values`; getters and setters then work on
 * memory alone, and a change also puts its key into `changedKeys`. Save takes the folder's lock,
 * reads the file afresh through Load and replaces just the changed keys in it. What Load cannot
 * read goes to a file beside the original before the original is rewritten. Open has to come
 * before the first Set, since it replaces `values` and clears `changedKeys`.
 */
#include "platform/preferences.hpp"

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "platform/files.hpp"

namespace Roviraz {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::string_view FileName = "preferences.json";

/// One stored value as the game reads it; nothing for one of a kind that it never stores.
std::optional<Preferences::Value> ValueOf(const std::string& key, const Json& value, bool warns) {
    if (value.is_number_integer()) {
        // An unsigned number is capped before the cast, since one above INT64_MAX would turn
        // negative and then clamp to the wrong end.
        const auto whole = value.is_number_unsigned()
                               ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX))
                               : value.get<int64_t>();
        // 3000000000 reads as 2147483647. The key is not marked as changed, so the file keeps the
        // larger number until the game sets another value.
        const int fitting = static_cast<int>(std::clamp<int64_t>(whole, INT_MIN, INT_MAX));
        if (fitting != whole && warns)
            Log::Warning("[Preferences] {} is stored as {}, beyond what it can be, and reads as {}", key, value.dump(),
                         fitting);
        return fitting;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Narrowing a double beyond the range of float is undefined, so 1e39 counts as unreadable.
        if (std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(number);
    }
    if (value.is_string()) return value.get<std::string>();
    // Booleans, null, arrays and nested objects end here, and Load sets them aside.
    return std::nullopt;
}

Json Document(const Preferences::Values& values) {
    Json document = Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    return document;
}

// The folder has to exist before a lock file can be made in it. A failure to create it is ignored
// here; Save looks at the lock's own error.
FileLock LockFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return {folder / "preferences.lock", FileLock::Mode::Wait};
}

/// What a file holds, as it is written and as the game reads it.
struct Stored {
    Json document = Json::object();
    Preferences::Values values;
};

/// Writes the values that cannot be read to a file of their own beside `file`, and takes them out of `stored`.
std::optional<fs::path> SetUnreadableAside(const fs::path& file, Stored& stored, const Json& unreadable) {
    // `aside` starts empty, so the loop runs at least once. With "preferences.json.damaged-1"
    // already there, it settles on "preferences.json.damaged-2" and overwrites no earlier rescue.
    fs::path aside;
    std::error_code error;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    // ReplaceFile returns an error code, so true means failure. The copy is written before the
    // originals are erased: if the second write fails, the values are in both files and not lost.
    if (ReplaceFile(aside, unreadable.dump(2) + '\n')) return std::nullopt;
    for (const auto& [key, value] : unreadable.items()) stored.document.erase(key);
    if (ReplaceFile(file, stored.document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n'))
        return std::nullopt;
    return aside;
}

/// What the file holds; nothing when it is there but can be neither read nor moved, and so must not be replaced.
/// `setAside` names where whatever could not be read has gone.
std::optional<Stored> Load(const fs::path& file, std::optional<fs::path>& setAside, bool warns = false) {
    // Call it with the folder locked, because it may move or rewrite the file.
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return Stored{};
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
        Log::Warning("[Preferences] Could not read {}", file.string());
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // takes the same path as a file holding, say, a bare list.
    Stored stored{Json::parse(*text, nullptr, false)};
    if (!stored.document.is_object()) {
        if (!(setAside = SetFileAside(file))) {
            Log::Warning("[Preferences] Could not read {}", file.string());
            return std::nullopt;
        }
        Log::Warning("[Preferences] The stored preferences were damaged and have been moved to {}", setAside->string());
        return Stored{};
    }

    Json unreadable = Json::object();
    for (const auto& [key, value] : stored.document.items()) {
        if (std::optional<Preferences::Value> read = ValueOf(key, value, warns))
            stored.values[key] = std::move(*read);
        else
            unreadable[key] = value;
    }
    if (unreadable.empty()) return stored;
    if (!(setAside = SetUnreadableAside(file, stored, unreadable))) {
        Log::Warning("[Preferences] {} holds values that cannot be read, and they could not be set aside",
                     file.string());
        return std::nullopt;
    }
    Log::Warning("[Preferences] Stored values that cannot be read ({}) have been moved to {}", unreadable.dump(),
                 setAside->string());
    return stored;
}

} // namespace

Preferences::~Preferences() {
    Save();
}

void Preferences::Open(std::string newFolder) {
    folder = std::move(newFolder);
    if (folder.empty()) return;
    FileLock lock = LockFolder(folder);
    std::optional<fs::path> setAside;
    std::optional<Stored> stored = Load(fs::path(folder) / FileName, setAside, true);
    // When the file cannot be loaded the store starts empty, and getters give their fallbacks.
    values = stored ? std::move(stored->values) : Values{};
    changedKeys.clear();
    if (setAside)
        AddNotice(fmt::format("Some saved settings could not be read. They were set aside in {}.", setAside->string()));
}

bool Preferences::Save() {
    if (folder.empty() || changedKeys.empty()) return true;
    const fs::path file = fs::path(folder) / FileName;
    FileLock lock = LockFolder(folder);
    std::error_code error = lock.Error();
    if (!error) {
        std::optional<fs::path> setAside;
        std::optional<Stored> stored = Load(file, setAside);
        // `changedKeys` is left alone on failure, so a later Save tries the same keys again.
        if (!stored) return false;
        // The file may have gone since it was opened; what this copy remembers fills it again.
        if (stored->document.empty()) stored->document = Document(values);
        // A deleted key is in `changedKeys` but no longer in `values`, so it is erased and not
        // written back. Keys outside the set keep whatever another copy stored.
        for (const std::string& key : changedKeys) {
            stored->document.erase(key);
            if (auto found = values.find(key); found != values.end())
                std::visit([&](const auto& value) { stored->document[key] = value; }, found->second);
        }
        // A string set by the game may hold bytes that are not valid UTF-8. The replace handler
        // swaps them for a substitute character, where the default would throw.
        error = ReplaceFile(file, stored->document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    }
    if (error) {
        Log::Warning("[Preferences] Could not save {}: {}", file.string(), error.message());
        return false;
    }
    changedKeys.clear();
    return true;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    if constexpr (std::is_same_v<T, int>) {
        // 12345.0 is a whole number written by hand.
        const float* number = std::get_if<float>(&found->second);
        // 12.5 fails the whole-number test and gives the fallback. The bound is 2 to the power 31,
        // as the largest int has no exact float and a cast beyond the range is undefined.
        if (number && std::trunc(*number) == *number && std::abs(*number) < 2147483648.f)
            return static_cast<int>(*number);
    } else if constexpr (std::is_same_v<T, float>) {
        if (const int* number = std::get_if<int>(&found->second)) return static_cast<float>(*number);
    }
    return fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    // Variants are equal only when they hold the same kind, so putting the int 1 over the float
    // 1.0 counts as a change.
    if (auto found = values.find(key); found != values.end() && found->second == value) return;
    values[std::string(key)] = std::move(value);
    changedKeys.emplace(key);
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN; the library would write null, which ValueOf cannot read back.
    if (std::isfinite(value)) Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting a key that is not there records nothing, so it causes no write.
    if (values.erase(std::string(key))) changedKeys.emplace(key);
}

} // namespace Roviraz
