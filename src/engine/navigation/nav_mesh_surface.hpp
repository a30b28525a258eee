#pragma once

#include "engine/core/singleton.hpp"
#include "engine/physics/layer_mask.hpp"

namespace Roviraz {

/// Where a navigation mesh is baked, and for whom. Lengths are in metres.
struct NavBakeSettings {
    Bounds area;
    /// The colliders that count. Those that have a body or belong to a `NavMeshObstacle` never do.
    LayerMask layers = LayerMask::All();
    float agentRadius = 0.4f;
    float agentHeight = 2;
    float stepHeight = 0.25f;
    float steepestDegrees = 40;
    float cellSize = 0.2f;
};

/// Gives the scene a navigation mesh. It is baked when first needed, so a peer that steers nobody never pays for it.
class NavMeshSurface final : public Component, public Singleton<NavMeshSurface> {
public:
    explicit NavMeshSurface(const NavBakeSettings& settings) : settings(settings) {}

    const NavBakeSettings settings;

    void OnCreate() override { ClaimInstance(); }
};

} // namespace Roviraz
