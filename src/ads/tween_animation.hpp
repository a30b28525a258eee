#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace Roviraz {

/// A promotion icon's animation, addressed by its id: the icon pops up to its size and then breathes gently. It runs on
/// real time, since most promotions come up while an ad holds the game.
class TweenAnimation final : public Component {
public:
    std::string id;
    /// Seconds from nothing to full size.
    float popSeconds = 0.45f;
    /// How far it swells and shrinks about its size once it is up, as a fraction of it.
    float breathAmount = 0.05f;
    /// Seconds of one breath.
    float breathSeconds = 1.6f;

    /// Starts over from nothing, or as soon as the icon comes on screen.
    void Restart();
    /// Restarts every animation of `object` that has this id.
    static void RestartById(SceneObject& object, std::string_view id);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CoPlay();

    Task playing;
    bool restartWhenShown = false;
};

} // namespace Roviraz
