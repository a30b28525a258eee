#pragma once

#include "facilities/vending_machine_interactable.hpp"

namespace Roviraz {

class Text;

/// The price gate of a shop's machine: it sells the shop's gift bags, all at one price, under the shop's name, and
/// turns away whoever cannot pay.
class VarietyShopVendingMachine final : public NetComponent, public IInteractBlocker {
public:
    /// Bag templates; empty slots are skipped.
    std::vector<const Template*> cosmeticBags;
    std::string varietyShopName;
    int price = 0;
    Ref<Text> priceText, nameText;
    /// On the same object.
    Ref<VendingMachineInteractable> vending;

    bool CanInteract(Interactor& interactor) override;
    bool SayCantAfford(Interactor& interactor) override;
    /// Fills the machine's general table with the bags, 50 each.
    void ConfigureVendingTable();
    const std::vector<const Template*>& ValidCosmeticBags() const { return validCosmeticBags; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnPlayerInteractAndVend(PlayerInteractor& buyer);
    void ServerRefund(PlayerInteractor& buyer);
    void ServerNameBag(SceneObject& item);

    std::vector<const Template*> validCosmeticBags;
};

} // namespace Roviraz
