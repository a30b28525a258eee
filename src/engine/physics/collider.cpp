/*
 * Turns a collider's own sizes and its object's pose into a shape in the world, and answers
 * questions of distance, sweep and overlap about that shape. Setters and listener callbacks place
 * nothing themselves: they mark the shape stale and tell the physics, if there is one, and `Shape`
 * places it when next asked. `MarkChanged` also resets `kept`, which a mere change of pose leaves
 * alone. A mesh puts off one step more, making its triangles from the placed corners only when
 * something looks at them.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Roviraz {
namespace {

Bounds ExtentOf(const Geometry::Triangle& triangle) {
    return {glm::min(triangle[0], glm::min(triangle[1], triangle[2])),
            glm::max(triangle[0], glm::max(triangle[1], triangle[2]))};
}

} // namespace

std::span<const Geometry::Triangle> ColliderShape::Triangles() const {
    if (!std::exchange(areTrianglesStale, false)) return triangles;
    const std::vector<uint32_t>& cornersOf = *cornersOfTriangles;
    triangles.resize(cornersOf.size() / 3);
    // Three entries in a row make a triangle: entry 7 is corner 1 of triangle 2.
    for (size_t at = 0; at < cornersOf.size(); ++at) triangles[at / 3][at % 3] = corners[cornersOf[at]];
    return triangles;
}

Geometry::Capsule ColliderShape::AsCapsule() const {
    // The axis ends one radius short of each tip: half sizes of 0.5 and 1 put its ends 0.5 from
    // the centre. `Place` keeps y no smaller than x, so the axis never turns over.
    const Vec3 halfAxis = box.rotation * Vec3(0, box.halfSize.y - box.halfSize.x, 0);
    return {box.center - halfAxis, box.center + halfAxis, box.halfSize.x};
}

Geometry::Gap ColliderShape::GapFrom(const Geometry::Capsule& probe) const {
    if (kind == Kind::Box) return GapTo(probe, box);
    if (kind == Kind::Capsule) return GapTo(probe, AsCapsule());
    // Stays infinite for a mesh without triangles.
    Geometry::Gap nearest{Infinity};
    for (const Geometry::Triangle& triangle : Triangles())
        if (const Geometry::Gap gap = GapTo(probe, triangle); gap.distance < nearest.distance) nearest = gap;
    return nearest;
}

std::optional<Geometry::Touch> ColliderShape::Sweep(const Geometry::Capsule& probe, Vec3 direction, float length,
                                                    Geometry::StartInside startInside) const {
    if (kind == Kind::Box) return Geometry::Sweep(probe, direction, length, box, startInside);
    if (kind == Kind::Capsule) return Geometry::Sweep(probe, direction, length, AsCapsule(), startInside);

    // The path is straight, so the box around its start and end holds all of it, and a triangle
    // outside can be skipped.
    Bounds swept = probe.Extent();
    const Bounds atEnd = probe.Moved(direction * length).Extent();
    swept.Include(atEnd.min);
    swept.Include(atEnd.max);
    std::optional<Geometry::Touch> first;
    for (const Geometry::Triangle& triangle : Triangles()) {
        if (!swept.Intersects(ExtentOf(triangle))) continue;
        const auto touch = Geometry::Sweep(probe, direction, length, triangle, startInside);
        if (touch && (!first || touch->travelled < first->travelled)) first = touch;
    }
    return first;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    // Merely touching counts as overlapping.
    if (kind == Kind::Capsule) return other.GapFrom(AsCapsule()).distance <= 0;
    // Trades places, so that the capsule is the one that probes; the line above then ends it.
    if (other.kind == Kind::Capsule) return other.Overlaps(*this);
    return Overlap(box, other.box);
}

void Collider::SetTrigger(bool value) {
    if (std::exchange(isTrigger, value) != value) MarkChanged();
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    MarkChanged();
}

Rigidbody* Collider::AttachedBody() const {
    // A disabled collider does not hear of new parents, so it searches afresh each time.
    if (physics && !isBodyStale) return body;
    body = nullptr;
    // Stops at the first object upwards that has an enabled body.
    for (const SceneObject* above = &Object(); above && !body; above = above->Parent())
        for (Rigidbody* candidate : above->GetAll<Rigidbody>())
            if (candidate->IsEnabled()) body = candidate;
    isBodyStale = false;
    return body;
}

const ColliderShape& Collider::Shape() const {
    // Only an enabled collider hears of changes.
    if (isShapeStale || !physics) Place(shape);
    isShapeStale = false;
    return shape;
}

void Collider::OnEnable() {
    layer = static_cast<int8_t>(Layer());
    physics = &GetWorld().Service<Physics>();
    // Whatever changed while it was disabled went unheard.
    isShapeStale = isBodyStale = true;
    kept = Kept::Anew;
    Object().AddWatcher(*this);
    physics->Add(*this);
}

void Collider::OnDisable() {
    Object().RemoveWatcher(*this);
    // `physics` is already null while `Remove` runs.
    std::exchange(physics, nullptr)->Remove(*this);
}

void Collider::OnLayerChanged() {
    // Must come before the change is noted, as the index files by this copy.
    layer = static_cast<int8_t>(Layer());
    MarkChanged();
}

void Collider::OnParentChanged() {
    isBodyStale = true;
    MarkChanged();
}

void Collider::MarkChanged() {
    kept = Kept::Anew;
    NoteChange();
}

void Collider::OnPoseChanged() {
    hasMoved = true;
    NoteChange();
}

void Collider::NoteChange() {
    isShapeStale = true;
    if (physics) physics->NoteChange(*this);
}

void BoxCollider::SetSize(Vec3 value) {
    dimensions = value;
    MarkChanged();
}

void BoxCollider::Place(ColliderShape& placed) const {
    placed.box = {Object().TransformPoint(Center()), Object().Rotation(),
                  glm::abs(dimensions * Object().Scale()) / 2.f};
}

void CapsuleCollider::SetRadius(float value) {
    dimensions.x = value;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float value) {
    dimensions.y = value;
    MarkChanged();
}

void CapsuleCollider::Place(ColliderShape& placed) const {
    const Vec3 scale = glm::abs(Object().Scale());
    const float radius = Radius();
    const float height = Height();
    // A capsule stays round, so the wider of the two scales counts. Radius 0.5 and height 2 at
    // scale (1, 2, 3) give a radius of 1.5 and half a height of 2. A sphere's height of 0 is
    // raised to its radius.
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    placed.kind = ColliderShape::Kind::Capsule;
    placed.box = {Object().TransformPoint(Center()),
                  Object().Rotation(),
                  {scaledRadius, std::max(scaledRadius, height * scale.y / 2), scaledRadius}};
}

MeshCollider::MeshCollider(std::span<const Vec3> vertices, std::span<const uint32_t> indices) : Collider({}, {}) {
    SetMesh(vertices, indices);
}

void MeshCollider::SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices) {
    constexpr uint32_t NotKept = UINT32_MAX;
    corners.clear();
    keptAt.assign(vertices.size(), NotKept);
    // Drops an unfinished last triangle: 8 indices leave 6. Each index used must lie within
    // `vertices`.
    cornersOfTriangles.resize(indices.size() / 3 * 3);
    for (size_t at = 0; at < cornersOfTriangles.size(); ++at) {
        // Indices 5, 2, 5 keep two corners and become 0, 1, 0.
        uint32_t& kept = keptAt[indices[at]];
        if (kept == NotKept) {
            kept = static_cast<uint32_t>(corners.size());
            corners.push_back(vertices[indices[at]]);
        }
        cornersOfTriangles[at] = kept;
    }
    // Starts from a real vertex, so that the bounds hold neither the old mesh nor a needless
    // origin.
    if (!vertices.empty()) localBounds = {vertices.front(), vertices.front()};
    for (const Vec3& vertex : vertices) localBounds.Include(vertex);
    MarkChanged();
}

void MeshCollider::Place(ColliderShape& placed) const {
    const SceneObject& object = Object();
    placed.kind = ColliderShape::Kind::Mesh;
    placed.box = {object.TransformPoint(Center() + localBounds.Center()), object.Rotation(),
                  glm::abs(localBounds.Size() * object.Scale()) / 2.f};
    placed.corners.resize(corners.size());
    for (size_t at = 0; at < corners.size(); ++at) placed.corners[at] = object.TransformPoint(Center() + corners[at]);
    // Shared with the collider, not copied: after `SetMesh` the corners match this list again only
    // once the shape is placed.
    placed.cornersOfTriangles = &cornersOfTriangles;
    placed.areTrianglesStale = true;
}

} // namespace Roviraz
