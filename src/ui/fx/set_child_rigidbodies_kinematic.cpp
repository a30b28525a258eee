/*
 * Gives all rigidbodies it finds in its object's hierarchy one kinematic state, at the start or
 * whenever Apply is called.
 */
#include "ui/fx/set_child_rigidbodies_kinematic.hpp"

#include "engine/physics/rigidbody.hpp"

namespace Roviraz {

void SetChildRigidbodiesKinematic::OnStart() {
    if (setOnStart) Apply();
}

void SetChildRigidbodiesKinematic::Apply() {
    // Inactive children count too, so a body that is switched on later already has the state.
    const auto bodies = Object().GetAllInChildren<Rigidbody>(Inactive::Include);
    DebugLog("Found {} rigidbodies.", bodies.size());
    for (Rigidbody* body : bodies) {
        body->SetKinematic(kinematicState);
        DebugLog("{} → isKinematic = {}", body->Object().name, kinematicState ? "True" : "False");
    }
}

} // namespace Roviraz
