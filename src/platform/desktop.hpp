#pragma once

#include <string>

/// What the game asks of the system round it.
namespace Roviraz::Desktop {

/// The English name of the region that the user's locale is for, or "Unknown".
std::string RegionName();
bool IsWebAddress(std::string_view url);
/// Anything but an http or https address opens nothing. No shell ever sees it.
void OpenInBrowser(const std::string& url);

} // namespace Roviraz::Desktop
