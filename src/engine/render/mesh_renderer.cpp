/*
 * Keeps a renderer's own copy of its mesh's materials, which the setters change without touching
 * the shared mesh.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/render/mesh.hpp"

namespace Roviraz {

void MeshRenderer::SetMesh(MeshPtr newMesh) {
    mesh = std::move(newMesh);
    // Earlier tints and textures are lost here; without a mesh there are no slots.
    materials = mesh ? mesh->Materials() : std::vector<Material>();
}

void MeshRenderer::SetTint(const Color& color) {
    for (Material& material : materials) material.color = color;
}

void MeshRenderer::SetTexture(const TexturePtr& texture) {
    for (Material& material : materials) material.texture = texture;
}

void MeshRenderer::SetEmission(const Color& color) {
    for (Material& material : materials) material.emission = color;
}

Material* MeshRenderer::FindMaterial(std::string_view name) {
    const auto found = std::ranges::find(materials, name, &Material::name);
    // Points into `materials`, so SetMesh or resizing the list leaves it dangling.
    return found == materials.end() ? nullptr : &*found;
}

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(mesh ? mesh->LocalBounds() : Bounds{}, Object().Matrix());
}

} // namespace Roviraz
