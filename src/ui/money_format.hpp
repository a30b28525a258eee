#pragma once

#include <string>

namespace Roviraz {

/// "$12,500", with the digits grouped as the selected language groups them.
std::string FormatMoney(int amount);

} // namespace Roviraz
