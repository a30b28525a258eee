#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/dynamics.hpp"
#include "engine/physics/joint.hpp"

// What stands in Bullet for our colliders, bodies and joints. Only for the .cpp files of this folder.
namespace Roviraz {

class CollisionTable;

/// A solid collider. It is either a part of a moving body, or pinned: a body of its own that nothing can push.
struct Dynamics::Fixture {
    Fixture(Collider& mirrored, Body* owner);

    /// A pinned mesh is handed to Bullet with its bounds alone, and its triangles only once a pair with it is kept.
    void MakeOwedTriangles();

    Collider& collider;
    Body* const body;
    const int layer;
    const Vec3 halfSize;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    /// Relative to the body's object, or to the world when pinned.
    Pose pose;
    std::unique_ptr<btRigidBody> pinned;
    bool owesTriangles = false;
};

/// A body that is not kinematic. Bullet's origin is its centre of mass.
struct Dynamics::Body {
    explicit Body(Rigidbody& mirrored);

    /// It goes by the layer of its first part, which must exist.
    LayerMask TouchedLayers(const CollisionTable& table) const;

    Rigidbody& rigidbody;
    int depth = 0;
    std::vector<Fixture*> parts;
    bool needsReshaping = true;
    std::unique_ptr<btCompoundShape> shape;
    btRigidBody proxy;
    /// From the object's origin, along its axes.
    Vec3 centerOffset;
    btVector3 inertiaPerKilogram{1, 1, 1};
    /// Of the largest sphere inside it.
    float coreRadius = 0;
    /// Of the sphere about the centre of mass that holds it.
    float outerRadius = 0;
    bool isTouching = false;

    std::unique_ptr<btTypedConstraint> limb;
    Body* limbParent = nullptr;
};

/// Holds a body to a hand that is put on it before each step, moving toward where it should be.
struct Dynamics::Grab {
    explicit Grab(GrabJoint& mirrored) : joint(mirrored) {}

    Ref<GrabJoint> joint;
    Body* held = nullptr;
    btEmptyShape nothing;
    btRigidBody hand{0, nullptr, &nothing};
    std::unique_ptr<btTypedConstraint> link;
};

/// The collider of `object` that a contact's child index names; null for a body without any.
Collider* ColliderOf(const btCollisionObject& object, int childIndex);
/// Null for a pinned fixture.
Dynamics::Body* BodyOf(const btCollisionObject& object);

/// Bullet's world with all that it is made of.
class Dynamics::Solver final : private btOverlapFilterCallback {
public:
    explicit Solver(const CollisionTable& collisions);

    /// Exactly one step, with none of the bookkeeping that walks every pinned fixture.
    void Step();
    /// Takes a pinned fixture out of the world. Bullet walks every pair twice to drop the fixture's own, which one
    /// that still owes its triangles has never had.
    void RemovePinned(Fixture& fixture);
    /// Replaces the contents of `found` with the bodies whose boxes in the broadphase reach into `area`. A body that
    /// Bullet lets sleep keeps the box that it had when it fell asleep.
    void FindBodiesIn(const Bounds& area, std::vector<Body*>& found);

private:
    class SteppedWorld final : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::internalSingleStepSimulation;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    const CollisionTable& table;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    /// Stands in for the broadphase's pairs while a fixture without any is taken out.
    btHashedOverlappingPairCache noPairs;
    btSequentialImpulseConstraintSolver constraints;
    /// The nodes of the broadphase's trees that a search has yet to look into, kept to save allocating.
    std::vector<const btDbvtNode*> pending;

public:
    SteppedWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

} // namespace Roviraz
