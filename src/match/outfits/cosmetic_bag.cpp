/*
 * Offers one outfit piece, picked on the host and synced, to whoever holds the bag. A click
 * unlocks the piece on the clicking device first and then sends CmdConsume; the host checks the
 * sender and destroys the bag.
 */
#include "match/outfits/cosmetic_bag.hpp"

#include "engine/widgets/text/rich_text.hpp"
#include "match/outfits/cop_skin_handler.hpp"
#include "match/outfits/skin_manager.hpp"
#include "player/interaction/held_item_interactable.hpp"

namespace Roviraz {

void CosmeticBag::OnLeftClick() {
    if (wasConsumed) return;
    if (SkinManager* skins = SkinManager::Instance()) skins->Unlock(cosmeticCategory, cosmeticName);
    // Must follow Unlock, because EquipByName refuses a piece that is still locked.
    if (CopSkinHandler* outfit = CopSkinHandler::LocalInstance()) outfit->EquipByName(cosmeticName);
    Log::Info("[CosmeticBag] Client unlock+equip {}/{}", cosmeticCategory.Get(), cosmeticName.Get());
    CmdConsume();
}

void CosmeticBag::OnRightClick() {
    if (wasConsumed) return;
    if (SkinManager* skins = SkinManager::Instance()) {
        skins->Unlock(cosmeticCategory, cosmeticName);
        Log::Info("[CosmeticBag] Client unlocked {}/{}", cosmeticCategory.Get(), cosmeticName.Get());
    }
    CmdConsume();
}

void CosmeticBag::PickRandomLockedSkin() {
    auto* handler = GetWorld().Find<CopSkinHandler>();
    if (!handler || !SkinManager::Instance()) return Log::Warning("[CosmeticBag] Missing handler or SkinManager");
    const auto skin = SkinManager::Instance()->PickLocked(*handler);
    // The synced name and category keep their initial values on this path.
    if (!skin) return Log::Info("[CosmeticBag] No locked skins left");
    cosmeticCategory = skin->category;
    cosmeticName = skin->item;
    Log::Info("[CosmeticBag] Picked {}/{}", skin->category, skin->item);
}

void CosmeticBag::UpdateTexts() {
    if (!heldItem) return;
    heldItem->tutorialLeftClickText = "Equip " + LiteralText(cosmeticName.Get());
    heldItem->tutorialRightClickText = "Add To Wardrobe";
}

bool CosmeticBag::CanConsume(const Connection& sender) const {
    // The command is open to anyone, so holding the bag as the primary item is what entitles the
    // sender.
    return !wasConsumed && heldItem && heldItem->IsHeldBy(sender) && heldItem->IsPrimaryHeld();
}

void CosmeticBag::ServerConsume(Connection& sender) {
    if (!CanConsume(sender)) return;
    // Set before the release, so that a further command fails CanConsume.
    wasConsumed = true;
    heldItem->ServerRelease(Axis::Down);
    Network::Destroy(Object());
}

} // namespace Roviraz
