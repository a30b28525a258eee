/*
 * Builds the triangles of one view in world space, and on request those of its outlines. `Gather`
 * adds opaque parts to `solid` at once, while see-through parts, drawings and particles wait as
 * calls that are sorted by distance and then write into `clear`. The contact shadows go in before
 * them, from the boxes that `AddMeshes` collects on its way. `Clear` leaves `aroundEye` alone,
 * which is how `GatherOutlines` still knows the bodies that the last `Gather` left out.
 */
#include "engine/render/dynamic_geometry.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/particle_looks.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/view.hpp"
#include "engine/render/world_drawing.hpp"

#include <map>

namespace Roviraz {
namespace {

constexpr float ContactShadowRange = 45;
constexpr float ContactShadowDrop = 2.5f;
/// Anything wider is a fixture or a group of things, not a body.
constexpr float WidestBody = 3.2f;

/// The level of the renderer's mesh that the view needs, or null when it does not see it.
const std::vector<MeshPart>* PartsInView(const MeshRenderer& renderer, const Bounds& bounds, const View& view) {
    if (!view.SeesLayer(renderer.Object().Layer()) || !view.Sees(bounds)) return nullptr;
    const float distance = view.DistanceTo(bounds);
    if (view.IsSpeck(bounds, distance)) return nullptr;
    return &renderer.GetMesh()->Level(view.LevelAt(distance, LargestScale(renderer.Object().Scale())));
}

/// The floor for what stands on it, else whatever level scenery lies below.
std::optional<Vec3> GroundUnder(const SceneObject& root, const Bounds& body, const View& view) {
    const Vec3 foot{body.Center().x, body.min.y, body.Center().z};
    const float floor = view.interior ? view.interior->min.y : 0;
    // A foot within 25 cm of the floor's height is taken to stand on it, which spares the raycast.
    if (std::abs(foot.y - floor) < 0.25f) return Vec3(foot.x, floor, foot.z);
    // The ray starts a little above the foot, so that a foot slightly sunk into the surface still
    // finds it.
    const auto hit = root.GetWorld().Service<Physics>().Raycast(foot + Axis::Up * 0.2f, Axis::Down, ContactShadowDrop,
                                                                LayerMask::Of(0));
    // A normal with y 0.98 leans about 11 degrees, too much for a level quad. A hit on the body's
    // own collider ends the search without a shadow.
    if (!hit || hit->normal.y < 0.98f || hit->collider->Object().IsUnder(root)) return std::nullopt;
    return hit->point;
}

} // namespace

void DynamicGeometry::Clear() {
    vertices.clear();
    solid.Clear();
    clear.Clear();
    deferred.clear();
    bodies.clear();
}

void DynamicGeometry::Gather(const RenderScene& scene, const View& view) {
    Clear();
    AddMeshes(scene, view);
    // See-through parts have been deferred by now but are not added in a shadow pass, so they cast
    // no shadow.
    if (view.isShadowPass) return;
    AddContactShadows(view);
    DeferEffects(scene, view);
    // The farthest comes first, so that nearer things blend over it. At equal distance the order
    // of deferral stays, which keeps the picture from flickering between frames.
    std::ranges::stable_sort(deferred, std::greater(), &Deferred::distance);
    for (const Deferred& next : deferred) next.add();
}

// Needs a pass of its own before any part is added: one part near the eye hides its whole root,
// including parts that stand earlier in the list.
void DynamicGeometry::FindBodiesRoundEye(const RenderScene& scene, const View& view) {
    aroundEye.clear();
    if (view.isShadowPass || !view.closeUpMask) return;
    for (const MeshRenderer& renderer : scene.All<MeshRenderer>()) {
        if (!renderer.GetMesh() || renderer.shadowMode != ShadowMode::On) continue;
        SceneObject& root = renderer.Object().Root();
        // The shift binds before the &, so this reads the root's own bit: with mask 4, only roots
        // on layer 2 pass.
        if (!(view.closeUpMask >> root.Layer() & 1)) continue;
        const Bounds bounds = Transformed(renderer.GetMesh()->LocalBounds(), renderer.Object().Matrix());
        if (Distance(bounds.ClosestPoint(view.eye), view.eye) <= view.closeUpMargin) aroundEye.insert(&root);
    }
}

void DynamicGeometry::AddMeshes(const RenderScene& scene, const View& view) {
    // A shadow pass leaves out what casts no shadow, and a picture leaves out what is there only
    // to cast one.
    const ShadowMode skipped = view.isShadowPass ? ShadowMode::Off : ShadowMode::ShadowsOnly;
    FindBodiesRoundEye(scene, view);
    for (const MeshRenderer& renderer : scene.All<MeshRenderer>()) {
        if (!renderer.GetMesh()) continue;
        const Mat4 matrix = renderer.Object().Matrix();
        const Bounds bounds = Transformed(renderer.GetMesh()->LocalBounds(), matrix);
        const bool isAroundEye = !aroundEye.empty() && aroundEye.contains(&renderer.Object().Root());
        // Measured before any culling, so that a contact shadow does not change size as parts
        // leave the view, and so that a body standing aside for the camera keeps its shadow.
        if (renderer.shadowMode != ShadowMode::Off && !view.isShadowPass) {
            // The first part's own box starts the union. A default box could stretch it to a place
            // where the body is not.
            Bounds& body = bodies.try_emplace(&renderer.Object().Root(), bounds).first->second;
            body = {glm::min(body.min, bounds.min), glm::max(body.max, bounds.max)};
        }
        const std::vector<MeshPart>* parts =
            renderer.shadowMode == skipped || isAroundEye ? nullptr : PartsInView(renderer, bounds, view);
        // A part without a material in its slot is not drawn, nor is a material without a part.
        for (size_t slot = 0; parts && slot < std::min(parts->size(), renderer.materials.size()); ++slot) {
            const MeshPart& part = (*parts)[slot];
            const Material& material = renderer.materials[slot];
            if (part.indices.empty()) continue;
            // In a shadow pass all opaque parts ask for the same empty surface, as their textures
            // do not matter there. The deferred call copies the matrix, which is local to this
            // loop, but only refers to the part and the material, so both must stay in place until
            // `Gather` has run it.
            if (material.blend == Blend::Opaque)
                AddPart(part, matrix, material, solid.Any(view.isShadowPass ? Surface{} : SurfaceOf(material)));
            else
                deferred.push_back({view.DistanceTo(bounds), [this, &part, matrix, &material] {
                                        AddPart(part, matrix, material, clear.Last(SurfaceOf(material)));
                                    }});
        }
    }
}

void DynamicGeometry::AddPart(const MeshPart& part, const Mat4& matrix, const Material& material,
                              std::vector<uint32_t>& run) {
    // The base has to be read before the part's vertices are appended, since it is the place where
    // the first of them will stand.
    AppendIndices(run, part, matrix, uint32_t(vertices.size()));
    AppendVertices(vertices, part, matrix, material);
}

void DynamicGeometry::AddContactShadows(const View& view) {
    for (const auto& [root, body] : bodies) {
        // The quad reaches 0.72 of the body's size to either side of its centre, so a body 0.5 m
        // wide gets a shadow 0.72 m across.
        const Vec3 size = body.Size(), half = size * 0.72f;
        const float distance = view.DistanceTo(body);
        if (std::max({size.x, size.y, size.z}) > WidestBody || distance > ContactShadowRange) continue;
        // The box is stretched downwards because the shadow can be in view while the body above it
        // is not.
        if (!view.Sees({body.min - Vec3(0.5f, ContactShadowDrop, 0.5f), body.max + 0.5f})) continue;
        const std::optional<Vec3> spot = GroundUnder(*root, body, view);
        if (!spot) continue;
        // Fades with the gap below the body and over the last 10 m of the range. A gap of 1 m
        // gives 0.6 and a distance of 40 m gives 0.5, so the strength is 0.3 and the alpha 0.12.
        const float strength = InverseLerp(ContactShadowDrop, 0, body.min.y - spot->y) *
                               InverseLerp(ContactShadowRange, ContactShadowRange - 10, distance);
        // Raised by 3 cm so that the quad does not fight with the ground for the same depth.
        AddQuad(clear.Last({ParticleLooks(), Blend::Alpha}), *spot + Axis::Up * 0.03f, {half.x, 0, 0}, {0, 0, half.z},
                ContactShadowUv(), Color{0.05f, 0.07f, 0.16f, 0.4f * strength});
    }
}

void DynamicGeometry::DeferEffects(const RenderScene& scene, const View& view) {
    // The deferred call refers to the effect and the view instead of copying them, which works
    // because `Gather` runs every call before it returns.
    const auto defer = [&](const auto& effect, const Bounds& bounds, auto add, std::optional<float> distance = {}) {
        if (view.SeesLayer(effect.Object().Layer()) && view.Sees(bounds))
            deferred.push_back({distance.value_or(Distance(bounds.Center(), view.eye)),
                                [this, &effect, &view, add] { (this->*add)(effect, view); }});
    };
    for (const WorldDrawing& drawing : scene.All<WorldDrawing>()) {
        const Vec3 position = drawing.Object().Position();
        // The same reach is used along all three axes, as a drawing may turn to face the camera.
        const float reach = drawing.reach * drawing.metresPerUnit * LargestScale(drawing.Object().Scale());
        if (drawing.paint && Distance(position, view.eye) <= drawing.maxDistance)
            defer(drawing, {position - reach, position + reach}, &DynamicGeometry::AddDrawing);
    }
    for (const ParticleSystem& system : scene.All<ParticleSystem>()) {
        if (system.Particles().empty()) continue;
        // Starts at the first particle, so that the box holds nothing but particles.
        Bounds bounds{system.Particles().front().position, system.Particles().front().position};
        for (const ParticleSystem::Particle& particle : system.Particles()) bounds.Include(particle.position);
        // A turned square's corner lies about 0.71 of its size from the centre, so a margin of one
        // full size at its largest covers it.
        const float reach = system.size.max * std::max(1.f, system.endSize);
        // The whole system sorts by its object's position. Each step of `order` counts as 1 mm
        // nearer, so of two systems in one place the one with the higher order is painted later.
        defer(system, {bounds.min - reach, bounds.max + reach}, &DynamicGeometry::AddParticles,
              Distance(system.Object().Position(), view.eye) - 0.001f * float(system.order));
    }
}

void DynamicGeometry::AddParticles(const ParticleSystem& system, const View& view) {
    // Every blend but additive is treated as alpha, because particles always go into `clear`.
    std::vector<uint32_t>& run = clear.Last({system.texture ? system.texture : ParticleLooks(),
                                             system.blend == Blend::Additive ? system.blend : Blend::Alpha});
    const Rect uv = system.texture ? Rect{{0, 0}, {1, 1}} : ParticleLookUv(system.look);
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float life = particle.age / particle.lifetime, left = 1 - life;
        // The cube makes most of the change in size happen early: with an end size of 3, a
        // particle at half its life is already 2.75 times its first size.
        float half = particle.size * Lerp(system.endSize, 1, left * left * left) / 2;
        // In the last share of its life the particle shrinks to nothing, slowly at first. With a
        // share of 0.2 and 0.05 left, the root of a quarter halves it.
        if (left < system.shrinkShare) half *= std::sqrt(left / system.shrinkShare);
        Color color = Lerp(system.startColor, system.endColor, life);
        if (!system.colors.empty()) color = color * system.colors[particle.variant % system.colors.size()];
        // A particle that the camera is inside would paint the whole screen, and at great cost.
        if (!system.liesFlat)
            color.a = Clamp01(color.a) * InverseLerp(half, 2 * half, Distance(particle.position, view.eye));
        // This also drops particles that the fade above has emptied. With a half size of 0.5 m the
        // alpha is gone at 0.5 m from the eye, and at 0.75 m half of it is left.
        if (color.a < 0.01f) continue;

        // The particle's own angle turns it within its plane first, and then the plane is laid
        // flat or turned to the camera.
        const Quat facing =
            (system.liesFlat ? Euler(90, 0, 0) : view.rotation) * AngleAxis(particle.angle, Axis::Forward);
        Vec3 right = facing * Axis::Right * half, up = facing * Axis::Up * half;
        // The side is at right angles to both the flight and the line of sight, so the streak
        // shows its full width. A particle at rest, or flying straight along the line of sight,
        // has no such side and stays a plain square.
        if (const Vec3 side = Normalized(Cross(particle.velocity, particle.position - view.eye));
            system.streakSeconds > 0 && side != Vec3(0)) {
            right = side * half;
            // Half of the path goes to each end: at 4 m/s and 0.1 s the quad is 0.4 m longer than
            // the particle's size.
            up = Normalized(particle.velocity) * half + particle.velocity * (system.streakSeconds / 2);
        }
        AddQuad(run, particle.position, right, up, uv, color);
    }
}

void DynamicGeometry::AddDrawing(const WorldDrawing& drawing, const View& view) {
    // One list serves all drawings, so it must be emptied before each is painted. Its storage is
    // reused.
    drawingList.Clear();
    drawing.paint(drawingList);
    const SceneObject& object = drawing.Object();
    const Quat facing = drawing.facesCamera ? view.rotation : object.Rotation();
    const Vec3 scale = object.Scale() * drawing.metresPerUnit, origin = object.Position();
    // The list's y runs down, hence the downward axis.
    const Vec3 right = facing * Axis::Right * scale.x, down = facing * Axis::Down * scale.y;

    const auto base = uint32_t(vertices.size());
    for (const DrawVertex& vertex : drawingList.Vertices())
        vertices.push_back({.position = origin + right * vertex.position.x + down * vertex.position.y,
                            .uv = vertex.uv,
                            .color = vertex.color});
    for (const DrawList::Batch& batch : drawingList.Batches()) {
        std::vector<uint32_t>& run = clear.Last({batch.texture, Blend::Alpha, drawing.throughWalls});
        // The list's indices already count from its own first vertex, so the same base fits every
        // batch.
        for (const uint32_t index : drawingList.Indices().subspan(batch.firstIndex, batch.indexCount))
            run.push_back(base + index);
    }
}

void DynamicGeometry::AddQuad(std::vector<uint32_t>& run, Vec3 center, Vec3 right, Vec3 up, Rect uv, Color32 color) {
    const auto first = uint32_t(vertices.size());
    // The first corner is the top left and takes `uv.min`: y runs down in the texture but up in
    // the quad, hence the opposite signs.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back({.position = center + right * (2 * corner.x - 1) + up * (1 - 2 * corner.y),
                            .uv = glm::mix(uv.min, uv.max, corner),
                            .color = color});
    run.insert(run.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DynamicGeometry::GatherOutlines(const RenderScene& scene, const View& view) {
    Clear();
    std::map<Ref<MeshRenderer>, const Outline*> outlined;
    for (const Outline& outline : scene.All<Outline>()) {
        if (outline.color.a <= 0) continue;
        for (MeshRenderer* renderer : outline.Object().GetAllInChildren<MeshRenderer>()) {
            // `aroundEye` is what the last `Gather` found, so after a `Gather` for another view
            // the wrong bodies would be missing.
            if (!renderer->IsRunning() || !renderer->GetMesh() || renderer->shadowMode == ShadowMode::ShadowsOnly ||
                aroundEye.contains(&renderer->Object().Root()))
                continue;
            // A new entry starts as null and is filled through the reference. When outlines
            // overlap the highest priority wins, and at equal priority the one met first stays.
            const Outline*& best = outlined[renderer];
            if (!best || outline.priority > best->priority) best = &outline;
        }
    }
    for (const auto& [renderer, outline] : outlined) {
        const std::vector<MeshPart>* parts = PartsInView(*renderer, renderer->WorldBounds(), view);
        const size_t first = vertices.size();
        // Every part joins a run with an empty surface, which has no texture to cut out a shape.
        // See-through parts that have a texture are therefore passed over.
        for (size_t slot = 0; parts && slot < std::min(parts->size(), renderer->materials.size()); ++slot)
            if (const Material& material = renderer->materials[slot];
                material.blend == Blend::Opaque || !material.texture)
                AddPart((*parts)[slot], renderer->Object().Matrix(), material,
                        (outline->throughWalls ? clear : solid).Any({}));
        // The span is taken only after all the parts are in, because appending may move the
        // vertices. It covers just this renderer's, from `first` on.
        for (BatchVertex& vertex : std::span(vertices).subspan(first)) {
            vertex.color = outline->color;
            vertex.uv.x = outline->width;
        }
    }
}

} // namespace Roviraz
