#pragma once

#include "content/meshes/model.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {

/// A child that shows what `describe` sculpts. The mesh is made once for each lambda, which must capture nothing.
template <class Describe>
SceneObject& AddSculpted(SceneObject& parent, std::string name, Vec3 position, Describe describe) {
    static_assert(std::is_empty_v<Describe>);
    static const MeshPtr mesh = Sculpt(describe);
    SceneObject& part = parent.AddChild(std::move(name), position);
    part.Add<MeshRenderer>(mesh);
    return part;
}

/// A lamp's glass, lit or dark.
inline Material LampGlass(Color color, bool isLit) {
    return {.name = "Lamp", .color = color.Scaled(isLit ? 1 : 0.35f), .unlit = isLit};
}

} // namespace Roviraz
