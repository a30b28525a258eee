#pragma once

#include "engine/widgets/figure.hpp"

namespace Roviraz {

/// A drawn icon by the name that it has in icons.cpp and in `<sprite name=...>`, or null. Most are white, to be tinted.
SpritePtr Icon(std::string_view name);

} // namespace Roviraz
