#include "npc/npc_step_aside.hpp"

#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/tov_player.hpp"

namespace Roviraz {

void NpcStepAside::OnCreate() {
    agent = Object().Get<NavMeshAgent>();
    body = Object().Get<NpcRagdollManager>();
}

void NpcStepAside::OnPhysicsStep() {
    const float seconds = Time::Delta();
    if (!IsServer() || !agent || seconds <= 0) return;
    if (body && body->IsRagdolled()) return home.reset();
    // One that is walking somewhere goes round by itself; one that its agent does not hold is not standing at all.
    const bool standing = home || (agent->IsEnabled() && agent->IsOnNavMesh() && Length(agent->Velocity()) < 0.5f);
    std::erase_if(lastSeen, [](const auto& seen) { return !seen.first; });
    bool stepped = false;
    for (TovPlayer* player : TovPlayer::Instances()) {
        const Vec3 now = player->Object().Position();
        const auto [seen, isNew] = lastSeen.try_emplace(player, now);
        const Vec3 velocity = Flat(now - std::exchange(seen->second, now)) / seconds;
        if (!isNew && standing) stepped = StepAsideFrom(*player, velocity, seconds) || stepped;
    }
    if (!stepped && home) GoBack();
}

bool NpcStepAside::StepAsideFrom(const TovPlayer& player, Vec3 velocity, float seconds) {
    const Vec3 offset = Flat(Object().Position() - player.Object().Position());
    const float distance = Length(offset), speed = Length(velocity);
    if (distance > reach || distance < 0.01f || speed < slowestWalker || speed > fastestWalker) return false;
    const Vec3 heading = velocity / speed;
    if (Dot(heading, offset / distance) < headingCosine) return false;

    if (!home) {
        home = Object().Position();
        // The agent would walk it straight back into the player's way.
        agent->SetEnabled(false);
    }
    const Vec3 right = Cross(Axis::Up, heading);
    // Straight ahead of the player, either side will do; this one is the traveller's own.
    const float side = std::abs(Dot(offset, right)) > 0.01f ? Sign(Dot(offset, right)) : (NetId() % 2 ? 1.f : -1.f);
    const Vec3 wanted = Object().Position() + right * side * sideStepSpeed * seconds;
    if (Distance(Flat(wanted), Flat(*home)) > farthestStep) return true;
    // Only onto the walkable floor, so never into a wall, a desk or a queue's rope.
    if (const std::optional<Vec3> floor = Navigation::Current().SamplePosition(wanted, 0.1f))
        Object().SetPosition(*floor);
    return true;
}

void NpcStepAside::GoBack() {
    agent->SetEnabled(true);
    // A queue sends it to its place again by itself; anyone else waits where it stood.
    if (agent->IsOnNavMesh() && !agent->HasPath()) agent->SetPath(agent->CalculatePath(*home));
    home.reset();
}

} // namespace Roviraz
