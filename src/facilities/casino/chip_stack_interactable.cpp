/*
 * Turns a table's total into a stack of chips of one value. The server works out a count at start
 * and on each change of the total, the synced count reaches the peers, and each peer adds or
 * destroys its own chips until the stack matches. Interacting takes money back out through the
 * same counter.
 */
#include "facilities/casino/chip_stack_interactable.hpp"

#include "engine/core/random.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "facilities/casino/table_money_counter.hpp"
#include "facilities/player_name_of.hpp"
#include "match/player_name.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {

bool ChipStackInteractable::CanInteract(Interactor& interactor) {
    const PlayerName* name = PlayerNameOf(interactor);
    if (!name) return false;
    const int stake = tableMoneyCounter ? tableMoneyCounter->GetPlayerMoney(name) : 0;
    // The text is refreshed even when the stake is 0 and the answer is no.
    tutorialHoveredInteractText = ItemName = "Withdraw " + TableMoneyCounter::FormatMoney(stake);
    return stake > 0;
}

void ChipStackInteractable::ServerInteract(Interactor& interactor) {
    if (!tableMoneyCounter) return;
    auto* name = interactor.Object().Get<PlayerName>();
    if (cashOutSinglePlayer && name)
        tableMoneyCounter->ServerCashOutPlayer(name);
    else
        tableMoneyCounter->ServerCashOut();
}

int ChipStackInteractable::CalculateChipCount(int total) const {
    if (total <= 0 || value <= 0) return 0;
    // A pot of 140 shows one 100, and the rest of 40 gives one 25, one 10 and one 5.
    const int rest = total % 100;
    switch (value) {
    case 5: return (rest % 25) % 10 != 0 ? 1 : 0;
    case 10: return (rest % 25) / 10;
    case 25: return rest / 25;
    case 100: return total / 100;
    default: return total / value;
    }
}

void ChipStackInteractable::ServerSetChipCount(int total) {
    chipCount = CalculateChipCount(total);
}

void ChipStackInteractable::OnStartServer() {
    if (!tableMoneyCounter) tableMoneyCounter = Object().GetInParent<TableMoneyCounter>();
    if (!tableMoneyCounter) return;
    tableMoneyCounter->OnTotalMoneyChangedEvent.Subscribe(this, [this](int, int now) { ServerSetChipCount(now); });
    ServerSetChipCount(tableMoneyCounter->TotalMoney());
}

void ChipStackInteractable::OnStopServer() {
    if (tableMoneyCounter) tableMoneyCounter->OnTotalMoneyChangedEvent.Unsubscribe(this);
}

void ChipStackInteractable::DeltaChipCount(int, int now) {
    SceneObject& parent = stackTransform ? *stackTransform : Object();
    // The lower bound keeps a negative count from wrapping to a huge size.
    const auto shown = size_t(std::clamp(now, 0, MostChipsShown));
    // Chips destroyed elsewhere must not count towards the size that the loops below compare.
    std::erase_if(chips, [](const Ref<SceneObject>& chip) { return !chip; });
    while (chips.size() > shown) {
        chips.back()->Destroy();
        chips.pop_back();
    }
    while (chipTemplate && chips.size() < shown) {
        const float angle = Random::Range(0, 2 * Pi);
        // The height follows from the chips already there: with the default spacing the third sits
        // at 0.2 metres.
        const Vec3 at{std::cos(angle) * askewRadius, float(chips.size()) * ySeperation, std::sin(angle) * askewRadius};
        SceneObject& chip = GetWorld().Instantiate(*chipTemplate, {}, &parent);
        chip.SetLocalPose({at, Quat(1, 0, 0, 0)});
        chips.emplace_back(&chip);
    }
}

} // namespace Roviraz
