#pragma once

#include <vector>

namespace Roviraz {

class Template;

const Template& SuitcaseTemplate();
const Template& BackpackTemplate();
const Template& HandbagTemplate();
/// Big enough to climb into.
const Template& DuffleTemplate();

/// What travellers carry: the very bags that smugglers do, the usual ones more than once.
std::vector<const Template*> TravellerBagTemplates();

} // namespace Roviraz
