#pragma once

#include "content/levels/placing.hpp"
#include "content/meshes/model.hpp"

namespace Roviraz {

class World;

/// A piece of scenery in the making: a model, and the boxes that make it solid. Furniture stands on its origin and
/// faces +z.
class Piece : public Model {
public:
    struct Solid {
        Pose pose;
        Vec3 size;
        /// Stops people and things, but no ray or camera.
        bool isFence = false;
    };

    std::vector<Solid> solids;
    bool castsShadow = true;

    /// A box between two opposite corners that is solid but not drawn.
    void Obstruct(Vec3 from, Vec3 to) { solids.push_back({{(from + to) * 0.5f}, glm::abs(to - from)}); }
    void Fence(Vec3 from, Vec3 to) { solids.push_back({{(from + to) * 0.5f}, glm::abs(to - from), true}); }
    /// One that is both solid and drawn.
    Shape& Mass(Vec3 from, Vec3 to, const Color& color) {
        Obstruct(from, to);
        return Block(from, to, color);
    }
    /// A marking or a carpet, lying between two (x, z) corners. A higher layer lies on a lower one.
    Shape& Inlay(Vec2 from, Vec2 to, const Color& color, int layer = 1);
    Shape& RoundInlay(Vec2 center, float radius, const Color& color, int layer = 1);
};

/// All the scenery of a level. It is made once, and raised in each world that loads the level.
class Site {
public:
    void Put(const Piece& piece, const Pose& pose = {}) { Put(piece, std::vector{pose}); }
    /// The copies share one mesh.
    void Put(const Piece& piece, const std::vector<Pose>& poses, float scale = 1);

    void Raise(World& world) const;

private:
    struct Placed {
        MeshPtr mesh;
        std::vector<Piece::Solid> solids;
        bool castsShadow;
        std::vector<Pose> poses;
        float scale;
    };

    std::vector<Placed> placed;
};

/// The height of each layer of inlays.
inline constexpr float InlayStep = 0.006f;

} // namespace Roviraz
