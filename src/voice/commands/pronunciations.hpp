#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace Roviraz {

/// Words of the command tables that the English dictionary lacks or says otherwise, in its phones, as a speaker of
/// the language says them. A word may have several lines.
std::span<const std::pair<std::string_view, std::string_view>> OwnPronunciations();

} // namespace Roviraz
