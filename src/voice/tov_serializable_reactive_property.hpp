#pragma once

#include "engine/core/event.hpp"

namespace Roviraz {

/// A value that tells its observers when it changes.
template <class T>
class TovSerializableReactiveProperty {
public:
    /// Raised with the new value before it is stored, so a listener that reads `Value()` still sees the old one.
    Event<T> OnValueChanged;

    TovSerializableReactiveProperty() = default;
    explicit TovSerializableReactiveProperty(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        if (newValue == value) return;
        OnValueChanged(newValue);
        value = std::move(newValue);
    }
    operator const T&() const { return value; }

private:
    T value{};
};

} // namespace Roviraz
