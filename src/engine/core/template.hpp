#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/hash.hpp"

namespace Roviraz {

class SceneObject;
class World;

/// A recipe for an object. Templates are constants that outlive every world; gameplay holds `const Template*`.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template(std::string templateName, Builder builder)
        : name(std::move(templateName)), assetId(StableHash(name)), build(std::move(builder)) {}

    const std::string name;
    const uint32_t assetId;
    const Builder build;
};

/// Everything that a world can be asked to make by id or by name. Every peer fills it alike.
class Catalog {
public:
    using SceneBuilder = std::function<void(World&)>;

    /// Only templates that are spawned over the network or stored by asset id need to be listed.
    void Add(const Template& listed);
    void AddScene(std::string name, SceneBuilder builder);

    const Template* FindTemplate(uint32_t assetId) const;
    const Template* FindTemplate(std::string_view name) const { return FindTemplate(StableHash(name)); }
    /// In the order in which they were added.
    const std::vector<const Template*>& Templates() const { return templates; }
    const SceneBuilder* FindScene(std::string_view name) const;

private:
    std::vector<const Template*> templates;
    std::map<std::string, SceneBuilder, std::less<>> scenes;
};

} // namespace Roviraz
