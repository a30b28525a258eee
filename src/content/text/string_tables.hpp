#pragma once

#include "engine/widgets/localisation.hpp"

namespace Roviraz {

/// The interface's wording in each of its languages, English first.
std::span<const StringTable> StringTables();

} // namespace Roviraz
