#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// Three hints of the HUD that belong to one situation each.
class UiTextManager final : public SceneSingleton<UiTextManager> {
public:
    /// The local player holds an armed vest.
    Ref<SceneObject> yellToBoom;
    /// The local smuggler has been found out.
    Ref<SceneObject> interragatorRevealed;
    /// The local player flies the drone.
    Ref<SceneObject> jumpOrCrashToGoBoom;

    bool IsShowingYellToBoom() const { return IsShown(yellToBoom); }
    void SetIsShowingYellToBoom(bool shown) { SetShown(yellToBoom, shown); }
    bool IsShowingInterrogatorRevealed() const { return IsShown(interragatorRevealed); }
    void SetIsShowingInterrogatorRevealed(bool shown) { SetShown(interragatorRevealed, shown); }
    bool IsShowingJumpOrCrashToGoBoom() const { return IsShown(jumpOrCrashToGoBoom); }
    void SetIsShowingJumpOrCrashToGoBoom(bool shown) { SetShown(jumpOrCrashToGoBoom, shown); }
};

} // namespace Roviraz
