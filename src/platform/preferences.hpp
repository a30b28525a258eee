#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Roviraz {

/// The device's key-value store: `world.Service<Preferences>()`. It lives in memory until it is given a folder.
/// A key holds one kind of value; read as another kind it gives the fallback.
class Preferences {
public:
    Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Saves.
    ~Preferences();

    /// Loads what is stored in `folder`, and saves there from now on. A damaged file is set aside with a warning.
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

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::string folder;
    Values values;
    std::set<std::string> changedKeys;
};

} // namespace Roviraz
