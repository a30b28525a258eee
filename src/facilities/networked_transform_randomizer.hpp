#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

/// A place that something may be put, and its chance against the others.
struct RandomizedTransform {
    float weight = 1;
    Ref<SceneObject> transform;
};

/// Puts an object in one of several places, the same on every peer: when the host starts, and anew for each match.
class NetworkedTransformRandomizer final : public NetComponent {
public:
    Ref<SceneObject> targetTransform;
    std::vector<RandomizedTransform> randomizedTransforms;

    Synced<int> selectedIndex{this, -1, &NetworkedTransformRandomizer::OnSelectedIndexChanged};

    /// A place of weight 0 is never drawn, unless all are.
    void ServerSelectRandom();
    /// Gives where the object then stands.
    Vec3 ServerSelectIndex(int index);

private:
    void OnStartServer() override;
    void OnStopServer() override;
    void OnSelectedIndexChanged();
};

} // namespace Roviraz
