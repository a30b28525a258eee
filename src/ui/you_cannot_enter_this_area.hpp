#pragma once

#include "engine/widgets/text.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// The warning that an officer gets for walking into the smugglers' side. It sits beside its `Text`.
class YouCannotEnterThisArea final : public SceneSingleton<YouCannotEnterThisArea> {
public:
    void DisplayForSeconds(float seconds) {
        CancelDelayedCalls();
        text->SetEnabled(true);
        After(seconds, [this] { text->SetEnabled(false); });
    }

private:
    void OnCreate() override {
        text = Object().Get<Text>();
        text->SetEnabled(false);
    }

    Ref<Text> text;
};

} // namespace Roviraz
