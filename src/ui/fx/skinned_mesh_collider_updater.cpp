/*
 * Merges the meshes of the parts found at the start into one collision mesh on each late update.
 * Parts added afterwards are not picked up, and lost ones are skipped.
 */
#include "ui/fx/skinned_mesh_collider_updater.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {

void SkinnedMeshColliderUpdater::OnStart() {
    meshCollider = Object().Get<MeshCollider>();
    for (MeshRenderer* part : Object().GetAllInChildren<MeshRenderer>()) parts.emplace_back(part);
}

void SkinnedMeshColliderUpdater::OnLateUpdate() {
    if (!meshCollider) return;
    vertices.clear();
    indices.clear();
    // Leads from world space to this object's space, so that toLocal times a part's matrix carries
    // the part's vertices straight into it.
    const Mat4 toLocal = glm::inverse(Object().Matrix());
    for (const MeshRenderer* part : parts) {
        if (!part || !part->GetMesh()) continue;
        const Mat4 matrix = toLocal * part->Object().Matrix();
        for (const auto& slot : part->GetMesh()->Level(Mesh::LevelCount - 1)) {
            // Indices go in before their vertices, while vertices.size() still counts only the
            // earlier slots: after 100 vertices, index 3 becomes 103.
            for (const uint32_t index : slot.indices) indices.push_back(uint32_t(vertices.size()) + index);
            for (const Vertex& vertex : slot.vertices) vertices.emplace_back(matrix * Vec4(vertex.position, 1));
        }
    }
    meshCollider->SetMesh(vertices, indices);
}

} // namespace Roviraz
