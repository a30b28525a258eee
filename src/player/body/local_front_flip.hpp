#pragma once

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"

namespace Roviraz {

/// Turns its object head over heels once, on this peer only.
class LocalFrontFlip final : public Component {
public:
    /// Seconds for the turn, and then for settling upright.
    static constexpr float duration = 1;
    static constexpr float correctionDuration = 0.2f;

    /// Does nothing during a flip.
    void DoFrontFlip() {
        if (!flip.IsRunning()) flip = Start(CoFlip());
    }

private:
    Routine CoFlip() {
        const float yaw = EulerAngles(Object().LocalRotation()).y;
        for (float t = 0; t < duration; t += Time::Delta()) {
            Object().SetLocalRotation(Euler(360 * SmoothStep(t / duration), yaw, 0));
            co_await NextFrame();
        }
        const Quat reached = Object().LocalRotation();
        for (float t = 0; t < correctionDuration; t += Time::Delta()) {
            Object().SetLocalRotation(Slerp(reached, Euler(0, yaw, 0), t / correctionDuration));
            co_await NextFrame();
        }
        Object().SetLocalRotation(Euler(0, yaw, 0));
    }

    Task flip;
};

} // namespace Roviraz
