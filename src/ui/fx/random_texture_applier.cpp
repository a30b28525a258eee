/*
 * Picks one texture at the start, by fixed index or at random, and shares it between its own
 * renderer and the listed ones. If its own material is missing, the others are left alone too.
 */
#include "ui/fx/random_texture_applier.hpp"

#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace Roviraz {

void RandomTextureApplier::OnStart() {
    Material* own = MaterialSlot(Object().Get<MeshRenderer>(), 0);
    if (!own) return Log::Warning("Renderer or material not found.");
    if (textures.empty()) return;

    const int count = int(textures.size());
    // With 3 textures, 0 to 2 are used as given, while -1 or 3 leads to a random draw.
    currentTextureIndex = textureIndex >= 0 && textureIndex < count ? textureIndex : Random::RangeInt(0, count);
    own->texture = textures[currentTextureIndex];
    for (MeshRenderer* other : otherRenderers)
        if (Material* material = MaterialSlot(other, 0)) material->texture = own->texture;
}

} // namespace Roviraz
