#include "engine/physics/joint.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz {

void LimbJoint::Connect(Rigidbody& parent) {
    connectedBody = parent;
    restRotation = Inverse(parent.Object().Rotation()) * Object().Rotation();
    // A body at rest is linked to its parent on the next step all the same.
    if (Rigidbody* own = Object().Get<Rigidbody>()) own->StopResting();
}

void GrabJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody = body;
    if (body) GetWorld().Service<Physics>().NoteLink(*this);
}

} // namespace Roviraz
