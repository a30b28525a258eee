/*
 * Keeps this device's unlocked pieces in the preferences, one integer per piece under a key built
 * from category and item. Unlock also appends the key to a list, which ClearAllSkins walks to
 * delete them; pieces in defaultUnlockedSkins count as unlocked without a stored key and survive a
 * clear.
 */
#include "match/outfits/skin_manager.hpp"

#include <sstream>

#include "engine/core/random.hpp"
#include "match/outfits/cop_skin_handler.hpp"
#include "platform/preferences.hpp"

namespace Roviraz {
namespace {

constexpr const char* PREFIX = "SkinUnlocked_";
/// The store cannot list its keys, so the unlocks are listed under this one, each followed by "|".
constexpr const char* KEY_LIST = "SkinKeyList";

} // namespace

bool SkinManager::IsUnlocked(const std::string& category, const std::string& item) const {
    // Category "Hat" and item "Cap" give "Hat_Cap", stored under "SkinUnlocked_Hat_Cap"; the
    // default list is matched without the prefix.
    const std::string name = category + "_" + item;
    if (std::ranges::count(defaultUnlockedSkins, name) > 0) return true;
    const bool isUnlocked = PerWorld<Preferences>().GetInt(PREFIX + name) == 1;
    DebugLog("IsUnlocked {0}/{1} = {2}", category, item, isUnlocked);
    return isUnlocked;
}

std::optional<SkinManager::Skin> SkinManager::PickLocked(CopSkinHandler& handler) const {
    std::vector<Skin> locked;
    for (const auto* category : handler.Categories())
        for (const auto& item : category->items)
            if (!IsUnlocked(category->categoryName, item.name)) locked.push_back({category->categoryName, item.name});
    // A pick needs something to choose from, so an empty list becomes nullopt.
    return locked.empty() ? std::nullopt : std::optional(Random::Pick(locked));
}

void SkinManager::Unlock(const std::string& category, const std::string& item) {
    const std::string key = PREFIX + category + "_" + item;
    // The names come from the host. A "|" in one would list any other key, money included, for clearing.
    if (key.find('|') != std::string::npos) return;
    auto& preferences = PerWorld<Preferences>();
    preferences.SetInt(key, 1);
    const std::string listed = preferences.GetString(KEY_LIST);
    // Bars on both sides make the match whole: with "SkinUnlocked_Hat_Cap2|" listed,
    // "SkinUnlocked_Hat_Cap" is not taken for present. A key unlocked twice is listed once.
    if (("|" + listed).find("|" + key + "|") == std::string::npos) preferences.SetString(KEY_LIST, listed + key + "|");
    preferences.Save();
    DebugLog("Unlocked {}/{}", category, item);
}

void SkinManager::UnlockRandomFromHandler(CopSkinHandler* handler) {
    if (!handler) return Log::Warning("[SkinManager] Handler null");
    const auto skin = PickLocked(*handler);
    if (!skin) return DebugLog("No locked skins");
    Unlock(skin->category, skin->item);
    DebugLog("Random unlocked {}/{}", skin->category, skin->item);
}

void SkinManager::UnlockAllDebug() {
    auto* handler = GetWorld().Find<CopSkinHandler>();
    if (!handler) return Log::Warning("[SkinManager] No handler found");
    for (const auto* category : handler->Categories())
        for (const auto& item : category->items) Unlock(category->categoryName, item.name);
    DebugLog("All skins unlocked");
}

void SkinManager::ClearAllSkins() {
    auto& preferences = PerWorld<Preferences>();
    std::istringstream listed(preferences.GetString(KEY_LIST));
    // The stream holds its own copy of the list, and the closing bar yields no empty key at the
    // end.
    for (std::string key; std::getline(listed, key, '|');) preferences.DeleteKey(key);
    preferences.DeleteKey(KEY_LIST);
    preferences.Save();
    DebugLog("Cleared all skins");
}

void SkinManager::OnCreate() {
    // A surplus instance stops here, before it could be kept across scenes.
    if (!ClaimInstanceOrDestroy()) return;
    Object().KeepAcrossScenes();
    DebugLog("Initialized singleton");
}

} // namespace Roviraz
