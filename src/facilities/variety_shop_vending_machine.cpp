/*
 * Turns a vending machine into a shop that sells cosmetic bags at one price. At start it fills the
 * machine's table with the assigned bags; after that it works through the machine's three events,
 * charging the buyer on a vend, paying back one that is cut short, and labelling each bag made.
 * The affordability checks only read the buyer's money.
 */
#include "facilities/variety_shop_vending_machine.hpp"

#include "engine/widgets/text.hpp"
#include "facilities/player_name_of.hpp"
#include "match/outfits/cosmetic_bag.hpp"
#include "match/player_name.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {
void VarietyShopVendingMachine::OnCreate() {
    if (!vending) vending = Object().Get<VendingMachineInteractable>();
    if (!vending) return;
    vending->onPlayerInteractAndVend.Subscribe(this, &VarietyShopVendingMachine::OnPlayerInteractAndVend);
    vending->onServerVendCutShort.Subscribe(this, &VarietyShopVendingMachine::ServerRefund);
    vending->onServerItemCreated.Subscribe(this, &VarietyShopVendingMachine::ServerNameBag);
}

void VarietyShopVendingMachine::OnDestroy() {
    if (!vending) return;
    vending->onPlayerInteractAndVend.Unsubscribe(this);
    vending->onServerVendCutShort.Unsubscribe(this);
    vending->onServerItemCreated.Unsubscribe(this);
}

void VarietyShopVendingMachine::OnStart() {
    if (priceText) priceText->text = fmt::format("${}", price);
    if (nameText) nameText->text = varietyShopName;
    ConfigureVendingTable();
    // An empty name counts as blank too, since all_of is true for no characters, and the hover
    // text then stays as it was. The cast is needed because isspace is undefined for negative char
    // values.
    const bool blank = std::ranges::all_of(varietyShopName, [](char c) { return std::isspace((unsigned char)c); });
    if (vending && !blank) vending->tutorialHoveredInteractText = "Buy " + varietyShopName;
}

// Null entries are skipped. With no usable bag it returns before touching the machine, whose table
// then keeps its entries; otherwise they are replaced, each bag with the same figure.
void VarietyShopVendingMachine::ConfigureVendingTable() {
    if (cosmeticBags.empty())
        return Log::Error("[VarietyShopVendingMachine] Assign at least one cosmetic bag template for the shop vending "
                          "machine to work.");
    std::vector<const Template*> valid;
    for (const Template* bag : cosmeticBags)
        if (bag) valid.push_back(bag);
    if (valid.empty())
        return Log::Error("[VarietyShopVendingMachine] Assign at least one valid cosmetic bag template for the shop "
                          "vending machine to work.");
    validCosmeticBags = std::move(valid);
    if (!vending) return;
    vending->generalTable.clear();
    for (const Template* bag : validCosmeticBags) vending->generalTable.push_back({bag, 50});
}

// The bag templates are shared by every world, so each bag learns the shop's name and price as it is made.
void VarietyShopVendingMachine::ServerNameBag(SceneObject& item) {
    auto* bag = item.Get<CosmeticBag>();
    if (!bag) return;
    bag->cosmeticName = varietyShopName;
    bag->price = price;
}

// Having exactly the price is enough: 50 buys at 50, 49 does not. An interactor without a
// PlayerName is let through, and SayCantAfford is false for it as well.
bool VarietyShopVendingMachine::CanInteract(Interactor& interactor) {
    const PlayerName* name = PlayerNameOf(interactor);
    return !name || name->Money() >= price;
}

bool VarietyShopVendingMachine::SayCantAfford(Interactor& interactor) {
    const PlayerName* name = PlayerNameOf(interactor);
    return name && name->Money() < price;
}

void VarietyShopVendingMachine::OnPlayerInteractAndVend(PlayerInteractor& buyer) {
    if (PlayerName* name = PlayerNameOf(buyer); name && price > 0) name->ServerCreditWithMoney(-price);
}

// Mirrors the charge, including its skip for a price of zero or less. It pays back the current
// price, so a price changed between vend and refund would return a different sum.
void VarietyShopVendingMachine::ServerRefund(PlayerInteractor& buyer) {
    if (PlayerName* name = PlayerNameOf(buyer); name && price > 0) name->ServerCreditWithMoney(price);
}

} // namespace Roviraz
