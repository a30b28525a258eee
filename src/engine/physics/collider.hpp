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
    /// A mesh's corners where they stand, each once, and only those that its triangles use.
    std::vector<Vec3> corners;

    bool HasTriangles() const { return cornersOfTriangles && !cornersOfTriangles->empty(); }
    /// A mesh's own, made from its corners when first asked for: an animated mesh that nothing comes near is placed
    /// far more often than it is looked at.
    std::span<const Geometry::Triangle> Triangles() const;

    Geometry::Capsule AsCapsule() const;
    /// To the nearest triangle, for a mesh.
    Geometry::Gap GapFrom(const Geometry::Capsule& probe) const;
    std::optional<Geometry::Touch> Sweep(const Geometry::Capsule& probe, Vec3 direction, float length,
                                         Geometry::StartInside startInside) const;
    /// Against a box, a mesh counts as the box around it.
    bool Overlaps(const ColliderShape& other) const;

private:
    friend class MeshCollider;

    /// The mesh's, three to a triangle.
    const std::vector<uint32_t>* cornersOfTriangles = nullptr;
    mutable std::vector<Geometry::Triangle> triangles;
    mutable bool areTrianglesStale = false;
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
    void OnLayerChanged() override;
    void OnParentChanged() override;

protected:
    Collider(Vec3 localCenter, Vec3 sizes) : center(localCenter), dimensions(sizes) {}

    /// Fills in the shape from the object's present pose.
    virtual void Place(ColliderShape& placed) const = 0;
    void MarkChanged();

private:
    friend class ColliderIndex;
    friend class Dynamics;

    void OnPoseChanged() override;
    void NoteChange();

    // In the order of use. Hearing of a move, the physics' list of changes and parking a collider that moves alone
    // read the first line after the component's own; filing it in the index and placing its shape, the next two.
    Physics* physics = nullptr;
    bool awaitsIndex = false;
    bool awaitsDynamics = false;
    bool hasMoved = false;
    mutable bool isShapeStale = true;
    mutable bool isBodyStale = true;
    bool isTrigger = false;
    bool isListedAsTrigger = false;
    /// Left out of the simulation until a body comes near.
    bool isParked = false;
    bool isMirrored = false;
    /// The layer of the dynamics' list of parked colliders that holds it, or -1.
    int8_t parkedLayer = -1;
    /// Its object's, kept here while it is enabled, so that filing and parking it need not read the object.
    int8_t layer = 0;
    /// What the physics' list of changes last made of it, for as long as only moves of its object have been heard
    /// since: those leave a parked collider parked, and a part of a body on its own object where it is on the body,
    /// unless they changed the object's scale from `keptScale`.
    enum class Kept : uint8_t { Anew, Parked, OnBody };
    Kept kept = Kept::Anew;
    Vec3 keptScale{1};
    mutable Ref<Rigidbody> body;
    /// The index's bookkeeping.
    void* leaf = nullptr;
    size_t leafLayer = 0;
    /// The leaf's box, kept here so that a collider that has moved within it is not looked up in the tree.
    Bounds filed;
    /// The cells of the index's grid of moves that the box covers; none where it is too wide for the grid.
    std::array<int, 4> filedCells{};
    Vec3 center;

protected:
    /// What the kind of collider places its shape by: a box's size, or a capsule's radius and height.
    Vec3 dimensions;

private:
    mutable ColliderShape shape;
    /// Its place among the index's trigger looks, while it is listed as a trigger.
    size_t triggerLook = 0;
    /// What stands in for it in the simulation while it is mirrored there.
    void* fixture = nullptr;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 localCenter = {}) : Collider(localCenter, boxSize) {}

    Vec3 Size() const { return dimensions; }
    void SetSize(Vec3 value);

private:
    void Place(ColliderShape& placed) const override;
};

/// Stands along its object's y. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float capsuleRadius, float capsuleHeight, Vec3 localCenter = {})
        : Collider(localCenter, {capsuleRadius, capsuleHeight, 0}) {}

    float Radius() const { return dimensions.x; }
    float Height() const { return dimensions.y; }
    void SetRadius(float value);
    void SetHeight(float value);

private:
    void Place(ColliderShape& placed) const override;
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

    /// Those that the triangles use, in the order of their first use, so that each is placed once however many
    /// triangles share it.
    std::vector<Vec3> corners;
    std::vector<uint32_t> cornersOfTriangles;
    /// For each corner given, where it is kept; kept to save allocating.
    std::vector<uint32_t> keptAt;
    Bounds localBounds;
};

} // namespace Roviraz
