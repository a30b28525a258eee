#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/contact.hpp"

// Both act for the local player alone.
namespace Roviraz {

class BoxCollider;

/// A trigger that sends an officer who walks into it back to the spawn.
class TeleportLocalAgentsBackToSpawn final : public Component, public ContactListener {
    void OnTriggerEnter(Collider& other) override;
};

/// Frees an officer who is caught behind the gate's door when it shuts.
class TeleportLocalPlayerAgentIfStuck final : public Component {
public:
    Ref<BoxCollider> teleportZone;

private:
    void OnPhysicsStep() override;
};

} // namespace Roviraz
