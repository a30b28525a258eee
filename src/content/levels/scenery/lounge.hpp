#pragma once

#include "content/levels/scenery/walls.hpp"

namespace Roviraz {

/// The lobby: a lounge over the apron where players pick their sides.
void PutLounge(Site& site, const TerminalPlan::Lobby& lobby, const Theme& theme);

} // namespace Roviraz
