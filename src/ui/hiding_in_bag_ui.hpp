#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// The overlay that the local player sees from inside a bag.
class HidingInBagUi final : public SceneSingleton<HidingInBagUi> {
public:
    Ref<SceneObject> uiObject;

    bool IsOverlayShown() const { return IsShown(uiObject); }
    void SetOverlayShown(bool shown) { SetShown(uiObject, shown); }
};

} // namespace Roviraz
