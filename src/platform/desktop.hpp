#pragma once

#include <string>

/// What the game asks of the system round it.
namespace Roviraz::Desktop {

/// The English name of the region that the user's locale is for, or "Unknown".
std::string RegionName();
/// An empty address opens nothing.
void OpenInBrowser(const std::string& url);

} // namespace Roviraz::Desktop
