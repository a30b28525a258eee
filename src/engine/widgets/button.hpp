/*
 * Raises `onClick` for a pointer click or a submitting key, both through `OnPointerClick`, which
 * does nothing unless `interactable` holds.
 */
#pragma once

#include "engine/core/event.hpp"
#include "engine/widgets/selectable.hpp"

namespace Roviraz {

/// A control that is pressed.
class Button final : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick() override {
        if (interactable) onClick();
    }

private:
    bool OnKeys(Input& input) override {
        if (WasSubmitted(input)) OnPointerClick();
        return false;
    }
};

} // namespace Roviraz
