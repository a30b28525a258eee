/*
 * Makes the traveller's body kinematic and, on the server, turns each contact with a pushable prop
 * into a push based on the agent's velocity.
 */
#include "npc/npc_rb_pusher.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Roviraz {

void NpcRbPusher::OnCreate() {
    auto* rb = Object().Get<Rigidbody>();
    if (!rb) return;
    // Contacts cannot move a kinematic body, so the agent alone decides where the traveller goes.
    rb->SetKinematic(true);
    rb->useGravity = false;
    rb->interpolate = false;
}

void NpcRbPusher::Shove(const Collision& collision) const {
    if (!IsServer()) return;
    const auto* pushable = collision.other.Object().GetInParent<TovPlayerPushable>();
    const auto* agent = Object().Get<NavMeshAgent>();
    if (!pushable || !agent) return;
    // Never downwards, which would only press the prop into the floor.
    const Vec3 direction{-collision.normal.x, std::max(-collision.normal.y, 0.f), -collision.normal.z};
    // The direction is not brought back to unit length: a normal of (0.6, 0.8, 0) becomes (-0.6,
    // 0, 0).
    pushable->ServerPush(push, direction, agent->Velocity(), collision.point);
}

} // namespace Roviraz
