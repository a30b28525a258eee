#include "engine/physics/joint.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"

namespace Roviraz {

void GrabJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody = body;
    if (body) GetWorld().Service<Physics>().NoteLink(*this);
}

} // namespace Roviraz
