#pragma once

#include <map>

#include "engine/core/scene_object.hpp"
#include "engine/physics/contact.hpp"

namespace Roviraz {

class ContrabandScreen;

/// The walk-through gate's trigger. It judges whatever enters as a whole, by its root, and on the host flashes the
/// verdict. It only shows: nothing counts as scanned by it.
class ContrabandDetector final : public Component, public ContactListener {
public:
    Ref<ContrabandScreen> screen;
    /// After a verdict nobody gets one for the first of these, and the same root not for the second.
    float scanCooldownSeconds = 1.5f;
    float perPlayerCooldownSeconds = 1.5f;

private:
    void OnTriggerEnter(Collider& other) override;
    void RunDetection(SceneObject& root);

    double nextAllowedScanTime = 0;
    std::map<Ref<SceneObject>, double> nextAllowedByRoot;
    int decisionCount = 0;
};

} // namespace Roviraz
