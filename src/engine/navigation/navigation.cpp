#include "engine/navigation/navigation.hpp"

#include "engine/core/library_time.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz {
namespace {

/// Steering overshoots in longer steps than this.
constexpr float LongestStepSeconds = 0.04f;
/// How many places on the walks over the agents ask for the lines of an agent that they are yet to reach.
constexpr size_t FetchAhead = 4;

template <class T>
size_t HashOf(std::span<const T> values) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

bool BelongsToObstacle(const Collider& collider) {
    return collider.Object().GetInParent<NavMeshObstacle>();
}

} // namespace

Navigation::Navigation(World& world) : world(world) {
    world.Phase(FramePhase::AfterUpdate).Subscribe([this] { Step(); });
    world.sceneBuilt.Subscribe([this] { mesh.reset(); });
}

Navigation::~Navigation() = default;

Navigation& Navigation::Current() {
    return PerWorld<Navigation>();
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    const auto place = Mesh() ? mesh->Nearest(point, maxDistance) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    if (!Mesh()) return {};
    const auto start = mesh->Nearest(from, 1), goal = mesh->Nearest(to, 1);
    return start && goal ? mesh->FindPath(*start, *goal) : NavPath{};
}

NavMesh* Navigation::Mesh() {
    if (!mesh && NavMeshSurface::Instance()) {
        mesh = std::make_unique<NavMesh>(Bake());
        UpdateObstacles(true);
    }
    return mesh.get();
}

std::shared_ptr<const NavBake> Navigation::Bake() {
    const NavBakeSettings& settings = NavMeshSurface::Instance()->settings;
    std::vector<Geometry::Triangle> triangles =
        world.Service<Physics>().StaticTriangles(settings.layers, BelongsToObstacle);
    std::erase_if(triangles, [&](const Geometry::Triangle& t) {
        return !settings.area.Intersects({glm::min(t[0], glm::min(t[1], t[2])), glm::max(t[0], glm::max(t[1], t[2]))});
    });
    auto& bake = bakes[HashOf<Geometry::Triangle>(triangles) ^ HashOf(std::span(&settings, 1))];
    if (!bake) bake = std::make_shared<const NavBake>(settings, triangles);
    return bake;
}

void Navigation::Step() {
    if (!mesh) return;
    UpdateObstacles(false);
    // Nothing that the step calls adds or takes away an agent.
    if (std::exchange(agentsChanged, false)) {
        walking.clear();
        for (NavMeshAgent* agent : agents) walking.push_back(agent);
    }
    const float seconds = Time::Delta();
    if (seconds <= 0 || walking.empty()) return;

    const int steps = CeilToInt(seconds / LongestStepSeconds);
    for (int step = 0; step < steps; ++step) {
        Steer(seconds / float(steps));
        LibraryTime::Count([&] { mesh->crowd.update(seconds / float(steps), nullptr); });
    }
    MoveObjects(seconds);
}

void Navigation::Steer(float seconds) {
    // An agent's first reads, of itself and then of its member of the crowd, are each a wait on the memory, one agent
    // after another; asked for a few agents ahead, they overlap.
    for (size_t at = 0; at < walking.size(); ++at) {
        if (at + FetchAhead < walking.size()) walking[at + FetchAhead]->FetchForSteering();
        if (at + FetchAhead / 2 < walking.size()) walking[at + FetchAhead / 2]->FetchMember();
        walking[at]->Steer(seconds);
    }
}

void Navigation::MoveObjects(float seconds) {
    // Only an object at the root is left where it stands, and moving one changes nothing that another agent reads
    // before its own move, so those that stay can be told apart first.
    moving.clear();
    for (NavMeshAgent* agent : walking)
        if (agent->TakeStep(seconds)) moving.push_back(agent);
    // Moving an object reads its transform, then its lists of watchers and children, then each of those, every read a
    // wait on the one before: asked for in turn over the next few moves, they come in meanwhile.
    for (size_t at = 0; at < moving.size(); ++at) {
        if (at + 3 < moving.size()) moving[at + 3]->Object().FetchForMove();
        if (at + 2 < moving.size()) moving[at + 2]->Object().FetchWatchersAndChildren();
        if (at + 1 < moving.size()) moving[at + 1]->Object().FetchWhatIsTold();
        moving[at]->MoveObject(seconds);
    }
}

void Navigation::UpdateObstacles(bool isNewMesh) {
    // An obstacle that the mesh has, where it still stands, would change nothing, so only those that it lacks are
    // looked at, in the same order. Working out a pose may move another obstacle, which then joins the list again.
    following.clear();
    if (isNewMesh) {
        unfollowed.clear();
        for (NavMeshObstacle* obstacle : obstacles) following.push_back(obstacle);
    } else {
        std::swap(following, unfollowed);
        std::ranges::sort(following, {}, &NavMeshObstacle::order);
    }
    for (NavMeshObstacle* obstacle : following) obstacle->Follow(*mesh);
    for (NavMeshObstacle* obstacle : following)
        if (!obstacle->isFollowed && std::ranges::find(unfollowed, obstacle) == unfollowed.end())
            unfollowed.push_back(obstacle);
    mesh->Rebuild();
}

} // namespace Roviraz
