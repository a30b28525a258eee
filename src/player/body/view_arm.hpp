#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

class AnimationRig;
class MeshRenderer;
class ViewGrip;

/// The arm that a player sees holding its own item in first person, when the real one is hidden with the body. It wears
/// whatever that one wears. Its object is a child of the grip, and stands for the elbow.
class ViewArm final : public Component {
public:
    Ref<ViewGrip> grip;
    /// The arm shows while this has the real one reaching out.
    Ref<AnimationRig> rig;
    Ref<SceneObject> upperArm;
    Ref<SceneObject> forearm;

private:
    void OnLateUpdate() override;
    void Show(const MeshRenderer& original, size_t index);

    std::vector<Ref<MeshRenderer>> copies;
};

} // namespace Roviraz
