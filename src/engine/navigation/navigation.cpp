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
        UpdateObstacles();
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
    UpdateObstacles();
    const float seconds = Time::Delta();
    if (seconds <= 0 || agents.IsEmpty()) return;

    const int steps = CeilToInt(seconds / LongestStepSeconds);
    for (int step = 0; step < steps; ++step) {
        for (NavMeshAgent* agent : agents) agent->Steer(seconds / float(steps));
        LibraryTime::Count([&] { mesh->crowd.update(seconds / float(steps), nullptr); });
    }
    for (NavMeshAgent* agent : agents) agent->MoveObject(seconds);
}

void Navigation::UpdateObstacles() {
    for (NavMeshObstacle* obstacle : obstacles) obstacle->Follow(*mesh);
    mesh->Rebuild();
}

} // namespace Roviraz
