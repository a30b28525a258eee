#pragma once

#include "engine/core/template.hpp"

namespace Roviraz {

/// The name of the queue at the gate. The screening lanes' queues have their lanes' names.
inline constexpr const char* GateLineName = "Terminal";

const Template& TravellerTemplate();

} // namespace Roviraz
