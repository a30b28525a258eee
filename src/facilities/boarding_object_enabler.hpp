#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

/// Swaps two sets of objects as the boarding window opens and closes.
class BoardingObjectEnabler final : public Component {
public:
    std::vector<Ref<SceneObject>> enabledWhenBoarding;
    std::vector<Ref<SceneObject>> disabledWhenBoarding;

private:
    void OnStart() override { Show(false); }
    void OnUpdate() override;
    void Show(bool boarding);

    bool isBoarding = false;
};

} // namespace Roviraz
