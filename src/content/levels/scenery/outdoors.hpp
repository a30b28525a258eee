#pragma once

#include "content/levels/scenery/walls.hpp"

namespace Roviraz {

/// The halls are upstairs; the aircraft stand this far below their floors.
inline constexpr float ApronLevel = -5;

/// The apron and runway, the kerb outside the entrances, the control tower and the clouds.
void PutAirfield(Site& site, const TerminalPlan& plan, const Theme& theme);
/// What lies beyond the airfield.
void PutCountryside(Site& site);
void PutOcean(Site& site, const TerminalPlan& plan);

} // namespace Roviraz
