#include "engine/navigation/nav_mesh_agent.hpp"

#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/navigation.hpp"

namespace Roviraz {
namespace {

constexpr float FarthestSnap = 3;
constexpr float PatienceSeconds = 1;
constexpr float SlowestTurningSpeed = 0.5f;

float FlatDistance(const float* a, const float* b) {
    return Length(Flat(ToVec3(a) - ToVec3(b)));
}

bool AnyNeighbour(dtCrowd& crowd, const dtCrowdAgent& self, auto matches) {
    return std::ranges::any_of(std::span(self.neis, self.nneis),
                               [&](const dtCrowdNeighbour& near) { return matches(*crowd.getAgent(near.idx)); });
}

} // namespace

NavPath NavMeshAgent::CalculatePath(Vec3 destination) const {
    const dtCrowdAgent* self = Member();
    const auto goal = self ? mesh->Nearest(destination, 1) : std::nullopt;
    return goal ? mesh->FindPath({self->corridor.getFirstPoly(), ToVec3(self->npos)}, *goal) : NavPath{};
}

void NavMeshAgent::SetPath(const NavPath& path) {
    dtCrowdAgent* self = Member();
    if (!self || path.status == PathStatus::Invalid) return;
    // The path that it has been straightening as it walks is better than a fresh one to the same place.
    const bool isKnown = HasPath() && FlatDistance(self->targetPos, &path.destination.x) < 0.01f;
    if (isKnown && path.status == PathStatus::Complete && Status() == PathStatus::Complete) return;

    if (FlatDistance(self->targetPos, &path.destination.x) > 2 * radius) waitSeconds = 0;
    self->corridor.setCorridor(&path.end.x, path.polygons.data(), int(path.polygons.size()));
    self->boundary.reset();
    self->partial = path.status == PathStatus::Partial;
    self->targetState = DT_CROWDAGENT_TARGET_VALID;
    self->targetRef = path.destinationPolygon;
    self->targetReplanTime = 0;
    std::copy_n(&path.destination.x, 3, self->targetPos);
    isResting = false;
}

void NavMeshAgent::ResetPath() {
    if (Member()) mesh->crowd.resetMoveTarget(member);
}

bool NavMeshAgent::HasPath() const {
    const dtCrowdAgent* self = Member();
    return self && self->targetState != DT_CROWDAGENT_TARGET_NONE && self->targetState != DT_CROWDAGENT_TARGET_FAILED;
}

PathStatus NavMeshAgent::Status() const {
    const dtCrowdAgent* self = Member();
    if (!self || self->targetState == DT_CROWDAGENT_TARGET_FAILED) return PathStatus::Invalid;
    return self->targetState == DT_CROWDAGENT_TARGET_VALID && self->partial ? PathStatus::Partial
                                                                            : PathStatus::Complete;
}

float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    const dtCrowdAgent& self = *Member();
    std::array<Vec3, 32> corners;
    int count = 0;
    mesh->crowd.getNavMeshQuery()->findStraightPath(self.npos, self.corridor.getTarget(), self.corridor.getPath(),
                                                    self.corridor.getPathCount(), &corners[0].x, nullptr, nullptr,
                                                    &count, int(corners.size()));
    float length = 0;
    for (int i = 1; i < count; ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

void NavMeshAgent::OnEnable() {
    Navigation& navigation = GetWorld().Service<Navigation>();
    navigation.agents.Add(this);
    navigation.agentsChanged = true;
    Object().AddWatcher(*this);
    JoinCrowd();
}

void NavMeshAgent::OnDisable() {
    Navigation& navigation = GetWorld().Service<Navigation>();
    navigation.agents.Remove(this);
    navigation.agentsChanged = true;
    Object().RemoveWatcher(*this);
    LeaveCrowd();
}

dtCrowdAgent* NavMeshAgent::Member() const {
    return mesh ? mesh->crowd.getEditableAgent(member) : nullptr;
}

void NavMeshAgent::JoinCrowd() {
    mesh = GetWorld().Service<Navigation>().Mesh();
    ReadPlace();
    placed = standing;
    const auto place = mesh ? mesh->Nearest(placed, FarthestSnap) : std::nullopt;
    member = place ? mesh->AddMember(place->point, radius) : -1;
}

void NavMeshAgent::ReadPlace() {
    // Reading the place works the pose out, so that the next move is heard.
    standing = Object().Position();
    hasParent = Object().Parent() != nullptr;
    isDisturbed = false;
}

void NavMeshAgent::LeaveCrowd() {
    if (mesh) mesh->crowd.removeAgent(member);
    member = -1;
    velocity = {};
}

float NavMeshAgent::RoomAhead(const dtCrowdAgent& self) const {
    const float* end = self.corridor.getTarget();
    const float left = FlatDistance(self.npos, end);
    const bool isTaken = AnyNeighbour(mesh->crowd, self, [&](const dtCrowdAgent& other) {
        const float theirs = FlatDistance(other.npos, end);
        return theirs < std::min(left, radius + other.params.radius) && SqrLength(ToVec3(other.vel)) < 1;
    });
    return isTaken ? left - 1.7f * radius : left;
}

bool NavMeshAgent::HasArrived(const dtCrowdAgent& self, float& room) const {
    // Once at rest it puts up with being nudged, or two neighbours would shove each other for ever.
    if (isResting && FlatDistance(self.npos, self.corridor.getTarget()) < 2.4f * radius) return true;
    if (!HasPath()) return true;
    room = RoomAhead(self);
    return room < stoppingDistance;
}

// Steering alone leaves an agent treading on the spot when others fill its way. Near its goal it had better wait for
// them to leave; anywhere else, such as face to face in an aisle, it breathes in and pushes past.
void NavMeshAgent::NoticeBeingHeldUp(const dtCrowdAgent& self, float seconds) {
    waitSeconds -= seconds;
    squeezeSeconds -= seconds;
    heldUpSeconds += seconds;
    const bool isTrying = self.params.maxSpeed > 0;
    if (!isTrying || FlatDistance(self.npos, &foothold.x) > 2 * radius) {
        foothold = ToVec3(self.npos);
        heldUpSeconds = 0;
    }
    if (heldUpSeconds < PatienceSeconds) return;
    heldUpSeconds = 0;
    if (FlatDistance(self.npos, self.corridor.getTarget()) < 5 * radius) {
        waitSeconds = 4 * PatienceSeconds;
    } else {
        squeezeSeconds = PatienceSeconds;
    }
}

void NavMeshAgent::Steer(float seconds) {
    dtCrowdAgent* self = Member();
    if (isDisturbed) ReadPlace();
    if (!self || self->state == DT_CROWDAGENT_STATE_INVALID || SqrDistance(standing, placed) > 1e-4f) {
        LeaveCrowd();
        return JoinCrowd();
    }
    NoticeBeingHeldUp(*self, seconds);
    // The room ahead matters only to an agent that goes on, which has had it worked out on the way; one that has
    // arrived or waits stands still whatever its neighbours do.
    float room = 0;
    isResting = HasArrived(*self, room);
    // The crowd's own braking starts too late for a brisk walk, which would overshoot and circle.
    self->params.maxSpeed = isResting || waitSeconds > 0 ? 0 : std::min(speed, std::sqrt(1.4f * acceleration * room));
    self->params.maxAcceleration = acceleration;
    self->params.radius = squeezeSeconds > 0 ? 0.3f * radius : radius;
    self->params.updateFlags = self->params.maxSpeed > 0 ? DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS : 0;

    // Dodging is dear, shies away from walls, and would mean hovering just short of a goal that has company.
    const auto isAhead = [&](const dtCrowdAgent& other) {
        return Dot(ToVec3(other.npos) - ToVec3(self->npos), ToVec3(self->dvel)) > 0;
    };
    if (self->params.maxSpeed > 0 && room > 2 * radius && squeezeSeconds <= 0 &&
        AnyNeighbour(mesh->crowd, *self, isAhead))
        self->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

void NavMeshAgent::FetchForSteering() const {
    const auto* lines = reinterpret_cast<const char*>(this);
    for (size_t line = 0; line < sizeof(NavMeshAgent); line += 64) __builtin_prefetch(lines + line);
}

void NavMeshAgent::FetchMember() const {
    const dtCrowdAgent* self = Member();
    if (!self) return;
    // Its state and its corridor's end lead it, and what steering reads of the rest lies from its neighbours on.
    __builtin_prefetch(self);
    const auto* end = reinterpret_cast<const char*>(self + 1);
    for (const auto* line = reinterpret_cast<const char*>(self->neis); line < end; line += 64) __builtin_prefetch(line);
    __builtin_prefetch(end - 1);
}

bool NavMeshAgent::TakeStep(float seconds) {
    const dtCrowdAgent* self = Member();
    if (!self) return false;
    // The mesh floats up to a cell above the ground that it was baked from.
    const Vec3 position = ToVec3(self->npos) - Vec3(0, NavBake::CellHeight, 0);
    velocity = ClampLength((position - placed) / seconds, Length(ToVec3(self->vel)));
    const bool turns = Length(Flat(velocity)) > SlowestTurningSpeed && !isResting;
    // Putting an object at the root where it already stands would change nothing, so it is not even looked at.
    if (turns || isDisturbed || hasParent || !(position == standing)) return true;
    placed = standing;
    return false;
}

void NavMeshAgent::MoveObject(float seconds) {
    const Vec3 position = ToVec3(Member()->npos) - Vec3(0, NavBake::CellHeight, 0);
    const Vec3 heading = Flat(velocity);
    SceneObject& object = Object();
    if (Length(heading) > SlowestTurningSpeed && !isResting) {
        object.SetPose({position, RotateTowards(object.Rotation(), LookRotation(heading), angularSpeed * seconds)});
    } else {
        object.SetPosition(position);
    }
    ReadPlace();
    placed = standing;
}

} // namespace Roviraz
