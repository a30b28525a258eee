/*
 * Keeps the address of each listed template and a builder for each scene name, and finds them
 * again by id or name, giving null when there is none.
 */
#include "engine/core/template.hpp"

#include "engine/core/log.hpp"

namespace Roviraz {

void Catalog::Add(const Template& listed) {
    const Template* existing = FindTemplate(listed.assetId);
    if (!existing) return templates.push_back(&listed);
    // Listing the same template twice does nothing; of two with one id, the first stays.
    if (existing != &listed) Log::Error("The templates '{}' and '{}' share an asset id.", existing->name, listed.name);
}

void Catalog::AddScene(std::string name, SceneBuilder builder) {
    scenes[std::move(name)] = std::move(builder);
}

const Template* Catalog::FindTemplate(uint32_t assetId) const {
    const auto found = std::ranges::find(templates, assetId, &Template::assetId);
    return found == templates.end() ? nullptr : *found;
}

const Catalog::SceneBuilder* Catalog::FindScene(std::string_view name) const {
    const auto found = scenes.find(name);
    return found == scenes.end() ? nullptr : &found->second;
}

} // namespace Roviraz
