/*
 * Shows an amount and hides it again through its alpha, after a delay that each call restarts.
 */
#include "ui/set_amount.hpp"

#include "engine/widgets/text.hpp"

namespace Roviraz {

void SetAmount::OnCreate() {
    if (ClaimInstanceOrDestroy() && moneyText) moneyText->color.a = 0;
}

void SetAmount::Show(int amount) {
    if (!moneyText) return;
    moneyText->text = fmt::format("${}", amount);
    moneyText->color.a = 1;
    // The earlier hide would otherwise cut the new amount short.
    hideCall.Stop();
    hideCall = After(visibleDuration, [this] { moneyText->color.a = 0; });
}

} // namespace Roviraz
