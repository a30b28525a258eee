#pragma once

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

#include <functional>
#include <map>
#include <string>

namespace Roviraz {

/// What a view works with: it sets up a world, or a `Party`, and shoots it.
class Studio {
public:
    Studio(Renderer& renderer, Vec2 size, std::string pathWithoutSuffix)
        : renderer(renderer), size(size), path(std::move(pathWithoutSuffix)) {}

    Vec2 Size() const { return size; }
    /// Gives the world the picture's size, and lets its cameras take pictures. Do it before the steps that lay the
    /// interface out or fill a monitor.
    void Attach(World& world);
    /// An attached world of the game's content, with this scene loaded, or else with a plain sunlit floor.
    World& NewWorld(const std::string& scene = {});
    /// The same with nothing in it at all.
    World& NewEmptyWorld();
    /// Puts a camera of the studio's own in front of every other.
    void Look(World& world, Vec3 from, Vec3 at, float fieldOfView = 60);
    /// Saves the world as it stands, under the view's name. A view that takes several gives each a suffix.
    void Shoot(World& world, const std::string& suffix = {});
    /// The same, without the interface.
    void ShootBare(World& world, const std::string& suffix = {});

private:
    Renderer& renderer;
    Vec2 size;
    std::string path;
    std::vector<std::shared_ptr<World>> worlds;
};

/// A named picture of `scripts/screenshots`. Declaring a constant of this type lists it:
///
///     const Screenshot lobby("lobby", [](Studio& studio) { ... studio.Shoot(world); });
struct Screenshot {
    using Stage = std::function<void(Studio&)>;

    Screenshot(const std::string& name, Stage stage) { All().emplace(name, std::move(stage)); }
    static std::map<std::string, Stage>& All();
};

} // namespace Roviraz
