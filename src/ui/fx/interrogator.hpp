#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Marks the place where suspects are questioned.
class Interrogator final : public Component {};

} // namespace Roviraz
