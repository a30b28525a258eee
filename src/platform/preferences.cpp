#include "platform/preferences.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "platform/files.hpp"

namespace Roviraz {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::string_view FileName = "preferences.json";

std::optional<Preferences::Values> Parse(const std::string& text) {
    Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    Preferences::Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_number_float())
            values[key] = value.get<float>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else
            return std::nullopt;
    }
    return values;
}

std::string Print(const Preferences::Values& values) {
    Json document = Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

FileLock LockFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return {folder / "preferences.lock", FileLock::Mode::Wait};
}

/// What the file holds; nothing when it is there but can be neither read nor moved, and so must not be replaced.
std::optional<Preferences::Values> Load(const fs::path& file) {
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return Preferences::Values{};
    std::optional<std::string> text = ReadFile(file);
    if (text) {
        if (auto values = Parse(*text)) return values;
        if (auto aside = SetFileAside(file)) {
            Log::Warning("[Preferences] The stored preferences were damaged and have been moved to {}",
                         aside->string());
            return Preferences::Values{};
        }
    }
    Log::Warning("[Preferences] Could not read {}", file.string());
    return std::nullopt;
}

} // namespace

Preferences::~Preferences() {
    Save();
}

void Preferences::Open(std::string newFolder) {
    folder = std::move(newFolder);
    if (folder.empty()) return;
    FileLock lock = LockFolder(folder);
    values = Load(fs::path(folder) / FileName).value_or(Values{});
    changedKeys.clear();
}

bool Preferences::Save() {
    if (folder.empty() || changedKeys.empty()) return true;
    const fs::path file = fs::path(folder) / FileName;
    FileLock lock = LockFolder(folder);
    std::error_code error = lock.Error();
    if (!error) {
        std::optional<Values> stored = Load(file);
        if (!stored) return false;
        // The file may have gone since it was opened; what this copy remembers fills it again.
        if (stored->empty()) stored = values;
        for (const std::string& key : changedKeys) {
            stored->erase(key);
            if (auto found = values.find(key); found != values.end()) stored->insert(*found);
        }
        error = ReplaceFile(file, Print(*stored));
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
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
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
    if (std::isfinite(value)) Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key))) changedKeys.emplace(key);
}

} // namespace Roviraz
