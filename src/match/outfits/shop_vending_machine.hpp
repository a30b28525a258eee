#pragma once

#include "facilities/vending_machine_interactable.hpp"

namespace Roviraz {

class Outline;
class Text;

/// The outfit shop's price gate: the machine sells the gift bag, and a buyer who cannot pay is told so. Its outline
/// turns red for a local player who is short of money.
class ShopVendingMachine final : public NetComponent, public IInteractBlocker {
public:
    static constexpr Color AffordableTint{1, 1, 1, 1};
    static constexpr Color UnaffordableTint{1, 0, 0, 1};

    /// A `CosmeticBag` template, whose price is the price.
    const Template* cosmeticBag = nullptr;
    Ref<Text> priceText, nameText;
    /// On the same object.
    Ref<VendingMachineInteractable> vending;

    /// Always true: the shop never hides the machine.
    bool CanInteract(Interactor& interactor) override;
    bool SayCantAfford(Interactor& interactor) override;
    int Price() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnPlayerInteractAndVend(PlayerInteractor& buyer);
    void ServerRefund(PlayerInteractor& buyer);

    Ref<Outline> localOutline;
};

} // namespace Roviraz
