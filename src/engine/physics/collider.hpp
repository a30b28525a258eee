#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/physics/geometry.hpp"

namespace Roviraz {

class Physics;
class Rigidbody;

/// A collider as it stands in the world, its object's scale applied.
struct ColliderShape {
    enum class Kind { Box, Capsule, Mesh };

    Kind kind = Kind::Box;
    /// The box itself, or the tightest box around the shape. A capsule runs along its y; a sphere is a short capsule.
    Geometry::Box box;
    /// A mesh's own.
    std::vector<Geometry::Triangle> triangles;

    Geometry::Capsule AsCapsule() const;
    /// To the nearest triangle, for a mesh.
    Geometry::Gap GapFrom(const Geometry::Capsule& probe) const;
    std::optional<Geometry::Touch> Sweep(const Geometry::Capsule& probe, Vec3 direction, float length,
                                         Geometry::StartInside startInside) const;
    /// Against a box, a mesh counts as the box around it.
    bool Overlaps(const ColliderShape& other) const;
};

/// Gives its object a shape that blocks, or as a trigger one that only notices what enters. It belongs to the nearest
/// `Rigidbody` on or above its object; without one it stays wherever its object is put. A collider costs nothing while
/// it is disabled, and nothing per frame while it stands still.
class Collider : public Component, public HierarchyListener, private PoseWatcher {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    int Layer() const { return Object().Layer(); }

    Rigidbody* AttachedBody() const;
    /// These work while it is disabled too.
    const ColliderShape& Shape() const;
    Bounds WorldBounds() const { return Shape().box.Extent(); }

    /// Whether it has a body or has ever been moved. A trigger overlooks scenery, unless it is a mover itself.
    bool IsMover() const { return hasMoved || AttachedBody(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override { MarkChanged(); }
    void OnParentChanged() override;

protected:
    explicit Collider(Vec3 localCenter) : center(localCenter) {}

    /// Fills in the shape from the object's present pose.
    virtual void Place(ColliderShape& placed) const = 0;
    void MarkChanged();

private:
    friend class ColliderIndex;
    friend class Dynamics;

    void OnPoseChanged() override;

    Vec3 center;
    bool isTrigger = false;
    bool hasMoved = false;
    Physics* physics = nullptr;
    mutable ColliderShape shape;
    mutable bool isShapeStale = true;
    mutable Ref<Rigidbody> body;
    mutable bool isBodyStale = true;

    /// The index's bookkeeping.
    void* leaf = nullptr;
    size_t leafLayer = 0;
    /// The leaf's box, kept here so that a collider that has moved within it is not looked up in the tree.
    Bounds filed;
    /// The cells of the index's grid of moves that the box covers; none where it is too wide for the grid.
    std::array<int, 4> filedCells{};
    bool awaitsIndex = false;
    bool awaitsDynamics = false;
    bool isListedAsTrigger = false;
    /// Its place among the index's trigger looks, while it is listed as a trigger.
    size_t triggerLook = 0;
    /// Left out of the simulation until a body comes near.
    bool isParked = false;
    /// The layer of the dynamics' list of parked colliders that holds it, or -1.
    int parkedLayer = -1;
    bool isMirrored = false;
    /// What stands in for it in the simulation while it is mirrored there.
    void* fixture = nullptr;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 localCenter = {}) : Collider(localCenter), size(boxSize) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    void Place(ColliderShape& placed) const override;

    Vec3 size;
};

/// Stands along its object's y. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float capsuleRadius, float capsuleHeight, Vec3 localCenter = {})
        : Collider(localCenter), radius(capsuleRadius), height(capsuleHeight) {}

    float Radius() const { return radius; }
    float Height() const { return height; }
    void SetRadius(float value);
    void SetHeight(float value);

private:
    void Place(ColliderShape& placed) const override;

    float radius;
    float height;
};

class SphereCollider final : public CapsuleCollider {
public:
    explicit SphereCollider(float sphereRadius, Vec3 localCenter = {})
        : CapsuleCollider(sphereRadius, 0, localCenter) {}
};

/// A hollow shell of a few dozen triangles, solid from both sides; under a moving body it acts as their convex hull.
/// Boxes are cheaper and have an inside, so prefer them.
class MeshCollider final : public Collider {
public:
    MeshCollider(std::span<const Vec3> vertices, std::span<const uint32_t> indices);

    void SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices);

private:
    void Place(ColliderShape& placed) const override;

    /// Kept as they were given, so that each corner is placed once however many triangles share it.
    std::vector<Vec3> corners;
    std::vector<uint32_t> cornersOfTriangles;
    mutable std::vector<Vec3> placedCorners;
    Bounds localBounds;
};

} // namespace Roviraz
