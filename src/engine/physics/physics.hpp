#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/geometry.hpp"
#include "engine/physics/layer_mask.hpp"

namespace Roviraz {

class Collider;
class ColliderIndex;
class ContactReporter;
class Dynamics;
class GrabJoint;
class Rigidbody;
class World;

enum class Triggers { Ignore, Include };

/// Where a ray or a cast shape first meets a collider.
struct RayHit {
    /// Never null. Good for this frame.
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    /// How far the ray or shape travelled.
    float distance = 0;
};

/// Which layers touch which. All do, until told otherwise.
class CollisionTable {
public:
    CollisionTable() { rows.fill(LayerMask::All()); }

    /// Makes `layer` touch exactly `others`, and them it.
    void Set(int layer, LayerMask others);
    LayerMask Row(int layer) const { return rows[static_cast<size_t>(layer)]; }
    /// Counts the changes.
    uint32_t Version() const { return version; }

private:
    std::array<LayerMask, 32> rows;
    uint32_t version = 0;
};

/// One world's colliders and bodies. Queries see every enabled collider where its object stands at this moment.
/// Directions need not be unit vectors.
class Physics {
public:
    Vec3 gravity{0, -9.81f, 0};
    /// Governs bodies, triggers and character controllers; queries go by their own mask. Set it before any body moves.
    CollisionTable collisions;

    explicit Physics(World& world);
    ~Physics();

    static Physics& Current();

    /// A ray skips a collider that it starts in.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = LayerMask::All(),
                                  Triggers triggers = Triggers::Ignore);
    /// One hit for each collider, nearest first.
    std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = LayerMask::All(),
                                   Triggers triggers = Triggers::Ignore);
    /// A collider that the sphere overlaps at the start is hit at distance 0, unless the sphere is moving out of it.
    std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Ignore);
    /// Nearest first, with all that the sphere overlaps at the start.
    std::vector<RayHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                      LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Ignore);

    /// These two replace the contents of `found`, which the caller can keep to save allocating.
    void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, LayerMask layers = LayerMask::All(),
                       Triggers triggers = Triggers::Ignore);
    void OverlapCapsule(Vec3 bottom, Vec3 top, float radius, std::vector<Collider*>& found,
                        LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Ignore);
    bool CheckSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                     Triggers triggers = Triggers::Ignore);
    /// Those whose bounds may reach into `area`.
    void FindNear(const Bounds& area, std::vector<Collider*>& found, LayerMask layers, Triggers triggers);

    /// The surfaces of the solid colliders on `layers` that have no body, for a navigation bake. Those of boxes and
    /// capsules (which count as boxes) are wound so that Cross(b - a, c - a) points outward.
    std::vector<Geometry::Triangle> StaticTriangles(LayerMask layers, bool (*leaveOut)(const Collider&) = nullptr);

private:
    friend class Collider;
    friend class Dynamics;
    friend class GrabJoint;
    friend class Rigidbody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChange(Collider& collider);
    void SetSimulated(Rigidbody& body, bool simulated);
    void NoteLink(GrabJoint& joint);

    void Step();
    void ReportTriggers();
    Dynamics& NeedDynamics();
    std::vector<RayHit>& Cast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                              Triggers triggers, Geometry::StartInside startInside);

    std::unique_ptr<ColliderIndex> index;
    std::unique_ptr<ContactReporter> reporter;
    /// Made with the first body that moves; most clients never need it.
    std::unique_ptr<Dynamics> dynamics;
    std::vector<Collider*> candidates;
    std::vector<RayHit> hits;
    /// What each trigger overlapped at its last look, in ranges of the index's looks, and the list before.
    std::vector<Collider*> overlapping;
    std::vector<Collider*> overlappingBefore;
    /// The collision table that the triggers last looked by.
    uint32_t triggersTable = 0;
};

} // namespace Roviraz
