/*
 * Puts a drawable into the scene's list for its kind and remembers its index, so that leaving
 * needs no search.
 */
#include "engine/render/drawable.hpp"

#include "engine/core/world.hpp"
#include "engine/render/render_scene.hpp"

namespace Roviraz {

Drawable::~Drawable() {
    Delist();
}

void Drawable::Enlist(Kind kind) {
    Delist();
    scene = &GetWorld().Service<RenderScene>();
    std::vector<Drawable*>& list = scene->lists[size_t(kind)];
    listKind = kind;
    listIndex = list.size();
    list.push_back(this);
    if (kind == Kind::StaticMesh) ++scene->staticVersion;
}

void Drawable::Delist() {
    if (!scene) return;
    std::vector<Drawable*>& list = scene->lists[size_t(listKind)];
    // The last entry fills the gap, so lists do not keep their order, and its own index must
    // follow it.
    list[listIndex] = list.back();
    list[listIndex]->listIndex = listIndex;
    list.pop_back();
    if (listKind == Kind::StaticMesh) ++scene->staticVersion;
    scene = nullptr;
}

} // namespace Roviraz
