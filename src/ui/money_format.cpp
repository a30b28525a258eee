/*
 * Builds a signed dollar amount with grouped digits, using a comma when no language table is
 * selected.
 */
#include "ui/money_format.hpp"

#include "engine/core/world.hpp"
#include "engine/widgets/localisation.hpp"

namespace Roviraz {

std::string FormatMoney(int amount) {
    const StringTable* table = PerWorld<Localisation>().Selected();
    // Widened first, because the absolute value of the lowest int does not fit in an int.
    std::string digits = std::to_string(std::abs(int64_t{amount}));
    // Goes from right to left so that an insertion does not shift the places still to come:
    // 1234567 is split at 4, then at 1.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, table ? table->digitSeparator : ",");
    return (amount < 0 ? "-$" : "$") + digits;
}

} // namespace Roviraz
