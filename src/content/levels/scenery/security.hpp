#pragma once

#include "content/levels/scenery/walls.hpp"

namespace Roviraz {

/// The wall across the hall, the markings of its lanes, and the officers' post behind it.
void PutCheckpoint(Site& site, const TerminalPlan& plan, const Theme& theme);

} // namespace Roviraz
