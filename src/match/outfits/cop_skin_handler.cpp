/*
 * Dresses a player from four categories, whose items switch groups of scene objects on and off.
 * The owner's choice goes through SetIndex, which wears it at once, sends it to the host and saves
 * it; the host puts it in syncedIndexes, and the other copies wear it through FollowList. Items
 * are addressed by index on the network but by name in the preferences, so the item order must be
 * the same on every device.
 */
#include "match/outfits/cop_skin_handler.hpp"

#include "helpers/activation.hpp"
#include "match/outfits/skin_manager.hpp"
#include "platform/preferences.hpp"

namespace Roviraz {
namespace {

constexpr const char* SELECTED_PREFIX = "CopSkin_Selected_";

} // namespace

int CopSkinHandler::ClothingCategory::IndexOf(std::string_view itemName) const {
    const auto found = std::ranges::find(items, itemName, &ClothingItem::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The range check comes first because the item is read by index. With no SkinManager, any existing
// item counts as unlocked.
bool CopSkinHandler::IsUnlocked(const ClothingCategory& category, int index) {
    const SkinManager* manager = SkinManager::Instance();
    return category.Has(index) && (!manager || manager->IsUnlocked(category.categoryName, category.items[index].name));
}

std::vector<int> CopSkinHandler::GetUnlockedIndexes(const ClothingCategory& category) {
    std::vector<int> unlocked;
    for (int index = 0; category.Has(index); ++index)
        if (IsUnlocked(category, index)) unlocked.push_back(index);
    return unlocked;
}

int CopSkinHandler::GetFirstUnlockedIndex(const ClothingCategory& category) {
    const auto unlocked = GetUnlockedIndexes(category);
    return unlocked.empty() ? -1 : unlocked.front();
}

void CopSkinHandler::SetIndex(int categoryIndex, int value) {
    const ClothingCategory* category = CategoryAt(categoryIndex);
    if (!IsLocalPlayer() || !category || !IsUnlocked(*category, value)) return;
    Wear(categoryIndex, value);
    CmdSetIndex(categoryIndex, value);
    auto& preferences = PerWorld<Preferences>();
    // The name is saved rather than the index, so a changed item order does not turn the choice
    // into another piece.
    preferences.SetString(SELECTED_PREFIX + category->categoryName, category->items[value].name);
    preferences.Save();
}

void CopSkinHandler::EquipByName(const std::string& itemName) {
    if (!IsLocalPlayer()) return;
    for (int categoryIndex = 0; categoryIndex < CATEGORY_COUNT; ++categoryIndex) {
        const ClothingCategory& category = *CategoryAt(categoryIndex);
        const int index = category.IndexOf(itemName);
        if (index < 0) continue;
        if (debugLogs && !IsUnlocked(category, index)) Log::Info("[Skin] Locked: {}", itemName);
        // The first category with that name ends the search, even when SetIndex then refuses the
        // piece as locked.
        return SetIndex(categoryIndex, index);
    }
    Log::Warning("[Skin] Not found: {}", itemName);
}

void CopSkinHandler::OnCreate() {
    if (!autoPopulateOnAwake) return;
    for (ClothingCategory* category : Categories()) {
        if (!category->parentRoot) continue;
        category->items.clear();
        category->currentIndex = -1;
        for (SceneObject* child : category->parentRoot->Children()) category->items.push_back({child->name, {child}});
        DebugLog("{} has {} items.", category->categoryName, category->items.size());
    }
}

void CopSkinHandler::OnStartServer() {
    while (syncedIndexes.Count() < CATEGORY_COUNT) syncedIndexes.Add(-1);
}

void CopSkinHandler::OnStartClient() {
    for (int index = 0; index < syncedIndexes.Count(); ++index) Wear(index, syncedIndexes[index]);
    syncedIndexes.onChanged.Subscribe(this, &CopSkinHandler::FollowList);
}

void CopSkinHandler::OnStartLocalPlayer() {
    ClaimLocalPlayerInstance();
    DebugLog("Local player set");
    for (int categoryIndex = 0; categoryIndex < CATEGORY_COUNT; ++categoryIndex) {
        const ClothingCategory& category = *CategoryAt(categoryIndex);
        const int saved = category.IndexOf(PerWorld<Preferences>().GetString(SELECTED_PREFIX + category.categoryName));
        // A saved name that is gone gives -1, which IsUnlocked rejects, so the first unlocked
        // piece steps in. With none unlocked, SetIndex gets -1 and returns without a change.
        SetIndex(categoryIndex, IsUnlocked(category, saved) ? saved : GetFirstUnlockedIndex(category));
    }
}

void CopSkinHandler::OnStopClient() {
    ReleaseLocalPlayerInstance();
    syncedIndexes.onChanged.Unsubscribe(this);
}

CopSkinHandler::ClothingCategory* CopSkinHandler::CategoryAt(int index) {
    return index >= 0 && index < CATEGORY_COUNT ? Categories()[index] : nullptr;
}

void CopSkinHandler::Wear(int categoryIndex, int value) {
    ClothingCategory* category = CategoryAt(categoryIndex);
    if (!category) return;
    category->currentIndex = value;
    // Everything goes off before the chosen item goes on, so an object shared by two items ends up
    // on.
    for (const ClothingItem& item : category->items) SetAllActive(item.activeObjects, false);
    // Other players' pieces get a range check alone, as this device's unlocks say nothing about
    // theirs. A value of -1 leaves the category bare.
    if (IsLocalPlayer() ? IsUnlocked(*category, value) : category->Has(value))
        SetAllActive(category->items[value].activeObjects, true);
}

void CopSkinHandler::FollowList(ListOperation operation, int index, int, int now) {
    if (operation == ListOperation::Clear) {
        for (int category = 0; category < CATEGORY_COUNT; ++category) Wear(category, -1);
    } else if (operation != ListOperation::Remove) {
        Wear(index, now);
    }
}

// Checks that the item exists but not that it is unlocked, since unlocks are stored on the owner's
// device. A value of -1 fails Has and leaves the slot as it was.
void CopSkinHandler::ServerSetIndex(int categoryIndex, int value) {
    if (const ClothingCategory* category = CategoryAt(categoryIndex); category && category->Has(value))
        syncedIndexes.Set(categoryIndex, value);
}

} // namespace Roviraz
