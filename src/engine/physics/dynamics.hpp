#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/collider_index.hpp"
#include "engine/physics/contact_reporter.hpp"

namespace Roviraz {

class Collider;
class ColliderIndex;
class ContactReporter;
class GrabJoint;
class Physics;
class Rigidbody;

/// Mirrors the bodies that move, and the colliders that they can hit, into Bullet, and steps them. Internal to physics.
class Dynamics {
public:
    Dynamics(Physics& owner, ColliderIndex& colliders);
    ~Dynamics();

    void Add(Rigidbody& rigidbody);
    void Add(GrabJoint& joint);
    void Remove(Rigidbody& rigidbody);
    void Remove(Collider& collider);
    /// For a collider that leaves the index.
    void Forget(Collider& collider);
    /// For a resting body that has been moved, woken or changed.
    void Disturb(Rigidbody& rigidbody);

    void Step(ContactReporter& reporter);
    /// Puts objects that far along from the step before the last to the last.
    void Interpolate(float progress);

    // Defined in bullet_proxies.hpp.
    struct Body;
    struct Fixture;
    struct Grab;
    class Solver;

private:
    static Body* Find(const Rigidbody* rigidbody);
    /// What stands in for a mirrored collider that has no body.
    static Fixture& PinnedFixture(const Collider& collider);
    void Disturb(Body& body);
    void Rest(size_t at);
    void MirrorChanges();
    /// Whether a changed collider's place on its body cannot have changed since it was last mirrored.
    static bool IsKeptInPlace(const Collider& collider);
    void Park(Collider& collider);
    void Unpark(Collider& collider);
    void Unlist(Collider& collider);
    void ShortlistParked();
    void MirrorNeighbours(size_t at);
    void MirrorParkedNear(const Bounds& area, LayerMask layers);
    void Mirror(Collider& collider);
    void Attach(Fixture& fixture, Body& body);
    void Pin(Fixture& fixture);
    void WakeAround(const Bounds& area);
    void Reshape(Body& body);
    void Unlink(Body& body);
    void LinkLimb(Body& body);
    void Pull(Grab& grab);
    void Release(Grab& grab);
    void Load(Body& body);
    Vec3 StopAtWalls(const Body& body, Vec3 center);
    void Store(Body& body);
    void Report(ContactReporter& reporter);

    Physics& physics;
    ColliderIndex& index;
    std::unique_ptr<Solver> solver;
    /// Parents come before their children, since placing a parent moves the child's object.
    std::vector<std::unique_ptr<Body>> bodies;
    /// Beside `bodies`: those that rest, which each step passes over, since its work on them would change nothing.
    std::vector<uint8_t> isResting;
    /// Those that the last step found in touch.
    std::vector<Body*> touching;
    /// What the last step's report made of each contact between two sides asleep, beside Bullet's list of contacts.
    /// While both sides sleep Bullet neither refreshes nor solves their points, so the report says the same again.
    /// What the report reads of each such contact in every step lies on a line of its own.
    struct alignas(64) AsleepContact {
        const void* manifold = nullptr;
        const void* a = nullptr;
        const void* b = nullptr;
        /// Where the reporter last had the pair.
        uint32_t at = 0;
        int16_t points = 0;
        /// Whether anything counted as touching.
        bool isTouching = false;
        Body* bodyA = nullptr;
        Body* bodyB = nullptr;
        ContactReporter::Key key;
    };
    std::vector<AsleepContact> asleep;
    /// Beside `asleep`: what the pair is noted anew with, should the reporter have lost it.
    struct AsleepSides {
        Collider* first = nullptr;
        Collider* second = nullptr;
        ContactReporter::Impact impact;
    };
    std::vector<AsleepSides> asleepSides;

    /// Where each body last looked for parked colliders near it, beside `bodies`.
    struct Reach {
        Bounds area;
        LayerMask layers;
        bool hasParts = false;
        /// It has rested since then, so that any parked collider there was found then, or has been parked since.
        bool isKnown = false;
    };
    std::vector<Reach> reaches;
    /// The colliders parked in this step, by where they begin along x, so that a resting body looks among those
    /// alone, and only where they might reach it.
    struct Parked {
        Bounds filed;
        Collider* collider;
    };
    std::vector<Collider*> parkedNow;
    std::vector<Parked> parkedByPlace;
    bool isParkedByPlaceReady = false;
    float widestParked = 0;
    std::vector<std::unique_ptr<Grab>> grabs;
    std::unordered_map<const Collider*, std::unique_ptr<Fixture>> fixtures;
    /// The pinned fixtures that moved into this step.
    std::vector<Fixture*> moving;
    std::vector<Collider*> changed;
    std::vector<Collider*> neighbours;
    /// Those near a collider that left the simulation or was teleported, kept to save allocating.
    std::vector<Body*> woken;
    /// By layer, every parked collider that is in the index, and some that have been taken out of the simulation since.
    std::array<std::vector<Collider*>, 32> parked;
    /// Those on the lists that have been taken into the simulation since the lists were last shortened.
    std::vector<Collider*> unparked;
    /// The layers with few parked colliders, where those are looked for among these lists instead of the whole layer.
    ColliderIndex::Shortlists shortlists{};
};

} // namespace Roviraz
