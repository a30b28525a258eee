#pragma once

#include "engine/core/math.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"

#include <vector>

namespace Roviraz {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

enum class ShadowMode : uint8_t { Off, On, ShadowsOnly };

/// Draws a mesh at its object's pose: `object.Add<MeshRenderer>(mesh)`.
class MeshRenderer : public Drawable {
public:
    static constexpr Kind ListKind = Kind::Mesh;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh) { SetMesh(std::move(mesh)); }

    /// This renderer's own materials, one for each slot of the mesh. Change them freely.
    std::vector<Material> materials;
    ShadowMode shadowMode = ShadowMode::On;
    /// Promises that neither the pose nor the materials change while enabled, so the mesh is merged into the level.
    bool isStatic = false;

    const MeshPtr& GetMesh() const { return mesh; }
    /// Also takes the mesh's materials.
    void SetMesh(MeshPtr newMesh);

    /// Each of these changes every slot.
    void SetTint(const Color& color);
    void SetTexture(const TexturePtr& texture);
    void SetEmission(const Color& color);

    /// The first slot with this name, or null.
    Material* FindMaterial(std::string_view name);
    Bounds WorldBounds() const;

    void OnEnable() override { Enlist(isStatic ? Kind::StaticMesh : Kind::Mesh); }
    void OnDisable() override { Delist(); }

private:
    MeshPtr mesh;
};

/// One of a renderer's materials; null when there is no renderer, or no such slot.
inline Material* MaterialSlot(MeshRenderer* renderer, size_t slot) {
    return renderer && slot < renderer->materials.size() ? &renderer->materials[slot] : nullptr;
}

} // namespace Roviraz
