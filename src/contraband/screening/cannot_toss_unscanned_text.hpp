#pragma once

#include "engine/core/color.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

class Text;

/// A warning on the HUD that shows for a moment and fades. It sits beside its `Text`.
class CannotTossUnscannedText final : public SceneSingleton<CannotTossUnscannedText> {
public:
    void ShowMessage();

private:
    void OnCreate() override;
    Routine CoShow();

    Ref<Text> text;
    Color originalColor;
};

} // namespace Roviraz
