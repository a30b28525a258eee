/*
 * Keeps a Bullet world beside the scene: it copies rigidbodies and solid colliders in, steps the
 * world, and copies poses and velocities back. `Step` mirrors changed colliders, loads the bodies,
 * fetches parked colliders close to them, links limbs and grabs, runs Bullet, reports contacts and
 * stores the results, and these stages depend on that order. `Interpolate` then places objects
 * between the last two stepped poses. A collider without a mirrored body is pinned in the world,
 * while those of a body become parts of its compound shape. Bodies that sleep undisturbed are
 * marked as resting and skip most stages.
 */
#include "engine/physics/dynamics.hpp"

#include <cstddef>

#include "engine/core/library_time.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/bullet_proxies.hpp"
#include "engine/physics/collider_index.hpp"
#include "engine/physics/contact_reporter.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz {
namespace {

/// Changes of size or place below this many metres are not worth a new shape.
constexpr float ShapeTolerance = 0.004f;
/// A pinned collider that moves faster than this was teleported, and sweeps nothing along. In metres a second.
constexpr float FastestPush = 25;
constexpr float FastestBody = 150;
// A contact point with a gap of up to this counts as touching even where it passed on no impulse.
constexpr float TouchingDistance = 0.02f;
/// What is left of a body's spin after a step in touch with something; without it a ball would never stop.
constexpr float RollingLoss = 0.97f;

/// 0 for each locked axis and 1 for each free one; `first` is the lock of x.
btVector3 FreeAxes(AxisLocks locks, AxisLocks first) {
    // Relies on the locks of y and z being the next two bits after that of x. With y alone locked
    // the result is (1, 0, 1).
    const auto isFree = [&](int axis) { return (static_cast<int>(locks) & (static_cast<int>(first) << axis)) == 0; };
    return {isFree(0) ? 1.f : 0.f, isFree(1) ? 1.f : 0.f, isFree(2) ? 1.f : 0.f};
}

Vec3 Damped(Vec3 velocity, float drag) {
    // Dividing, rather than subtracting a share, keeps a strong drag from turning the velocity
    // round: where drag times the step is 0.25, 0.8 of the velocity is left.
    return velocity / (1 + drag * Time::PhysicsDelta);
}

/// A pinned fixture hands its velocity to what it touches only while Bullet counts it as kinematic.
void SetMotion(btRigidBody& pinned, Vec3 velocity) {
    const bool moves = velocity != Vec3();
    pinned.setCollisionFlags(moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
    // The state is forced because a plain `setActivationState` does not leave
    // `DISABLE_DEACTIVATION`, and a fixture that stopped would stay awake.
    pinned.forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    pinned.setLinearVelocity(ToBullet(velocity));
}

/// From before the step, which is what an impact is judged by.
Vec3 ApproachVelocity(const btCollisionObject& object) {
    // Holds as long as `Report` runs before `Store`, which overwrites the rigidbody's velocity
    // with that from after the step.
    const Dynamics::Body* body = BodyOf(object);
    return body ? body->rigidbody.Velocity() : FromBullet(btRigidBody::upcast(&object)->getLinearVelocity());
}

/// The point that presses hardest, if any counts as touching.
const btManifoldPoint* FirmestPoint(const btPersistentManifold& manifold) {
    const btManifoldPoint* firmest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > TouchingDistance && point.getAppliedImpulse() <= 0) continue;
        if (!firmest || point.getAppliedImpulse() > firmest->getAppliedImpulse()) firmest = &point;
    }
    return firmest;
}

/// A motor on each of the six axes, which gives the body the hand's velocity as far as its strength allows.
std::unique_ptr<btTypedConstraint> FollowingJoint(btRigidBody& body, btRigidBody& hand, const GrabJoint& joint) {
    auto link = std::make_unique<btGeneric6DofSpring2Constraint>(body, hand, btTransform::getIdentity(),
                                                                 btTransform::getIdentity());
    for (int axis = 0; axis < 6; ++axis) {
        // A lower limit above the upper one means none.
        link->setLimit(axis, 1, -1);
        // The motor's target velocity stays at its default of zero, relative to the hand, so the
        // body is driven to move just as the hand does.
        link->enableMotor(axis, true);
        link->setMaxMotorForce(axis, axis < 3 ? joint.maxForce : joint.maxTorque);
    }
    return link;
}

} // namespace

Dynamics::Dynamics(Physics& owner, ColliderIndex& colliders)
    : physics(owner), index(colliders), solver(std::make_unique<Solver>(owner.collisions)) {}

// Services outlive every object, so only the hands of grab joints can still be in Bullet's world.
Dynamics::~Dynamics() {
    for (const auto& grab : grabs) solver->world.removeCollisionObject(&grab->hand);
}

void Dynamics::Add(Rigidbody& rigidbody) {
    // A resting limb may be linked to this one from now on.
    for (size_t at = 0; at < bodies.size(); ++at)
        if (isResting[at]) Disturb(*bodies[at]);
    auto body = std::make_unique<Body>(rigidbody);
    rigidbody.mirror = body.get();
    rigidbody.Object().AddWatcher(rigidbody);
    const auto place =
        std::ranges::upper_bound(bodies, body->depth, {}, [](const auto& other) { return other->depth; });
    // The lists beside `bodies` are filled first, as inserting into `bodies` may invalidate
    // `place`.
    isResting.insert(isResting.begin() + (place - bodies.begin()), 0);
    reaches.insert(reaches.begin() + (place - bodies.begin()), Reach{});
    bodies.insert(place, std::move(body));
}

void Dynamics::Add(GrabJoint& joint) {
    if (std::ranges::any_of(grabs, [&](const auto& grab) { return grab->joint.Get() == &joint; })) return;
    Grab& grab = *grabs.emplace_back(std::make_unique<Grab>(joint));
    grab.hand.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    solver->world.addCollisionObject(&grab.hand);
}

void Dynamics::Remove(Rigidbody& rigidbody) {
    Body* body = Find(&rigidbody);
    // Limbs and grabs hold references to the proxy, so they go before it.
    Unlink(*body);
    solver->world.removeRigidBody(&body->proxy);
    while (!body->parts.empty()) Remove(body->parts.back()->collider);
    std::erase(touching, body);
    rigidbody.Object().RemoveWatcher(rigidbody);
    rigidbody.isResting = false;
    rigidbody.mirror = nullptr;
    const auto place = std::ranges::find(bodies, body, &std::unique_ptr<Body>::get);
    isResting.erase(isResting.begin() + (place - bodies.begin()));
    reaches.erase(reaches.begin() + (place - bodies.begin()));
    bodies.erase(place);
}

void Dynamics::Remove(Collider& collider) {
    if (!std::exchange(collider.isMirrored, false)) return;
    // Otherwise `IsKeptInPlace` would go on dismissing its changes, and it would not be mirrored
    // again.
    if (collider.kept == Collider::Kept::OnBody) collider.kept = Collider::Kept::Anew;
    Fixture& fixture = *static_cast<Fixture*>(std::exchange(collider.fixture, nullptr));
    if (fixture.body) {
        // Bullet must not see the body again until it has a shape without this part.
        solver->world.removeRigidBody(&fixture.body->proxy);
        // `Remove(Rigidbody&)` loops until this list is empty and relies on the part leaving it
        // here.
        std::erase(fixture.body->parts, &fixture);
        fixture.body->needsReshaping = true;
        Disturb(*fixture.body);
    } else {
        solver->RemovePinned(fixture);
        std::erase(moving, &fixture);
    }
    // What leaned on the collider must notice that it is gone. A pinned one is looked for where
    // Bullet last had it, since its object may have moved on.
    WakeAround(fixture.body ? collider.WorldBounds()
                            : Geometry::Box{fixture.pose.position, fixture.pose.rotation, fixture.halfSize}.Extent());
    fixtures.erase(&collider);
}

void Dynamics::Forget(Collider& collider) {
    // `Remove` does not touch the parking lists, which would be left with a pointer to the
    // collider.
    Remove(collider);
    Unlist(collider);
}

void Dynamics::Disturb(Rigidbody& rigidbody) {
    if (Body* body = Find(&rigidbody)) Disturb(*body);
}

void Dynamics::Disturb(Body& body) {
    if (!std::exchange(body.rigidbody.isResting, false)) return;
    const auto at = static_cast<size_t>(std::ranges::find(bodies, &body, &std::unique_ptr<Body>::get) - bodies.begin());
    isResting[at] = 0;
    reaches[at].isKnown = false;
}

/// Loading a body that sleeps, linking its limb, storing it and placing its object between the steps all leave it as
/// it is once its object stands where the body is, until it is moved, woken or changed, or Bullet wakes it.
void Dynamics::Rest(size_t at) {
    Rigidbody& rigidbody = bodies[at]->rigidbody;
    const auto& [from, to] = std::tie(rigidbody.previousPose, rigidbody.steppedPose);
    if (!rigidbody.isSleeping || bodies[at]->needsReshaping || from.position != to.position ||
        from.rotation != to.rotation)
        return;
    // Read, so that the next move of the object or of one above it is heard.
    rigidbody.Object().PoseVersion();
    rigidbody.isResting = true;
    isResting[at] = 1;
}

void Dynamics::Step(ContactReporter& reporter) {
    if (bodies.empty()) return;

    // Fixtures that moved in the last step are stopped first; one that moves again gets its
    // velocity from `Pin`. Without this, a platform that halted would go on pushing.
    for (Fixture* fixture : moving) SetMotion(*fixture->pinned, {});
    moving.clear();
    parkedNow.clear();
    MirrorChanges();
    ShortlistParked();
    for (size_t at = 0; at < bodies.size(); ++at)
        if (!isResting[at]) Load(*bodies[at]);
    isParkedByPlaceReady = false;
    for (size_t at = 0; at < bodies.size(); ++at) MirrorNeighbours(at);
    // A mover that no body came near is still parked here, and leaves Bullet if it was pinned
    // there before.
    for (Collider* collider : changed)
        if (collider->isParked) Remove(*collider);
    // Comes after the loads, since `Load` may reshape a body and so cut limbs, its own and those
    // hanging from it.
    for (size_t at = 0; at < bodies.size(); ++at)
        if (!isResting[at]) LinkLimb(*bodies[at]);
    for (const auto& grab : grabs) Pull(*grab);
    // `Pull` takes the hand out of the world once its joint is gone or connects to nothing, and
    // the missing handle marks the grab as finished.
    std::erase_if(grabs, [](const auto& grab) { return !grab->hand.getBroadphaseHandle(); });

    LibraryTime::Count([this] { solver->Step(); });

    Report(reporter);
    for (size_t at = 0; at < bodies.size(); ++at) {
        Body& body = *bodies[at];
        if (isResting[at] && !body.proxy.isActive()) continue;
        Disturb(body);
        const Pose placed = body.rigidbody.Object().LocalPose();
        Store(body);
        // If `Store` still had to move the object, say from where `Interpolate` left it part way,
        // the body waits another step before it may rest.
        const Pose now = body.rigidbody.Object().LocalPose();
        if (now.position == placed.position && now.rotation == placed.rotation) Rest(at);
    }
}

void Dynamics::Interpolate(float progress) {
    for (size_t at = 0; at < bodies.size(); ++at) {
        if (isResting[at]) continue;
        Rigidbody& rigidbody = bodies[at]->rigidbody;
        // Placing the object now would undo the teleport, which `Load` has yet to take over.
        if (rigidbody.WasTeleported()) continue;
        const auto& [from, to] = std::tie(rigidbody.previousPose, rigidbody.steppedPose);
        if (!rigidbody.interpolate || (from.position == to.position && from.rotation == to.rotation)) {
            rigidbody.PlaceObject(to);
        } else {
            // A progress of 0 gives the pose before the last step and 1 the one after it: from x =
            // 2 to x = 4, 0.25 gives 2.5.
            rigidbody.PlaceObject(
                {Lerp(from.position, to.position, progress), Slerp(from.rotation, to.rotation, progress)});
        }
    }
}

Dynamics::Body* Dynamics::Find(const Rigidbody* rigidbody) {
    return rigidbody ? static_cast<Body*>(rigidbody->mirror) : nullptr;
}

Dynamics::Fixture& Dynamics::PinnedFixture(const Collider& collider) {
    return *static_cast<Fixture*>(collider.fixture);
}

/// Most of what moves is a crowd that walks nowhere near a loose body, and that Bullet is better off not knowing of.
void Dynamics::MirrorChanges() {
    index.TakeChanges(changed);
    // What is read here of each collider lies on the first line after the component's own, and the colliders mostly
    // lie apart: asking for that line of one a few places on lets the memory fetch it meanwhile.
    constexpr size_t FetchAhead = 4;
    for (size_t at = 0; at < changed.size(); ++at) {
        if (at + FetchAhead < changed.size())
            __builtin_prefetch(reinterpret_cast<const std::byte*>(changed[at + FetchAhead]) + sizeof(Component), 1);
        Collider* collider = changed[at];
        if (collider->kept == Collider::Kept::Parked) {
            Park(*collider);
            continue;
        }
        if (IsKeptInPlace(*collider)) continue;
        // One that has just left a body must be taken out of it before that body is loaded.
        const bool wasPart = collider->isMirrored && static_cast<const Fixture*>(collider->fixture)->body;
        if (collider->IsMover() && !wasPart && !Find(collider->AttachedBody())) {
            Park(*collider);
        } else {
            Unpark(*collider);
            Mirror(*collider);
        }
    }
}

/// Its body's moves are most of what a part of a body hears, and are all that it hears where it lies on the body's own
/// object, which nothing else can move without moving the body along.
bool Dynamics::IsKeptInPlace(const Collider& collider) {
    if (collider.kept != Collider::Kept::OnBody) return false;
    const Transform::Placement& placed = collider.Object().WorldPlacement();
    const Quat turn = placed.rotation;
    // The scale is compared exactly. A place that is not finite does not count as kept, so that
    // `Mirror` sees the collider and can take it out.
    return placed.scale == collider.keptScale && IsFinite(placed.position) && IsFinite(Vec3(turn.x, turn.y, turn.z)) &&
           std::isfinite(turn.w);
}

void Dynamics::Park(Collider& collider) {
    collider.isParked = true;
    collider.kept = Collider::Kept::Parked;
    parkedNow.push_back(&collider);
    if (collider.parkedLayer == collider.layer) return;
    Unlist(collider);
    collider.parkedLayer = collider.layer;
    parked[static_cast<size_t>(collider.parkedLayer)].push_back(&collider);
}

void Dynamics::Unpark(Collider& collider) {
    if (collider.kept == Collider::Kept::Parked) collider.kept = Collider::Kept::Anew;
    // The layer's list keeps the collider until the next `ShortlistParked`. One that walks beside
    // a body is parked and unparked in each step, and this way stays listed without being erased
    // and added again.
    if (std::exchange(collider.isParked, false) && collider.parkedLayer >= 0) unparked.push_back(&collider);
}

void Dynamics::Unlist(Collider& collider) {
    if (collider.parkedLayer < 0) return;
    std::erase(parked[static_cast<size_t>(std::exchange(collider.parkedLayer, -1))], &collider);
    std::erase(unparked, &collider);
}

void Dynamics::ShortlistParked() {
    // Past this many, a search of the layer's tree is the cheaper.
    constexpr size_t MostShortlisted = 16;
    for (Collider* collider : unparked)
        if (!collider->isParked && collider->parkedLayer >= 0)
            std::erase(parked[static_cast<size_t>(std::exchange(collider->parkedLayer, -1))], collider);
    unparked.clear();
    // An empty list is still a shortlist, which spares a layer with nobody parked any search; 16
    // entries are still listed, 17 go to the tree.
    for (size_t layer = 0; layer < parked.size(); ++layer)
        shortlists[layer] = parked[layer].size() <= MostShortlisted ? &parked[layer] : nullptr;
}

void Dynamics::MirrorNeighbours(size_t at) {
    constexpr float Margin = 0.3f;
    Reach& known = reaches[at];
    if (isResting[at] && known.isKnown) {
        if (known.hasParts) MirrorParkedNear(known.area, known.layers);
        return;
    }
    const Body& body = *bodies[at];
    known.hasParts = !body.parts.empty();
    // A full search is needed once after the body comes to rest; the area and layers noted here
    // then serve until `Disturb` clears them.
    known.isKnown = isResting[at] != 0;
    if (body.parts.empty()) return;
    // Covers the body, its travel in a step at its last velocity, and the margin: an outer radius
    // of 0.5 and a travel of 0.1 give 0.9.
    const float reach = body.outerRadius + Margin + Length(body.rigidbody.velocity) * Time::PhysicsDelta;
    const Vec3 center = FromBullet(body.proxy.getCenterOfMassPosition());
    known.area = {center - reach, center + reach};
    known.layers = body.TouchedLayers(physics.collisions);
    index.FindIn(known.area, known.layers, shortlists, neighbours);
    for (Collider* collider : neighbours) {
        if (!collider->isParked) continue;
        Unpark(*collider);
        Mirror(*collider);
    }
}

/// What a search of the index would find for a body that has rested since its last search: since then, nothing near
/// it has been filed anew that was not parked in this step.
void Dynamics::MirrorParkedNear(const Bounds& area, LayerMask layers) {
    // The sorted list is built for the first resting body that asks and is shared by the others in
    // this step.
    if (!std::exchange(isParkedByPlaceReady, true)) {
        index.CatchUp();
        parkedByPlace.clear();
        widestParked = 0;
        for (Collider* collider : parkedNow) {
            if (!collider->leaf) continue;
            const Bounds filed = ColliderIndex::FiledBounds(*collider);
            parkedByPlace.push_back({filed, collider});
            widestParked = std::max(widestParked, filed.max.x - filed.min.x);
        }
        std::ranges::sort(parkedByPlace, {}, [](const Parked& parked) { return parked.filed.min.x; });
    }
    neighbours.clear();
    // Nothing that starts further left than the widest box can reach the area: for one from x = 10
    // to 12 and a widest of 1.5, the scan runs from 8.5 to 12.
    auto entry = std::ranges::lower_bound(parkedByPlace, area.min.x - widestParked, {},
                                          [](const Parked& parked) { return parked.filed.min.x; });
    for (; entry != parkedByPlace.end() && entry->filed.min.x <= area.max.x; ++entry) {
        const Bounds& node = entry->filed;
        if (node.max.x >= area.min.x && node.min.z <= area.max.z && node.max.z >= area.min.z &&
            node.min.y <= area.max.y && node.max.y >= area.min.y && entry->collider->isParked &&
            layers.Contains(static_cast<int>(entry->collider->leafLayer)))
            neighbours.push_back(entry->collider);
    }
    if (neighbours.size() > 1) ColliderIndex::SortAsFound(neighbours);
    for (Collider* collider : neighbours) {
        if (!collider->isParked) continue;
        Unpark(*collider);
        Mirror(*collider);
    }
}

void Dynamics::Mirror(Collider& collider) {
    if (collider.IsTrigger() || !IsFinite(collider.Shape().box.center)) return Remove(collider);

    Body* body = Find(collider.AttachedBody());
    if (collider.isMirrored) {
        const auto& fixture = *static_cast<const Fixture*>(collider.fixture);
        // Measured against the size that the fixture was made with, so slow growth adds up: at
        // 0.001 a step, a new shape comes at about the fifth.
        const bool isResized = Distance(fixture.halfSize, collider.Shape().box.halfSize) > ShapeTolerance;
        if (isResized || fixture.body != body || fixture.layer != collider.Layer()) Remove(collider);
    }
    if (!std::exchange(collider.isMirrored, true)) {
        auto made = std::make_unique<Fixture>(collider, body);
        collider.fixture = made.get();
        fixtures[&collider] = std::move(made);
    }
    auto& fixture = *static_cast<Fixture*>(collider.fixture);
    if (!body) return Pin(fixture);
    Attach(fixture, *body);
    // A part on a child object may move against the body, so its changes must still be looked at.
    collider.kept = &body->rigidbody.Object() == &collider.Object() ? Collider::Kept::OnBody : Collider::Kept::Anew;
    collider.keptScale = collider.Object().Scale();
}

void Dynamics::Attach(Fixture& fixture, Body& body) {
    const SceneObject& object = body.rigidbody.Object();
    const Geometry::Box& box = fixture.collider.Shape().box;
    const Pose relative{object.InverseTransformDirection(box.center - object.Position()),
                        Inverse(object.Rotation()) * box.rotation};
    if (std::ranges::find(body.parts, &fixture) == body.parts.end()) {
        body.parts.push_back(&fixture);
    } else if (Distance(relative.position, fixture.pose.position) < ShapeTolerance &&
               Angle(relative.rotation, fixture.pose.rotation) < 1) {
        // The stored pose is left as it is too, so that small shifts add up until they count.
        return;
    }
    fixture.pose = relative;
    // The shape is rebuilt in `Load`, which a resting body would skip if it were not disturbed.
    body.needsReshaping = true;
    Disturb(body);
}

void Dynamics::Pin(Fixture& fixture) {
    const Geometry::Box& box = fixture.collider.Shape().box;
    const Pose before = std::exchange(fixture.pose, {box.center, box.rotation});
    if (!fixture.pinned) {
        fixture.pinned = std::make_unique<btRigidBody>(0, nullptr, fixture.shape.get());
        fixture.pinned->setUserPointer(&fixture.collider);
        // Bullet multiplies these of both sides, so the moving body's own decide.
        fixture.pinned->setFriction(1);
        fixture.pinned->setRestitution(1);
        fixture.pinned->setWorldTransform(ToBullet(fixture.pose));
        SetMotion(*fixture.pinned, {});
        return solver->world.addCollisionObject(fixture.pinned.get());
    }

    const Vec3 velocity = (box.center - before.position) / Time::PhysicsDelta;
    // With a step of 0.02 s, for example, a move of 0.6 m gives 30 m/s and counts as a teleport.
    const bool wasTeleported = Length(velocity) > FastestPush;
    if (wasTeleported) WakeAround(Geometry::Box{before.position, before.rotation, box.halfSize}.Extent());
    SetMotion(*fixture.pinned, wasTeleported ? Vec3() : velocity);
    moving.push_back(&fixture);
    fixture.pinned->setWorldTransform(ToBullet(fixture.pose));
    solver->world.updateSingleAabb(fixture.pinned.get());
}

void Dynamics::WakeAround(const Bounds& area) {
    solver->FindBodiesIn(area, woken);
    for (Body* body : woken) {
        // Both sides are woken, since `Load` puts a proxy back to sleep as long as its rigidbody
        // is asleep.
        body->rigidbody.WakeUp();
        body->proxy.activate();
    }
}

void Dynamics::Reshape(Body& body) {
    const Rigidbody& rigidbody = body.rigidbody;
    // Limbs are anchored relative to the centre of mass, which may move below, so `LinkLimb` must
    // build them anew.
    Unlink(body);
    solver->world.removeRigidBody(&body.proxy);
    body.needsReshaping = false;
    body.centerOffset = Inverse(rigidbody.Rotation()) * (rigidbody.WorldCenterOfMass() - rigidbody.Position());
    // False means no tree for the parts, which are then tested one by one. The old shape goes here
    // while the proxy still points to it, so the proxy had to leave the world first.
    body.shape = std::make_unique<btCompoundShape>(false);
    body.coreRadius = body.outerRadius = 0;
    for (const Fixture* part : body.parts) {
        // Bullet puts the centre of mass at the origin of the shape: a part at height 1 with a
        // centre at 0.4 goes in at 0.6.
        body.shape->addChildShape(ToBullet(Pose{part->pose.position - body.centerOffset, part->pose.rotation}),
                                  part->shape.get());
        // The largest of the parts' thinnest half sizes: boxes of (0.1, 0.5, 0.5) and (0.2, 0.3,
        // 0.4) give 0.2. `StopAtWalls` sweeps with a share of it.
        body.coreRadius = std::max(body.coreRadius, std::min({part->halfSize.x, part->halfSize.y, part->halfSize.z}));
        body.outerRadius =
            std::max(body.outerRadius, Distance(part->pose.position, body.centerOffset) + Length(part->halfSize));
    }
    // Inertia grows in proportion to mass, so `Load` can scale this by the current mass without a
    // new shape.
    if (!body.parts.empty()) body.shape->calculateLocalInertia(1, body.inertiaPerKilogram);
    body.proxy.setCollisionShape(body.shape.get());
}

void Dynamics::Unlink(Body& body) {
    for (const auto& other : bodies) {
        if (!other->limb || (other.get() != &body && other->limbParent != &body)) continue;
        solver->world.removeConstraint(other->limb.get());
        other->limb.reset();
        other->limbParent = nullptr;
        // A resting limb would be passed over by `LinkLimb` in `Step` and stay loose.
        Disturb(*other);
    }
    for (const auto& grab : grabs)
        if (grab->held == &body) Release(*grab);
}

void Dynamics::LinkLimb(Body& body) {
    if (body.limb) return;
    const auto* joint = body.rigidbody.Object().Get<LimbJoint>();
    Body* parent = joint ? Find(joint->ConnectedBody()) : nullptr;
    if (!parent) return;

    // The objects, unlike the bodies, are sure to agree on where the limb sits.
    const SceneObject& above = parent->rigidbody.Object();
    const Vec3 socket = above.InverseTransformDirection(body.rigidbody.Object().Position() - above.Position());
    // Both frames name the origin of the limb's object, as seen from each centre of mass: a socket
    // at height 0.5 on a parent whose centre is at 0.2 lies at 0.3. The linear limits stay at
    // their default of zero, which holds the two points together.
    auto limb = std::make_unique<btGeneric6DofSpring2Constraint>(
        body.proxy, parent->proxy, ToBullet(Pose{-body.centerOffset}),
        ToBullet(Pose{socket - parent->centerOffset, joint->RestRotation()}));
    limb->setAngularLowerLimit(ToBullet(joint->minAngles * DegToRad));
    limb->setAngularUpperLimit(ToBullet(joint->maxAngles * DegToRad));
    for (int axis = 3; axis < 6; ++axis) {
        limb->enableMotor(axis, true);
        limb->setMaxMotorForce(axis, joint->stiffness);
    }
    constexpr int LimbIterations = 30;
    limb->setOverrideNumSolverIterations(LimbIterations);
    // True keeps the two linked bodies from colliding with each other.
    solver->world.addConstraint(limb.get(), true);
    body.limb = std::move(limb);
    body.limbParent = parent;
}

void Dynamics::Pull(Grab& grab) {
    Body* wanted = grab.joint && grab.joint->IsRunning() ? Find(grab.joint->ConnectedBody()) : nullptr;
    if (grab.held != wanted) Release(grab);
    if (!grab.joint || !grab.joint->ConnectedBody()) return solver->world.removeCollisionObject(&grab.hand);
    if (!wanted) return;

    if (!grab.held) {
        grab.held = wanted;
        grab.link = FollowingJoint(wanted->proxy, grab.hand, *grab.joint);
        solver->world.addConstraint(grab.link.get());
    }
    // Closing only a part of the gap in each step smooths over a hand that is moved once a frame, not once a step.
    constexpr float Eagerness = 0.5f / Time::PhysicsDelta;
    const btVector3 at = wanted->proxy.getCenterOfMassPosition();
    // Half of the gap is closed in a step: of 0.4 m, 0.2 is left after one and 0.1 after two, as
    // far as the force and the speed limit allow.
    const Vec3 velocity = (grab.joint->Object().Position() - FromBullet(at)) * Eagerness;
    const Quat turn = grab.joint->Object().Rotation() * Inverse(wanted->rigidbody.pose.rotation);
    // The hand is laid on the body, so that the link sees no offset and the hand's velocity alone
    // does the pulling.
    grab.hand.setWorldTransform(wanted->proxy.getWorldTransform());
    // The vector part is about half the angle for small turns, so about an eighth of the turn is
    // closed in a step. The sign of w picks the shorter way round.
    grab.hand.setAngularVelocity(ToBullet(Vec3(turn.x, turn.y, turn.z) * Sign(turn.w) * Eagerness / 2.f));
    grab.hand.setLinearVelocity(ToBullet(ClampLength(velocity, grab.joint->maxSpeed)));
    wanted->proxy.activate();
}

void Dynamics::Release(Grab& grab) {
    if (grab.link) solver->world.removeConstraint(grab.link.get());
    grab.link.reset();
    grab.held = nullptr;
}

void Dynamics::Load(Body& body) {
    Rigidbody& rigidbody = body.rigidbody;
    btRigidBody& proxy = body.proxy;
    const bool isDisturbed = rigidbody.WasTeleported() || body.needsReshaping;
    if (rigidbody.WasTeleported()) rigidbody.Snap();
    if (body.needsReshaping) Reshape(body);
    if (isDisturbed) rigidbody.WakeUp();
    // A reshaped body is out of the world and has to reach the line below that adds it again,
    // which is why it was woken above.
    if (rigidbody.isSleeping) return proxy.forceActivationState(ISLAND_SLEEPING);
    // `activate` also resets Bullet's sleep timer, so calling it in every step would never let a
    // body fall asleep.
    if (!proxy.isActive() || isDisturbed) proxy.activate(true);

    const float mass = std::max(rigidbody.mass, 0.001f);
    const btVector3 inertia = rigidbody.automaticTensor ? body.inertiaPerKilogram * mass : btVector3(1, 1, 1);
    proxy.setMassProps(mass, inertia * rigidbody.inertiaScale);
    proxy.setLinearFactor(FreeAxes(rigidbody.constraints, AxisLocks::PositionX));
    proxy.setAngularFactor(FreeAxes(rigidbody.constraints, AxisLocks::RotationX));
    proxy.setFriction(rigidbody.friction);
    proxy.setRestitution(rigidbody.bounciness);
    const Pose& pose = rigidbody.pose;
    proxy.setCenterOfMassTransform(ToBullet(Pose{pose.position + pose.rotation * body.centerOffset, pose.rotation}));
    // Comes after the mass is set, by which Bullet decides whether the body is static when it is
    // added.
    if (!proxy.getBroadphaseHandle()) solver->world.addRigidBody(&proxy);

    const Vec3 fall = rigidbody.useGravity ? physics.gravity * Time::PhysicsDelta : Vec3();
    // Drag also bounds the fall: under a gravity of 10 and a drag of 0.5 the speed settles at 20.
    const Vec3 velocity = ClampLength(Damped(rigidbody.velocity + fall, rigidbody.drag), FastestBody);
    // The impulse is handed over once and zeroed. The world tensor is right only after the mass
    // and the transform are set above.
    const Vec3 kick =
        FromBullet(proxy.getInvInertiaTensorWorld() * ToBullet(std::exchange(rigidbody.angularImpulse, {})));
    const Vec3 spin =
        Damped(rigidbody.angularVelocity + kick, rigidbody.angularDrag) * (body.isTouching ? RollingLoss : 1);
    // The factors act on forces and impulses alone, so a velocity along a locked axis is taken out
    // by hand.
    proxy.setLinearVelocity(ToBullet(velocity) * proxy.getLinearFactor());
    proxy.setAngularVelocity(ToBullet(ClampLength(spin, rigidbody.maxAngularSpeed)) * proxy.getAngularFactor());
}

/// Keeps the centre of a fast body on this side of whatever it flew into; the next step finds the contact as usual.
/// Bullet's own sweep lets a small body through a thin wall at some speeds.
Vec3 Dynamics::StopAtWalls(const Body& body, Vec3 center) {
    const Rigidbody& rigidbody = body.rigidbody;
    // `Store` has not replaced the pose yet, so this is the centre before the step.
    Vec3 at = rigidbody.pose.position + rigidbody.pose.rotation * body.centerOffset;
    Vec3 path = center - at;
    // A body whose core radius is 0.1 sweeps a sphere of 0.07, and a path shorter than that is not
    // looked at.
    const float radius = body.coreRadius * 0.7f;
    if (rigidbody.collisionDetection == CollisionDetection::Discrete || body.parts.empty() || Length(path) < radius)
        return center;

    const LayerMask layers = body.TouchedLayers(physics.collisions);
    const SceneObject& root = rigidbody.Object().Root();
    constexpr int MostSlides = 3;
    for (int slide = 0; slide < MostSlides; ++slide) {
        const auto& hits = physics.Cast(at, radius, path, Length(path), layers, Triggers::Ignore,
                                        Geometry::StartInside::HitWhenGoingDeeper);
        const auto wall = std::ranges::find_if(hits, [&](const RayHit& hit) {
            return !Find(hit.collider->AttachedBody()) &&
                   (rigidbody.collidesWithOwnRoot || !hit.collider->Object().IsUnder(root));
        });
        if (wall == hits.end()) return at + path;
        const Vec3 travelled = Normalized(path) * wall->distance;
        at += travelled;
        // What is left of the path runs on along the wall: of (0.3, 0, 0.4), stopped halfway by a
        // normal of (-1, 0, 0), (0, 0, 0.2) remains.
        path = ProjectOnPlane(path - travelled, wall->normal);
    }
    return at;
}

void Dynamics::Store(Body& body) {
    Rigidbody& rigidbody = body.rigidbody;
    const btRigidBody& proxy = body.proxy;
    rigidbody.previousPose = rigidbody.steppedPose;
    rigidbody.isSleeping = !proxy.isActive();
    // A sleeping body keeps its pose to the bit, which `Rest` needs to find the two poses equal.
    if (!rigidbody.isSleeping) {
        const Quat rotation = FromBullet(proxy.getOrientation());
        // The sweep works on the centre of mass, while the pose is that of the object's origin.
        const Vec3 position =
            StopAtWalls(body, FromBullet(proxy.getCenterOfMassPosition())) - rotation * body.centerOffset;
        // A position that is not finite is dropped, and the body stays where it was.
        if (IsFinite(position)) rigidbody.pose = {position, rotation};
    }
    rigidbody.steppedPose = rigidbody.pose;
    rigidbody.velocity = rigidbody.isSleeping ? Vec3() : FromBullet(proxy.getLinearVelocity());
    rigidbody.angularVelocity = rigidbody.isSleeping ? Vec3() : FromBullet(proxy.getAngularVelocity());
    rigidbody.PlaceObject(rigidbody.pose);
}

void Dynamics::Report(ContactReporter& reporter) {
    for (Body* body : touching) body->isTouching = false;
    touching.clear();
    const auto touch = [this](Body* body) {
        if (body && !std::exchange(body->isTouching, true)) touching.push_back(body);
    };
    btDispatcher& dispatcher = *solver->world.getDispatcher();
    asleep.resize(static_cast<size_t>(dispatcher.getNumManifolds()));
    asleepSides.resize(asleep.size());
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        AsleepContact& before = asleep[static_cast<size_t>(i)];
        const bool isAsleep = !a.isActive() && !b.isActive();
        // The entries go by the manifold's place in Bullet's list, which may shift, and a manifold
        // may be reused for another pair, hence the checks of its bodies and points.
        if (isAsleep && before.manifold == &manifold && before.a == &a && before.b == &b &&
            before.points == manifold.getNumContacts()) {
            if (!before.isTouching) continue;
            touch(before.bodyA);
            touch(before.bodyB);
            if (!reporter.NoteAsleepAgain(before.key, before.at)) {
                const AsleepSides& sides = asleepSides[static_cast<size_t>(i)];
                const ContactReporter::Noted noted = reporter.NoteImpact(*sides.first, *sides.second, sides.impact);
                before.key = noted.key;
                before.at = noted.at;
            }
            continue;
        }
        before = {};
        // `isTouching` stays false here, so that leaving early below is remembered as no touch.
        if (isAsleep) before = {&manifold, &a, &b, 0, static_cast<int16_t>(manifold.getNumContacts())};
        const btManifoldPoint* point = FirmestPoint(manifold);
        if (!point) continue;
        Collider* first = ColliderOf(a, point->m_index0);
        Collider* second = ColliderOf(b, point->m_index1);
        if (!first || !second) continue;
        touch(BodyOf(a));
        touch(BodyOf(b));
        // The normal on B points towards A, and the velocity is B's less A's, which is how the
        // first collider sees it.
        const ContactReporter::Impact impact{FromBullet(point->getPositionWorldOnB()),
                                             FromBullet(point->m_normalWorldOnB),
                                             ApproachVelocity(b) - ApproachVelocity(a), isAsleep};
        const ContactReporter::Noted noted = reporter.NoteImpact(*first, *second, impact);
        if (isAsleep) {
            before.at = noted.at;
            before.isTouching = true;
            before.bodyA = BodyOf(a);
            before.bodyB = BodyOf(b);
            before.key = noted.key;
            // `NoteImpact` may have swapped the sides for its key; the order kept here is the one
            // that fits `impact`.
            asleepSides[static_cast<size_t>(i)] = {first, second, impact};
        }
    }
}

} // namespace Roviraz
