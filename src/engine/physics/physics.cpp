/*
 * Answers ray, sphere and overlap queries for one world and runs its physics step. A query takes
 * candidates from the index, drops triggers if told to, and then tests the exact shapes. A step
 * moves the bodies first, then finds what the triggers overlap, and has the reporter deliver last.
 * The lists `candidates` and `hits` are shared by the calls, so their contents last only until the
 * next query that uses them. The dynamics are made on first need, which is why several paths test
 * for them.
 */
#include "engine/physics/physics.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider_index.hpp"
#include "engine/physics/contact_reporter.hpp"
#include "engine/physics/dynamics.hpp"

namespace Roviraz {
namespace {

using Geometry::StartInside;

/// Stands in for an endless ray.
constexpr float FarthestCast = 10'000;

void KeepMatching(std::vector<Collider*>& colliders, Triggers triggers) {
    if (triggers == Triggers::Ignore) std::erase_if(colliders, std::mem_fn(&Collider::IsTrigger));
}

// Relies on Cast having sorted the hits, so that the front one is the nearest.
std::optional<RayHit> FirstOf(const std::vector<RayHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void AppendFaces(const Geometry::Box& box, std::vector<Geometry::Triangle>& triangles) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    // The remainder lets the callers count past z: for axis 2 the other two are 3 and 4, which
    // wrap to x and y.
    const auto half = [&](int axis) { return axes[axis % 3] * box.halfSize[axis % 3]; };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.f, -1.f}) {
            const Vec3 middle = box.center + half(axis) * side;
            // Turning u round together with the side keeps Cross(u, v) pointing outward. For axis
            // 0 that is y × z = x on one side and -y × z = -x on the other.
            const Vec3 u = half(axis + 1) * side;
            const Vec3 v = half(axis + 2);
            triangles.push_back({middle - u - v, middle + u - v, middle + u + v});
            triangles.push_back({middle - u - v, middle + u + v, middle - u + v});
        }
    }
}

} // namespace

void CollisionTable::Set(int layer, LayerMask others) {
    const LayerMask own = LayerMask::Of(layer);
    // Adds or clears this layer's bit in each row, which keeps the table symmetric. Set(3, Of(5))
    // puts bit 3 into row 5, takes it out of the others and makes row 3 hold bit 5 alone.
    for (int other = 0; LayerMask & row : rows) row = others.Contains(other++) ? row | own : row & ~own;
    rows[static_cast<size_t>(layer)] = others;
    // ReportTriggers compares this number to learn that the overlaps it kept may no longer follow
    // the table.
    ++version;
}

Physics::Physics(World& world)
    : index(std::make_unique<ColliderIndex>()), reporter(std::make_unique<ContactReporter>()) {
    world.Phase(FramePhase::Simulate).Subscribe([this] { Step(); });
    world.Phase(FramePhase::BeforeUpdate).Subscribe([this, &clocks = world.clocks] {
        // The share of a step by which scaled time is ahead of the physics clock: half a step
        // ahead gives 0.5.
        if (dynamics) dynamics->Interpolate(static_cast<float>(clocks.scaled - clocks.physics) / Time::PhysicsDelta);
    });
}

Physics::~Physics() = default;

Physics& Physics::Current() {
    return PerWorld<Physics>();
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                       Triggers triggers) {
    // With radius 0 the swept sphere is a ray, so both kinds of cast share one path.
    return FirstOf(Cast(origin, 0, direction, maxDistance, layers, triggers, StartInside::Skip));
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                        Triggers triggers) {
    // Cast returns a reference to the shared list; returning by value copies it, so the caller's
    // hits survive the next query.
    return Cast(origin, 0, direction, maxDistance, layers, triggers, StartInside::Skip);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                          LayerMask layers, Triggers triggers) {
    return FirstOf(Cast(origin, radius, direction, maxDistance, layers, triggers, StartInside::HitWhenGoingDeeper));
}

std::vector<RayHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers, Triggers triggers) {
    return Cast(origin, radius, direction, maxDistance, layers, triggers, StartInside::Hit);
}

void Physics::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, LayerMask layers,
                            Triggers triggers) {
    // A capsule whose two ends coincide is a sphere.
    OverlapCapsule(center, center, radius, found, layers, triggers);
}

void Physics::OverlapCapsule(Vec3 bottom, Vec3 top, float radius, std::vector<Collider*>& found, LayerMask layers,
                             Triggers triggers) {
    const Geometry::Capsule probe{bottom, top, radius};
    FindNear(probe.Extent(), found, layers, triggers);
    // The index goes by bounds alone, so the exact gap decides here. A collider that just touches,
    // at distance 0, stays in.
    std::erase_if(found, [&](const Collider* collider) { return collider->Shape().GapFrom(probe).distance > 0; });
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    OverlapSphere(center, radius, candidates, layers, triggers);
    return !candidates.empty();
}

void Physics::FindNear(const Bounds& area, std::vector<Collider*>& found, LayerMask layers, Triggers triggers) {
    index->FindIn(area, layers, found);
    KeepMatching(found, triggers);
}

std::vector<Geometry::Triangle> Physics::StaticTriangles(LayerMask layers, bool (*leaveOut)(const Collider&)) {
    FindNear({Vec3(-FarthestCast), Vec3(FarthestCast)}, candidates, layers, Triggers::Ignore);
    // Sorting by serial number makes the order of the triangles independent of the order in which
    // the index finds the colliders.
    std::ranges::sort(candidates, {}, [](Collider* collider) { return Ref(collider).Serial(); });
    std::vector<Geometry::Triangle> triangles;
    for (const Collider* collider : candidates) {
        if (collider->AttachedBody() || (leaveOut && leaveOut(*collider))) continue;
        const ColliderShape& shape = collider->Shape();
        const auto own = shape.Triangles();
        triangles.insert(triangles.end(), own.begin(), own.end());
        // Adds 12 triangles, two for each face of the box. A mesh has already given its own above.
        if (shape.kind != ColliderShape::Kind::Mesh) AppendFaces(shape.box, triangles);
    }
    return triangles;
}

void Physics::Add(Collider& collider) {
    index->Add(collider);
}

void Physics::Remove(Collider& collider) {
    index->Remove(collider);
    if (dynamics) dynamics->Forget(collider);
}

void Physics::NoteChange(Collider& collider) {
    index->NoteChange(collider);
}

void Physics::SetSimulated(Rigidbody& body, bool simulated) {
    simulated ? NeedDynamics().Add(body) : NeedDynamics().Remove(body);
}

void Physics::NoteLink(GrabJoint& joint) {
    NeedDynamics().Add(joint);
}

void Physics::Step() {
    if (dynamics) dynamics->Step(*reporter);
    ReportTriggers();
    reporter->Deliver();
}

/// A trigger looks again only where something that it may find was filed, moved or taken out since its last look,
/// or where it has changed itself; elsewhere it overlaps what it did then.
void Physics::ReportTriggers() {
    // Stores the current version and compares it with the one before, so that a change of the
    // table makes each trigger look again just once.
    const bool isNewTable = std::exchange(triggersTable, collisions.Version()) != collisions.Version();
    overlapping.clear();
    LayerMask watched;
    for (ColliderIndex::TriggerLook& look : index->TriggerLooks()) {
        Collider& trigger = *look.trigger;
        // Where this trigger's range starts in the new list. It is written to the look only at the
        // end, because the old start is still needed to copy the old range.
        const auto first = static_cast<uint32_t>(overlapping.size());
        if (look.isStale || isNewTable || index->HasMovedNear(look)) {
            const Bounds area = trigger.WorldBounds();
            look = {&trigger, collisions.Row(trigger.Layer())};
            look.isStale = false;
            ColliderIndex::Place(look, area);
            FindNear(area, candidates, look.layers, Triggers::Ignore);
            for (Collider* other : candidates) {
                // A pair in which neither is a mover is not reported, even if the two overlap.
                if (!trigger.IsMover() && !other->IsMover()) continue;
                // Parts of one body do not trigger each other. The first test matters because two
                // colliders without a body would otherwise compare equal as null and be skipped.
                if (trigger.AttachedBody() && trigger.AttachedBody() == other->AttachedBody()) continue;
                if (trigger.Shape().Overlaps(other->Shape())) overlapping.push_back(other);
            }
        } else {
            // The look still holds its range in the previous step's list: with first 4 and count
            // 2, entries 4 and 5 are carried over without testing shapes.
            const auto before = overlappingBefore.begin() + look.first;
            overlapping.insert(overlapping.end(), before, before + look.count);
        }
        look.first = first;
        look.count = static_cast<uint32_t>(overlapping.size()) - first;
        watched = watched | look.layers;
        // Overlaps are noted on every step, whether they were just found or carried over.
        for (uint32_t at = first; at < first + look.count; ++at) reporter->NoteOverlap(trigger, *overlapping[at]);
    }
    // This step's list becomes the one that the looks' ranges refer to next time; the other keeps
    // its memory for reuse.
    overlapping.swap(overlappingBefore);
    // Must follow the loop: a move forgotten earlier could be missed by a trigger that had yet to
    // look.
    index->ForgetMoves(watched);
}

Dynamics& Physics::NeedDynamics() {
    if (!dynamics) dynamics = std::make_unique<Dynamics>(*this, *index);
    return *dynamics;
}

std::vector<RayHit>& Physics::Cast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                                   Triggers triggers, StartInside startInside) {
    // With a unit direction, `length` and the distances of the hits are in world units, however
    // long the caller's vector was.
    direction = Normalized(direction);
    // A negative distance becomes 0, and an infinite one becomes FarthestCast.
    const float length = Clamp(maxDistance, 0, FarthestCast);
    index->FindAlong(origin, origin + direction * length, radius, layers, candidates);
    KeepMatching(candidates, triggers);

    hits.clear();
    for (Collider* collider : candidates)
        if (const auto touch = collider->Shape().Sweep({origin, origin, radius}, direction, length, startInside))
            hits.push_back({collider, touch->gap.point, touch->gap.normal, touch->travelled});
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace Roviraz
