#pragma once

#include "engine/core/singleton.hpp"

// The places in a scene that travellers head for. There is one of each; a second destroys its own object.
namespace Roviraz {

/// The disc that new arrivals walk into.
class NpcEnterTarget final : public Component, public Singleton<NpcEnterTarget> {
public:
    float radius = 10;

    Vec3 GetPointInEnterTarget() const;
    void OnCreate() override { ClaimInstanceOrDestroy(); }
};

/// The disc behind the gate where boarding travellers leave the game.
class NpcExitTarget final : public Component, public Singleton<NpcExitTarget> {
public:
    float radius = 10;

    Vec3 GetPointInExitTarget() const;
    void OnCreate() override { ClaimInstanceOrDestroy(); }
};

class NpcShoppingTargets final : public Component, public Singleton<NpcShoppingTargets> {
public:
    std::vector<Vec3> shoppingTargets;

    std::optional<Vec3> GetRandomShoppingTarget() const;
    void OnCreate() override { ClaimInstanceOrDestroy(); }
};

/// A step to any point of a level disc, all alike likely.
Vec3 RandomPlanarOffset(float radius);

} // namespace Roviraz
