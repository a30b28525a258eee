#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

class CopSkinHandler;

/// Which outfit pieces this device owns. It outlives scenes.
class SkinManager final : public Component, public Singleton<SkinManager> {
public:
    struct Skin {
        std::string category;
        std::string item;
    };

    /// As "Category_Item".
    std::vector<std::string> defaultUnlockedSkins;

    SkinManager() { debugLogs = true; }

    bool IsUnlocked(const std::string& category, const std::string& item) const;
    /// One of the handler's pieces that is still locked, if any is.
    std::optional<Skin> PickLocked(CopSkinHandler& handler) const;
    void Unlock(const std::string& category, const std::string& item);

    // For the developer window.
    void UnlockRandomFromHandler(CopSkinHandler* handler);
    void UnlockAllDebug();
    void ClearAllSkins();

private:
    void OnCreate() override;
};

} // namespace Roviraz
