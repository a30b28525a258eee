#pragma once

#include "engine/core/singleton.hpp"
#include "replication/replicated.hpp"
#include "replication/synced_list.hpp"

namespace Roviraz {

/// The outfit that a player wears as an officer. The owner chooses among what its device has unlocked; the host passes
/// the choice on.
class CopSkinHandler final : public NetComponent, private LocalPlayerSingleton<CopSkinHandler> {
public:
    static constexpr int CATEGORY_COUNT = 4;

    struct ClothingItem {
        std::string name = "Item";
        std::vector<Ref<SceneObject>> activeObjects;
    };

    struct ClothingCategory {
        std::string categoryName = "Category";
        /// When set, its children are the items.
        Ref<SceneObject> parentRoot;
        std::vector<ClothingItem> items;
        /// -1 for nothing.
        int currentIndex = -1;

        bool Has(int index) const { return index >= 0 && index < std::ssize(items); }
        int IndexOf(std::string_view itemName) const;
    };

    ClothingCategory hat{"Hat"};
    ClothingCategory facialHair{"Facial Hair"};
    ClothingCategory shirt{"Shirt"};
    ClothingCategory pants{"Pants"};
    bool autoPopulateOnAwake = true;

    /// The worn item of each category.
    SyncedList<int> syncedIndexes{this};
    /// (categoryIndex, value)
    Command<int, int> CmdSetIndex{this, "CmdSetIndex", &CopSkinHandler::ServerSetIndex};

    CopSkinHandler() { debugLogs = true; }

    static CopSkinHandler* LocalInstance() { return LocalPlayerInstance(); }
    std::array<ClothingCategory*, CATEGORY_COUNT> Categories() { return {&hat, &facialHair, &shirt, &pants}; }

    /// On this device.
    static bool IsUnlocked(const ClothingCategory& category, int index);
    static std::vector<int> GetUnlockedIndexes(const ClothingCategory& category);
    /// -1 when there is none.
    static int GetFirstUnlockedIndex(const ClothingCategory& category);

    // The local player only; a locked item is refused.
    void SetIndex(int categoryIndex, int value);
    void EquipByName(const std::string& itemName);

private:
    friend LocalPlayerSingleton;

    void OnCreate() override;
    void OnStartServer() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;
    void OnStopClient() override;

    ClothingCategory* CategoryAt(int index);
    void Wear(int categoryIndex, int value);
    void FollowList(ListOperation operation, int index, int before, int now);
    void ServerSetIndex(int categoryIndex, int value);
};

} // namespace Roviraz
