#pragma once

#include <cstdint>
#include <span>

namespace Roviraz {

/// One frame of voice: `VcConfig::samplesPerFrame` samples, or none at all for silence. Whoever receives one must
/// copy what it keeps, since the array is lent only for the call.
using VcFrame = std::span<float>;

} // namespace Roviraz
