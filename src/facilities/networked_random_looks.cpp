/*
 * Puts one of several materials or textures on a renderer. The host draws an index in
 * OnStartServer, and the hook of the synced index then applies that option to the renderer that
 * OnCreate found.
 */
#include "facilities/networked_random_looks.hpp"

#include "engine/core/random.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {
namespace {

MeshRenderer* RendererOf(const SceneObject& object) {
    auto* renderer = object.Get<MeshRenderer>();
    if (renderer && !renderer->materials.empty()) return renderer;
    Log::Warning("Renderer or material not found.");
    return nullptr;
}

// The initial -1 stands for not drawn yet, so an index assigned before the server starts is kept.
void ChooseUnlessSet(Synced<int>& index, size_t count) {
    if (index == -1) index = Random::RangeInt(0, static_cast<int>(count));
}

// Null for an index outside the list, such as the initial -1; the hooks then leave the renderer as
// it is.
template <class T>
const T* Chosen(const std::vector<T>& options, int index) {
    return index >= 0 && index < std::ssize(options) ? &options[static_cast<size_t>(index)] : nullptr;
}

} // namespace

void NetworkedRandomMaterialApplier::OnCreate() {
    rend = RendererOf(Object());
}

void NetworkedRandomMaterialApplier::OnStartServer() {
    ChooseUnlessSet(materialIndex, materialOptions.size());
}

void NetworkedRandomMaterialApplier::DeltaMaterialIndex() {
    if (const Material* material = Chosen(materialOptions, materialIndex); material && rend)
        rend->materials.front() = *material;
}

void NetworkedRandomTextureApplier::OnCreate() {
    rend = RendererOf(Object());
}

void NetworkedRandomTextureApplier::OnStartServer() {
    ChooseUnlessSet(textureIndex, textures.size());
}

void NetworkedRandomTextureApplier::DeltaTextureIndex() {
    const TexturePtr* texture = Chosen(textures, textureIndex);
    if (!texture || !rend) return;
    // Reached only when this object has a usable renderer of its own, so without one the others
    // keep their texture too.
    for (MeshRenderer* other : otherRenderers)
        if (other) other->SetTexture(*texture);
    rend->materials.front().texture = *texture;
}

} // namespace Roviraz
