#pragma once

#include "engine/physics/rigidbody.hpp"

namespace Roviraz {
class Collider;
}

namespace Roviraz::Tovrin {

/// Gives its object a body, with these settings, only while it should move by itself rather than in somebody's hand or
/// by the host's word. Its colliders outlast the body.
class EphemeralRigidbody final : public Component, public BodySettings {
public:
    bool enableCollidersOnAwake = true;

    /// These two speak of the body; the component itself has nothing to switch.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool value);
    /// Null while disabled.
    Roviraz::Rigidbody* Rigidbody() const { return body; }

    /// Those on and under its object when it was created.
    const std::vector<Ref<Collider>>& Colliders() const { return colliders; }
    bool AreCollidersEnabled() const { return areCollidersEnabled; }
    void SetCollidersEnabled(bool value);
    /// That of the first collider, or 0.
    int CollidersLayer() const;
    void SetCollidersLayer(int layer);

    void OnCreate() override;

private:
    std::vector<Ref<Collider>> colliders;
    Ref<Roviraz::Rigidbody> body;
    bool isEnabled = false;
    bool areCollidersEnabled = false;
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::EphemeralRigidbody;
}
