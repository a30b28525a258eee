/*
 * Passes a click on to the local player's CopSkinHandler, which looks the piece up by skinName;
 * the label set through SetUiName plays no part in that.
 */
#include "match/outfits/skin_button.hpp"

#include "engine/widgets/text.hpp"
#include "match/outfits/cop_skin_handler.hpp"

namespace Roviraz {

void SkinButton::OnClick() {
    CopSkinHandler* outfit = CopSkinHandler::LocalInstance();
    if (!outfit) return Log::Warning("[SkinButton] No LocalInstance found");
    DebugLog("Clicked -> {}", skinName);
    outfit->EquipByName(skinName);
}

void SkinButton::SetUiName(std::string name) {
    itemName->text = std::move(name);
}

} // namespace Roviraz
