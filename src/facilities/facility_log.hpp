#pragma once

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"

namespace Roviraz {

/// Logs the line as it stands when the component's `debugLogs` is on: these fixtures name themselves in their lines,
/// by what they are or by their object's name.
template <class... Args>
void FacilityLog(const Component& component, fmt::format_string<Args...> format, Args&&... args) {
    if (component.debugLogs) Log::Info(format, std::forward<Args>(args)...);
}

} // namespace Roviraz
