/*
 * Passes what a component asks for on to the scene of its world. Enabling and resting may be set
 * before the world is known and then only change the field; starting, delaying and removal need
 * the world to be set.
 */
#include "engine/core/component.hpp"

#include <cxxabi.h>

#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

Component::Component() = default;
Component::~Component() = default;

std::string Component::ClassName() const {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : typeid(*this).name();
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void Component::SetEnabled(bool value) {
    // The field changes before the scene is told, and setting the same value again costs no
    // refresh.
    if (std::exchange(enabled, value) != value && world) world->GetScene().Refresh(*this);
}

void Component::SetResting(bool value) {
    if (std::exchange(resting, value) != value && world) world->GetScene().RefreshTicks(*this);
}

void Component::DestroyComponent() {
    world->GetScene().Doom(*this);
}

Task Component::Start(Routine routine) {
    if (!object->IsActiveInHierarchy() || isDying) {
        DebugLog("No routine starts on the inactive object '{}'.", object->name);
        return {};
    }
    // Set before the routine runs, since its first stretch may already call StopAllRoutines, which
    // does nothing without this flag.
    mayHaveRoutines = true;
    return world->GetScene().scheduler.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(mayHaveRoutines, false)) world->GetScene().scheduler.StopRoutines(*this);
}

Task Component::After(double seconds, std::function<void()> call) {
    return Every(seconds, 0, std::move(call));
}

Task Component::Every(double firstAfter, double period, std::function<void()> call) {
    return world->GetScene().scheduler.Call(*this, firstAfter, period, std::move(call));
}

void Component::CancelDelayedCalls() {
    world->GetScene().scheduler.CancelCalls(*this);
}

void Component::WriteDebugLine(fmt::string_view format, fmt::format_args args) const {
    Log::Info("[{}] {}", ClassName(), fmt::vformat(format, args));
}

} // namespace Roviraz
