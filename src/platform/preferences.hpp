#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Roviraz {

/// The device's key-value store: `world.Service<Preferences>()`. It lives in memory until it is given a folder.
/// A key holds one kind of value; read as another kind it gives the fallback, but a number reads as either kind of
/// number where it can be given exactly. Saving rewrites only the keys that this copy changed.
class Preferences {
public:
    Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Saves.
    ~Preferences();

    /// Loads what is stored in `folder`, and saves there from now on. A file that cannot be read at all is set aside
    /// with a warning; so are only those values in it that cannot be read. A whole number beyond an `int` reads as
    /// the nearest that fits, with a warning, and stays as it is in the file.
    void Open(std::string folder);
    /// Writes this copy's changes over what is stored, keeping those of other copies of the game. It costs nothing when
    /// nothing has changed. A failure warns, leaves the old file whole and keeps the changes for the next try.
    bool Save();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    /// A value that is not finite is ignored.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// What the player should be told of the stored data: what was set aside, and what will not be saved.
    const std::vector<std::string>& Notices() const { return notices; }
    void AddNotice(std::string notice) { notices.push_back(std::move(notice)); }

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Every key with its value.
    Values All() const { return values; }
    void Set(std::string_view key, Value value);

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;

    std::string folder;
    Values values;
    std::set<std::string> changedKeys;
    std::vector<std::string> notices;
};

} // namespace Roviraz
