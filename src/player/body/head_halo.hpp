#pragma once

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"

namespace Roviraz {

/// Keeps its object spinning, level, over whichever of some heads is in use, however that head lies.
class HeadHalo final : public Component {
public:
    static constexpr int ExecutionOrder = 400;

    std::vector<Ref<SceneObject>> heads;
    /// From the head bone to the middle of the skull, and from there straight up.
    Vec3 skullOffset;
    float height = 0.5f;
    float degreesPerSecond = 260;

private:
    void OnLateUpdate() override {
        yaw = Repeat(yaw + degreesPerSecond * Time::Delta(), 360);
        for (const SceneObject* head : heads)
            if (head && head->IsActiveInHierarchy())
                Object().SetPose({head->TransformPoint(skullOffset) + Axis::Up * height, Euler(0, yaw, 0)});
    }

    float yaw = 0;
};

} // namespace Roviraz
