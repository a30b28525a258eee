#pragma once

#include "engine/render/batch.hpp"
#include "engine/render/draw_list.hpp"

#include <unordered_map>
#include <unordered_set>

namespace Roviraz {

class MeshRenderer;
class ParticleSystem;
class RenderScene;
class SceneObject;
class View;
class WorldDrawing;

/// Everything that moves, turned into one stream of world-space triangles for each view. A crowd is thousands of small
/// parts with their own tints, and this draws them all in a handful of calls.
class DynamicGeometry {
public:
    void Gather(const RenderScene& scene, const View& view);
    /// Lists only the outlined meshes: in `solid` those that walls hide, in `clear` the others. Each vertex has its
    /// outline's colour, and its width in `uv.x`. Called after `Gather` with the same view, it leaves out the bodies
    /// that stood aside for that view's camera.
    void GatherOutlines(const RenderScene& scene, const View& view);

    std::vector<BatchVertex> vertices;
    Runs solid;
    Runs clear;

private:
    /// Something see-through, waiting for its turn.
    struct Deferred {
        float distance;
        std::function<void()> add;
    };

    void Clear();
    /// The bodies that stand aside for the camera: see `Camera::closeUpMask`.
    void FindBodiesRoundEye(const RenderScene& scene, const View& view);
    void AddMeshes(const RenderScene& scene, const View& view);
    void AddPart(const MeshPart& part, const Mat4& matrix, const Material& material, std::vector<uint32_t>& run);
    void AddContactShadows(const View& view);
    void DeferEffects(const RenderScene& scene, const View& view);
    void AddParticles(const ParticleSystem& system, const View& view);
    void AddDrawing(const WorldDrawing& drawing, const View& view);
    void AddQuad(std::vector<uint32_t>& run, Vec3 center, Vec3 right, Vec3 up, Rect uv, Color32 color);

    std::vector<Deferred> deferred;
    /// The box round each root object's shadow casters.
    std::unordered_map<SceneObject*, Bounds> bodies;
    std::unordered_set<const SceneObject*> aroundEye;
    DrawList drawingList;
};

} // namespace Roviraz
