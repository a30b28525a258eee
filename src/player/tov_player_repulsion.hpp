#pragma once

#include "engine/core/scene_object.hpp"
#include "engine/physics/layer_mask.hpp"

namespace Roviraz {

class Collider;
class TovPlayerController;

/// Eases the local player out of any other player that it overlaps. It sits on a child of the player.
class TovPlayerRepulsion final : public Component {
public:
    Ref<Collider> capsuleCollider;
    /// The ends of the capsule that looks for others.
    Ref<SceneObject> bottomTransform, topTransform;
    float detectionRadius = 0.5f;
    LayerMask playerLayerMask;
    float repulsionExponent = 2;
    /// Metres a second at a multiplier of 1.
    float coefficient = 0.1f;
    float maxMultiplier = 16;
    /// Anything nearer counts as this many metres.
    float minDistance = 0.1f;

    float CalculateRepulsionMultiplier(float distance) const {
        return std::min(1 / std::pow(distance, repulsionExponent), maxMultiplier);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<TovPlayerController> parentPlayerController;
    std::vector<Collider*> colliders;
};

} // namespace Roviraz
