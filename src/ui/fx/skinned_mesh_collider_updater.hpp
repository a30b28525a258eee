#pragma once

#include "engine/core/component.hpp"

#include <vector>

namespace Roviraz {

class MeshCollider;
class MeshRenderer;

/// Keeps the `MeshCollider` beside it in the present pose of the meshes under it, at their coarsest.
class SkinnedMeshColliderUpdater final : public Component {
private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<MeshCollider> meshCollider;
    std::vector<Ref<MeshRenderer>> parts;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
};

} // namespace Roviraz
