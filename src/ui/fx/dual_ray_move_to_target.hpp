#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/layer_mask.hpp"

namespace Roviraz {

/// Pulls its object in to another place while something stands close in front of it or behind it.
class DualRayMoveToTarget final : public Component {
public:
    float rayDistance = 2;
    LayerMask hitLayers = LayerMask::All();
    /// In metres a second.
    float moveSpeed = 3;
    /// A sibling of its object.
    Ref<SceneObject> closeCamPos;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 startLocalPosition;
    Vec3 closeLocalPosition;
};

} // namespace Roviraz
