#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class TableMoneyCounter;
class Template;

/// A stack of chips of one value that shows a table's pot, and gives a player back their stake when clicked.
class ChipStackInteractable final : public Interactable {
public:
    /// Chips drawn on one stack at most; the count itself is not cut.
    static constexpr int MostChipsShown = 40;

    int value = 5;
    /// The chips' parent; this object when unset.
    Ref<SceneObject> stackTransform;
    /// One chip, made on each peer alone.
    const Template* chipTemplate = nullptr;
    /// Metres.
    float ySeperation = 0.1f;
    float askewRadius = 0.001f;
    /// Withdrawing pays back only the clicking player's stake.
    bool cashOutSinglePlayer = true;
    /// The first among the parents when unset.
    Ref<TableMoneyCounter> tableMoneyCounter;

    Synced<int> chipCount{this, 0, &ChipStackInteractable::DeltaChipCount};

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    /// Hundreds, quarters, tens and at most one five of the pot, for stacks of 100, 25, 10 and 5.
    int CalculateChipCount(int total) const;
    void ServerSetChipCount(int total);

private:
    void OnStartServer() override;
    void OnStopServer() override;
    void DeltaChipCount(int before, int now);

    std::vector<Ref<SceneObject>> chips;
};

} // namespace Roviraz
