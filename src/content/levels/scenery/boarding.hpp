#pragma once

#include "content/levels/scenery/walls.hpp"

namespace Roviraz {

/// The gate's portal and desk, the jet bridge, and the aircraft with its cabin.
void PutBoarding(Site& site, const TerminalPlan& plan, const Theme& theme);

} // namespace Roviraz
