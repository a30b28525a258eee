/*
 * Reads the clock that the type names and stamps the reading with that type, so that elapsed time
 * is later measured on the same clock.
 */
#include "helpers/tov_instant.hpp"

#include <stdexcept>

#include "helpers/tov.hpp"

namespace Roviraz::Tovrin {

TovInstant TovInstant::Now(InstantType type) {
    switch (type) {
    case InstantType::Time: return {type, Tov::Time()};
    case InstantType::Realtime: return {type, Tov::Realtime()};
    case InstantType::FixedTime: return {type, Tov::FixedTime()};
    case InstantType::FixedRealtime: return {type, Tov::FixedRealtime()};
    default: throw std::logic_error("TovInstant is not initialized!");
    }
}

} // namespace Roviraz::Tovrin
