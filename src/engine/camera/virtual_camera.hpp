#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

/// Shakes the picture of the virtual camera on its object without moving that object.
class CameraNoise final : public Component {
public:
    /// About the degrees by which the picture swings; 0 is still.
    float amplitudeGain = 0;
    /// Swings a second.
    float frequency = 9;

    Quat Shake() const;
};

/// A point of view that competes for the screen: the `CameraBrain` shows the enabled one of the highest priority, and
/// of equals the one enabled last.
class VirtualCamera final : public Component, public Registry<VirtualCamera> {
public:
    int priority = 0;
    /// In degrees: from the top of the picture to its bottom, and the roll.
    float fieldOfView = 70;
    float dutch = 0;

    /// Its object's pose, rolled and shaken.
    Pose View() const;

    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
};

/// Keeps the `Camera` of its object on the leading virtual camera, and glides over when another takes the lead.
class CameraBrain final : public Component {
public:
    /// After everything that places a virtual camera.
    static constexpr int ExecutionOrder = 5000;

    float blendSeconds = 0.3f;
    /// A camera more metres away than this is cut to.
    float longestBlend = 12;

    VirtualCamera* Live() const { return live; }

    void OnLateUpdate() override;

private:
    Ref<VirtualCamera> live;
    /// Where the picture was at the last change, relative to the new leader, so that the glide travels along with it.
    Pose blendFrom;
    float fieldOfViewFrom = 0;
    float blend = 1;
};

} // namespace Roviraz
