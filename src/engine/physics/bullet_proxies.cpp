#include "engine/physics/bullet_proxies.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz {
namespace {

/// Bullet cannot collide with a shape that has no thickness.
constexpr float SmallestHalfSize = 0.005f;

/// Meshes are small, and one that is animated is made anew on every step: sorting it would cost more than it saves.
class UnsortedMeshShape final : public btTriangleMeshShape {
public:
    explicit UnsortedMeshShape(btStridingMeshInterface* mesh) : btTriangleMeshShape(mesh) {
        m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    }
};

btDefaultCollisionConstructionInfo ModestPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

std::unique_ptr<btCollisionShape> PrimitiveFor(const ColliderShape& shape) {
    const Vec3 halfSize = glm::max(shape.box.halfSize, SmallestHalfSize);
    if (shape.kind != ColliderShape::Kind::Capsule) return std::make_unique<btBoxShape>(ToBullet(halfSize));
    if (halfSize.y <= halfSize.x) return std::make_unique<btSphereShape>(halfSize.x);
    return std::make_unique<btCapsuleShape>(halfSize.x, 2 * (halfSize.y - halfSize.x));
}

btVector3 InsideBox(const Geometry::Box& box, Vec3 point) {
    return ToBullet(Inverse(box.rotation) * (point - box.center));
}

std::unique_ptr<btCollisionShape> HullOf(const ColliderShape& shape) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Geometry::Triangle& triangle : shape.Triangles())
        for (const Vec3& corner : triangle) hull->addPoint(InsideBox(shape.box, corner), false);
    hull->setMargin(SmallestHalfSize);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    return hull;
}

bool ShunsOwnRoot(const Dynamics::Body* body) {
    return body && !body->rigidbody.collidesWithOwnRoot;
}

} // namespace

Dynamics::Fixture::Fixture(Collider& mirrored, Body* owner)
    : collider(mirrored), body(owner), layer(mirrored.Layer()), halfSize(mirrored.Shape().box.halfSize) {
    const ColliderShape& placed = collider.Shape();
    if (!placed.HasTriangles()) {
        shape = PrimitiveFor(placed);
    } else if (body) {
        shape = HullOf(placed);
    } else {
        // Bounded by its corners: left to itself, the shape finds its bounds in six passes over every triangle. The
        // triangles themselves wait until something may touch them, which on most layers nothing ever does.
        triangles = std::make_unique<btTriangleMesh>();
        btVector3 lowest = InsideBox(placed.box, placed.corners.front()), highest = lowest;
        for (const Vec3& corner : placed.corners) {
            const btVector3 inside = InsideBox(placed.box, corner);
            lowest.setMin(inside);
            highest.setMax(inside);
        }
        triangles->setPremadeAabb(lowest, highest);
        shape = std::make_unique<UnsortedMeshShape>(triangles.get());
        owesTriangles = true;
    }
}

void Dynamics::Fixture::MakeOwedTriangles() {
    if (!std::exchange(owesTriangles, false)) return;
    // The collider stands where the fixture was last pinned, so its triangles go in around its box as it is now.
    const ColliderShape& placed = collider.Shape();
    const auto own = placed.Triangles();
    const auto corners = static_cast<int>(3 * own.size());
    triangles->preallocateVertices(corners);
    triangles->preallocateIndices(corners);
    for (const Geometry::Triangle& triangle : own)
        triangles->addTriangle(InsideBox(placed.box, triangle[0]), InsideBox(placed.box, triangle[1]),
                               InsideBox(placed.box, triangle[2]));
}

Dynamics::Body::Body(Rigidbody& mirrored) : rigidbody(mirrored), proxy(1, nullptr, nullptr) {
    for (const SceneObject* above = rigidbody.Object().Parent(); above; above = above->Parent()) ++depth;
    proxy.setUserPointer(this);
    proxy.setSleepingThresholds(0.15f, 0.6f);
    // Gravity is ours to add. This also clears the gyroscopic term, with which a thin limb gains spin by itself.
    proxy.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

LayerMask Dynamics::Body::TouchedLayers(const CollisionTable& table) const {
    return (table.Row(parts.front()->layer) | rigidbody.includeLayers) & ~rigidbody.excludeLayers;
}

Dynamics::Body* BodyOf(const btCollisionObject& object) {
    return object.isStaticOrKinematicObject() ? nullptr : static_cast<Dynamics::Body*>(object.getUserPointer());
}

Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
    const Dynamics::Body* body = BodyOf(object);
    if (!body) return static_cast<Collider*>(object.getUserPointer());
    if (body->parts.empty()) return nullptr;
    return &body->parts[static_cast<size_t>(childIndex) < body->parts.size() ? childIndex : 0]->collider;
}

Dynamics::Solver::Solver(const CollisionTable& collisions) : table(collisions), configuration(ModestPools()) {
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(this);
    world.getDispatchInfo().m_timeStep = Time::PhysicsDelta;
    btContactSolverInfo& info = world.getSolverInfo();
    info.m_numIterations = 16;
    info.m_restitutionVelocityThreshold = 1.5f;
    info.m_splitImpulsePenetrationThreshold = -0.01f;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void Dynamics::Solver::Step() {
    world.internalSingleStepSimulation(Time::PhysicsDelta);
}

void Dynamics::Solver::RemovePinned(Fixture& fixture) {
    if (!fixture.owesTriangles) return world.removeCollisionObject(fixture.pinned.get());
    btOverlappingPairCache* pairs = std::exchange(broadphase.m_paircache, &noPairs);
    world.removeCollisionObject(fixture.pinned.get());
    broadphase.m_paircache = pairs;
}

// The broadphase's leaves hold their proxies' boxes, or more, so a leaf that misses the area holds no body that reaches
// it; a walk of the two trees reads a few of their nodes where a walk of every body would read each body.
void Dynamics::Solver::FindBodiesIn(const Bounds& area, std::vector<Body*>& found) {
    found.clear();
    const btDbvtVolume reach = btDbvtVolume::FromMM(ToBullet(area.min), ToBullet(area.max));
    for (const btDbvt& tree : broadphase.m_sets) {
        if (!tree.m_root) continue;
        pending.assign(1, tree.m_root);
        while (!pending.empty()) {
            const btDbvtNode* node = pending.back();
            pending.pop_back();
            if (!Intersect(node->volume, reach)) continue;
            if (node->isinternal()) {
                pending.push_back(node->childs[0]);
                pending.push_back(node->childs[1]);
                continue;
            }
            const auto& proxy = *static_cast<const btBroadphaseProxy*>(node->data);
            Body* body = BodyOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
            if (body && area.Intersects({FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)}))
                found.push_back(body);
        }
    }
}

bool Dynamics::Solver::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
    if (!BodyOf(a) && !BodyOf(b)) return false;
    const Collider* colliderA = ColliderOf(a, 0);
    const Collider* colliderB = ColliderOf(b, 0);
    if (!colliderA || !colliderB) return false;
    if (BodyOf(a) && !BodyOf(a)->TouchedLayers(table).Contains(colliderB->Layer())) return false;
    if (BodyOf(b) && !BodyOf(b)->TouchedLayers(table).Contains(colliderA->Layer())) return false;
    if (ShunsOwnRoot(BodyOf(a)) || ShunsOwnRoot(BodyOf(b))) {
        if (&colliderA->Object().Root() == &colliderB->Object().Root()) return false;
    }
    // Bullet looks at the shapes of a pair that it keeps within this step.
    if (!BodyOf(a)) PinnedFixture(*colliderA).MakeOwedTriangles();
    if (!BodyOf(b)) PinnedFixture(*colliderB).MakeOwedTriangles();
    return true;
}

} // namespace Roviraz
