#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/contact.hpp"
#include "engine/physics/layer_mask.hpp"

#include <vector>

namespace Roviraz {

/// Carries whatever stands in its box trigger along the escalator, on each peer for itself: the peer's own player
/// through its character controller, loose bodies by their physics. Other players look carried because their own
/// peers carry them.
class EscalatorMover final : public Component, public ContactListener {
public:
    Vec3 moveDirection{0, 1, 0};
    /// Metres a second.
    float speed = 2;
    /// `moveDirection` is in the object's own space.
    bool useLocalDirection = true;
    LayerMask affectedLayers = LayerMask::All();
    /// Only what has a rigid body is carried.
    bool requireRigidbody = false;

    EscalatorMover() { debugLogs = true; }

    size_t TrackedCount() const { return trackedObjects.size(); }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Vec3 Offset() const;

    std::vector<Ref<SceneObject>> trackedObjects;
};

} // namespace Roviraz
