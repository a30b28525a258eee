/*
 * Moves a capsule through the scene by sweeping it against obstacles gathered once for each move.
 * `Move` works on `probe`, a widened copy of the capsule: it is carried along with moving ground,
 * pushed out of overlaps, then swept up, sideways and down, and only then is the object placed.
 * The sweeps go through `Advance`, which shifts the probe and lists the hits that listeners hear
 * of afterwards. `footing` links one move to the next, holding what the character stood on.
 */
#include "engine/physics/character_controller.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz {
namespace {

/// A move stops this far short of what it hits, so that the seam between two floor slabs is never grazed.
constexpr float Clearance = 0.001f;
// What remains below this counts as used up, which also keeps `Advance` from dividing by a length
// of zero.
constexpr float ShortestMove = 1e-5f;
constexpr int MostSlides = 6;
/// Ground that moves farther than this between two moves was teleported, and leaves its rider behind.
constexpr float LongestCarry = 2;

} // namespace

CollisionFlags CharacterController::Move(Vec3 motion) {
    flags = {};
    if (!IsRunning() || !IsFinite(motion) || Length(motion) < minMoveDistance) return flags;

    probe = Shape().AsCapsule();
    probe.radius += skinWidth * Object().Scale().y;
    // Taken before the carry and the push out of scenery, so the object gets both, while `start`
    // leaves them out of `velocity`. Carried 0.1 and walking 0.05 the same way, it moves 0.15 but
    // its velocity comes from 0.05.
    const Vec3 origin = probe.a;
    const Vec3 carry = FollowFooting();
    const Footing stoodOn = std::exchange(footing, {});
    probe = probe.Moved(carry);
    // The one list serves every sweep of this move, so its reach allows for more than the motion
    // alone.
    GatherObstacles(2 * Length(motion) + StepHeight() + probe.radius);
    LeaveScenery();

    const Vec3 start = probe.a;
    // Rising motion does not count as walking, or a jump would be pulled straight back to the
    // ground.
    const bool isWalking = stoodOn.collider && motion.y <= 0;
    hits.clear();
    MoveUp(motion.y);
    const float levelBefore = Feet();
    MoveSideways(Flat(motion), isWalking ? std::max(Feet(), stoodOn.point.y + carry.y) : Feet());
    const float climbed = Feet() - levelBefore;
    MoveDown(-motion.y);
    if (isWalking && !footing.collider) KeepToGround(climbed + StepHeight());

    const Vec3 displacement = probe.a - start;
    Object().SetPosition(Object().Position() + (probe.a - origin));
    // A listener that moves the character again overwrites `flags`, so this move's own are kept
    // first.
    const CollisionFlags result = flags;
    // By index, since a listener may move the character again.
    for (size_t i = 0; i < hits.size(); ++i) onHit(ControllerHit(hits[i]));
    if (Time::Delta() > 0) velocity = displacement / Time::Delta();
    return result;
}

// Tries rings outward from the point, up to 3.6 m away, and takes the first place that fits. Ring
// 1 has 6 places and ring 2 has 12, which keeps neighbours about 0.3 m apart. Finding nothing
// costs 469 places at three heights, so 1407 overlap tests.
std::optional<Vec3> CharacterController::FindRoomNear(Vec3 point) const {
    constexpr float RingSpacing = 0.3f;
    constexpr int Rings = 12;
    Physics& physics = GetWorld().Service<Physics>();
    const Geometry::Capsule atOrigin = Shape().AsCapsule().Moved(-Object().Position());
    std::vector<Collider*> touched;
    const auto fits = [&](Vec3 place) {
        physics.OverlapCapsule(place + atOrigin.a, place + atOrigin.b, atOrigin.radius, touched, sceneryLayers);
        // The ray refuses a place that has room but lies behind scenery as seen from the point.
        return touched.empty() && !physics.Raycast(point, place - point, Distance(place, point), sceneryLayers);
    };

    for (int ring = 0; ring <= Rings; ++ring) {
        const int places = std::max(1, 6 * ring);
        // The higher ones are for getting onto whatever it lies beside.
        for (const float rise : {0.f, 0.5f, 1.f})
            for (int i = 0; i < places; ++i) {
                const Vec3 offset =
                    Euler(0, 360.f * float(i) / float(places), 0) * Vec3(0, rise, RingSpacing * float(ring));
                if (fits(point + offset)) return point + offset;
            }
    }
    return std::nullopt;
}

void CharacterController::OnEnable() {
    CapsuleCollider::OnEnable();
    velocity = {};
    footing = {};
}

// The carry is how far the point stood on has moved with its collider: a lift that rose 0.05 gives
// 0.05 upward. Footing two radii away or more is forgotten, and the move then does not count as
// walking. Ground that is no mover gives no carry but stays as footing.
Vec3 CharacterController::FollowFooting() {
    const Collider* ground = footing.collider;
    const bool isStillThere = ground && ground->IsRunning() && Distance(footing.point, probe.a) < 2 * probe.radius;
    if (!isStillThere) footing = {};
    if (!isStillThere || !sceneryLayers.Contains(ground->Layer()) || !ground->IsMover()) return {};
    const Vec3 carry = ground->Object().TransformPoint(footing.localPoint) - footing.point;
    return Length(carry) < LongestCarry ? carry : Vec3();
}

void CharacterController::GatherObstacles(float reach) {
    Physics& physics = GetWorld().Service<Physics>();
    const Bounds extent = probe.Extent();
    physics.FindNear({extent.min - reach, extent.max + reach}, obstacles, physics.collisions.Row(Layer()),
                     Triggers::Ignore);
    std::erase_if(obstacles, [&](const Collider* obstacle) { return obstacle->Object().IsUnder(Object()); });
}

void CharacterController::LeaveScenery() {
    // Leaving one obstacle can push the probe into another, so the deepest is looked for anew each
    // round. At a gap of -0.03 the probe moves 0.031, ending 0.001 clear.
    for (int round = 0; round < MostSlides; ++round) {
        Geometry::Gap deepest{-Clearance};
        for (const Collider* obstacle : obstacles) {
            if (!sceneryLayers.Contains(obstacle->Layer())) continue;
            if (const auto gap = obstacle->Shape().GapFrom(probe); gap.distance < deepest.distance) deepest = gap;
        }
        if (deepest.distance >= -Clearance) return;
        probe = probe.Moved(deepest.normal * (Clearance - deepest.distance));
    }
}

/// Moves the probe up to the first obstacle, and leaves in `remaining` what it could not go.
std::optional<ControllerHit> CharacterController::Advance(Vec3& remaining, bool isTrial) {
    const float length = Length(remaining);
    if (length < ShortestMove) return std::nullopt;
    const Vec3 direction = remaining / length;

    std::optional<ControllerHit> first;
    float nearest = length + Clearance;
    for (Collider* obstacle : obstacles) {
        const auto touch =
            obstacle->Shape().Sweep(probe, direction, nearest, Geometry::StartInside::HitWhenGoingDeeper);
        if (!touch || (first && touch->travelled >= nearest)) continue;
        nearest = touch->travelled;
        first = {obstacle, touch->gap.point, touch->gap.normal, direction};
    }

    // The clearance is measured square to the surface, so a slanting approach stops earlier: with
    // a touch at 0.5, head-on travel is 0.499, and at a dot product of -0.5 it is 0.498. The clamp
    // keeps it from backing away.
    const float travel = first ? Clamp(nearest + Clearance / Dot(direction, first->normal), 0, length) : length;
    probe = probe.Moved(direction * travel);
    remaining -= direction * travel;
    if (first && !isTrial) hits.push_back(*first);
    return first;
}

/// A gentle slope, or the edge of a step that is low enough and flat on top.
bool CharacterController::CanStandOn(const ControllerHit& hit, float groundLevel) const {
    const float leastFlatness = std::cos(slopeLimit * DegToRad) - 1e-4f;
    if (hit.normal.y >= leastFlatness) return true;
    if (hit.normal.y < 0.1f || hit.point.y > groundLevel + StepHeight() + 2 * Clearance) return false;

    constexpr float Inward = 0.02f;
    constexpr float Above = 0.1f;
    // On an edge the hit's normal depends on where the round capsule touches, so a thin sweep
    // down, just inside the edge, finds how flat the top is.
    const Vec3 overEdge = hit.point - Normalized(Flat(hit.normal)) * Inward + Axis::Up * Above;
    const auto top =
        hit.collider->Shape().Sweep({overEdge, overEdge}, Axis::Down, 2 * Above, Geometry::StartInside::Skip);
    return top && top->gap.normal.y >= leastFlatness;
}

void CharacterController::MoveUp(float height) {
    Vec3 remaining = Axis::Up * std::max(height, 0.f);
    for (int slide = 0; slide < MostSlides; ++slide) {
        const auto hit = Advance(remaining);
        if (!hit) return;
        flags.above = true;
        // A steeper overhang is slid along instead, with what is left of the rise.
        if (const bool isCeiling = hit->normal.y < -0.7f; isCeiling) return;
        remaining = ProjectOnPlane(remaining, hit->normal);
    }
}

void CharacterController::MoveSideways(Vec3 motion, float groundLevel) {
    Vec3 remaining = motion;
    Vec3 lastWall;
    for (int slide = 0; slide < MostSlides; ++slide) {
        const auto hit = Advance(remaining);
        if (!hit) return;
        remaining = Flat(remaining);
        // With a normal of (-0.6, 0.8, 0) and 0.4 left to go along x, the rise becomes 0.24 / 0.8
        // = 0.3.
        if (CanStandOn(*hit, groundLevel)) {
            // Rising along the surface keeps the whole of the level motion, so slopes and stairs cost no speed.
            remaining.y = std::max(-Dot(remaining, hit->normal) / hit->normal.y, 0.f);
            // The next step is measured from this one, so a single move can climb several stairs.
            groundLevel = std::max(groundLevel, hit->point.y);
            continue;
        }

        flags.sides = true;
        const Vec3 wall = Normalized(Flat(hit->normal));
        remaining -= wall * std::min(Dot(remaining, wall), 0.f);
        // Sliding back into the previous wall, or against the motion asked for, would only jitter
        // in the corner.
        const bool isCornered = Dot(remaining, lastWall) < -ShortestMove || Dot(remaining, motion) <= 0;
        if (isCornered || wall == Vec3()) return;
        lastWall = wall;
    }
}

void CharacterController::MoveDown(float depth) {
    Vec3 remaining = Axis::Down * std::max(depth, 0.f);
    for (int slide = 0; slide < MostSlides && remaining.y < 0; ++slide) {
        const auto hit = Advance(remaining);
        if (!hit) return;
        (hit->normal.y > 0.3f ? flags.below : flags.sides) = true;
        // Standing ends the fall, so it does not creep down gentle slopes; on steeper ones the
        // rest of the drop slides along the surface.
        if (CanStandOn(*hit, Feet())) return StandOn(*hit);
        remaining = ProjectOnPlane(remaining, hit->normal);
    }
}

/// Follows a ramp or a stair down rather than running off it into the air.
void CharacterController::KeepToGround(float depth) {
    // A trial sweep moves the probe too, so without ground to stand on it is put back, and a fall
    // begins from its own height.
    const Geometry::Capsule before = probe;
    Vec3 remaining = Axis::Down * depth;
    const auto hit = Advance(remaining, true);
    if (!hit || !CanStandOn(*hit, Feet())) {
        probe = before;
        return;
    }
    flags.below = true;
    hits.push_back(*hit);
    StandOn(*hit);
}

void CharacterController::StandOn(const ControllerHit& hit) {
    // The world point and the local one must be taken together, since `FollowFooting` compares
    // them to find the carry.
    footing = {hit.collider, hit.point, hit.collider->Object().InverseTransformPoint(hit.point)};
}

} // namespace Roviraz
