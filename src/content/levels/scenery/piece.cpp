/*
 * Lays flat markings on a piece and turns finished pieces into objects in a world. Put builds the
 * mesh once and stores it with the solids, the shadow setting and the poses; Raise only reads that
 * store, so one Site can be raised in several worlds.
 */
#include "content/levels/scenery/piece.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "helpers/layers.hpp"

namespace Roviraz {

// The panel is upright until it is turned about x, so the second coordinate of each corner is a z.
// The corners may come in either order. Layer 3, for example, lies at 3 * 0.006 = 0.018 m.
Shape& Piece::Inlay(Vec2 from, Vec2 to, const Color& color, int layer) {
    const Vec2 middle = (from + to) * 0.5f;
    return Panel(glm::abs(to - from), color).Rotated(90, 0, 0).At(middle.x, InlayStep * float(layer), middle.y);
}

Shape& Piece::RoundInlay(Vec2 center, float radius, const Color& color, int layer) {
    return Disc(radius, color).Rotated(90, 0, 0).At(center.x, InlayStep * float(layer), center.y);
}

void Site::Put(const Piece& piece, const std::vector<Pose>& poses, float scale) {
    placed.push_back({piece.Build(), piece.solids, piece.castsShadow, poses, scale});
}

void Site::Raise(World& world) const {
    SceneObject& root = world.Create("Scenery");
    for (const Placed& piece : placed)
        for (const Pose& pose : piece.poses) {
            SceneObject& object = root.AddChild("Piece", pose.position, pose.rotation);
            object.SetLocalScale(piece.scale);
            MeshRenderer& renderer = object.Add<MeshRenderer>(piece.mesh);
            renderer.isStatic = true;
            renderer.shadowMode = piece.castsShadow ? ShadowMode::On : ShadowMode::Off;
            for (const Piece::Solid& solid : piece.solids) {
                SceneObject& box = object.AddChild("Solid", solid.pose.position, solid.pose.rotation);
                box.SetLayer(solid.isFence ? Layers::Fence : Layers::Scenery);
                box.Add<BoxCollider>(solid.size);
            }
        }
}

} // namespace Roviraz
