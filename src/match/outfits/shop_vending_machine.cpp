/*
 * Sells a cosmetic bag through a vending machine. The price comes from the bag template's
 * prototype and feeds the label, the outline tint, the affordability answer, the charge and the
 * refund, so that they agree. OnCreate hooks the machine's vend and cut-short events, and OnStart
 * puts the bag in the machine's first slot.
 */
#include "match/outfits/shop_vending_machine.hpp"

#include "engine/core/world.hpp"
#include "engine/render/outline.hpp"
#include "engine/widgets/text.hpp"
#include "facilities/player_name_of.hpp"
#include "match/outfits/cosmetic_bag.hpp"
#include "match/player_name.hpp"
#include "player/interaction/player_interactor.hpp"
#include "ui/set_amount.hpp"

namespace Roviraz {
int ShopVendingMachine::Price() const {
    if (!cosmeticBag) return 0;
    const auto* bag = GetWorld().Prototype(*cosmeticBag).Get<CosmeticBag>();
    // Without a bag component the price is 0, and then the charge and the refund below both do
    // nothing.
    return bag ? bag->price : 0;
}

void ShopVendingMachine::OnCreate() {
    if (!vending) vending = Object().Get<VendingMachineInteractable>();
    if (!vending) return;
    vending->onPlayerInteractAndVend.Subscribe(this, &ShopVendingMachine::OnPlayerInteractAndVend);
    vending->onServerVendCutShort.Subscribe(this, &ShopVendingMachine::ServerRefund);
}

void ShopVendingMachine::OnDestroy() {
    if (!vending) return;
    vending->onPlayerInteractAndVend.Unsubscribe(this);
    vending->onServerVendCutShort.Unsubscribe(this);
}

void ShopVendingMachine::OnStart() {
    localOutline = vending ? vending->HoverOutline() : Object().Get<Outline>();
    if (priceText) priceText->text = fmt::format("${}", Price());
    if (nameText) nameText->text = "Cop Skins";
    if (!vending) return;
    // The bag replaces an existing first slot, so the table needs at least one entry.
    if (vending->generalTable.empty())
        return Log::Error("You must have a null slot in the general table for the shop vending machine to work!");
    vending->generalTable.front().itemTemplate = cosmeticBag;
    if (cosmeticBag) vending->tutorialHoveredInteractText = "Buy Cop Skin";
}

bool ShopVendingMachine::CanInteract(Interactor& interactor) {
    const PlayerName* name = PlayerNameOf(interactor);
    // Only the local player's own hover shows money and tints: the host asks this for everybody's commands too.
    if (!name || !name->IsLocalPlayer()) return true;
    if (SetAmount* popUp = SetAmount::Instance()) popUp->Show(name->Money());
    // Money equal to the price counts as enough, as in SayCantAfford: 100 against 100 is
    // affordable, 99 is not.
    if (localOutline) localOutline->color = name->Money() >= Price() ? AffordableTint : UnaffordableTint;
    return true;
}

bool ShopVendingMachine::SayCantAfford(Interactor& interactor) {
    const PlayerName* name = PlayerNameOf(interactor);
    // An interactor without a PlayerName is never told that it is short.
    return name && name->Money() < Price();
}

void ShopVendingMachine::OnPlayerInteractAndVend(PlayerInteractor& buyer) {
    if (PlayerName* name = PlayerNameOf(buyer); cosmeticBag && name && Price() > 0)
        name->ServerCreditWithMoney(-Price());
}

// Gives back what OnPlayerInteractAndVend took, under the same conditions: a price of 100 is
// credited as -100 there and as +100 here.
void ShopVendingMachine::ServerRefund(PlayerInteractor& buyer) {
    if (PlayerName* name = PlayerNameOf(buyer); cosmeticBag && name && Price() > 0)
        name->ServerCreditWithMoney(Price());
}

} // namespace Roviraz
