#include "npc/npc_step_aside.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "npc/npc_ragdoll_manager.hpp"
#include "player/tov_player.hpp"

namespace Roviraz {
namespace {

/// Where every player was at the last two physics steps at which any traveller looked, which the host knows for every
/// player: the same for the whole crowd, so read once a step rather than once for each traveller.
struct PlayersSeen {
    struct Seen {
        Ref<TovPlayer> player;
        Vec3 now;
        /// At the look before, unless the player was not there.
        std::optional<Vec3> before;
        /// Flat, from the look before to this one, and its length: zero while `before` is not known.
        Vec3 velocity{};
        float speed = 0;
    };

    /// At a look of this step, the first of which reads where the players are now, `seconds` after the look before.
    void Look(double step, float seconds) {
        if (step == at) return;
        lastAt = std::exchange(at, step);
        std::swap(last, players);
        players.clear();
        for (TovPlayer* player : TovPlayer::Instances()) {
            const auto before =
                std::ranges::find_if(last, [&](const Seen& seen) { return seen.player.Get() == player; });
            Seen& seen = players.emplace_back(Seen{player, player->Object().Position(),
                                                   before == last.end() ? std::nullopt : std::optional(before->now)});
            if (!seen.before) continue;
            seen.velocity = Flat(seen.now - *seen.before) / seconds;
            seen.speed = Length(seen.velocity);
        }
    }

    /// Whether a player whose speed passes `isWalking` is within `reach` of `position` on the flat, where they are now.
    bool AnyoneWithin(Vec3 position, float reach, const auto& isWalking) const {
        return std::ranges::any_of(players, [&](const Seen& seen) {
            return seen.player && seen.before && isWalking(seen.speed) &&
                   Length(Flat(position - seen.player->Object().Position())) <= reach;
        });
    }

    double at = -1;
    double lastAt = -1;
    std::vector<Seen> players;
    /// The look before's, kept for its storage.
    std::vector<Seen> last;
};

} // namespace

void NpcStepAside::OnCreate() {
    agent = Object().Get<NavMeshAgent>();
    body = Object().Get<NpcRagdollManager>();
}

void NpcStepAside::ServerOnKnockedDown() {
    home.reset();
    SetResting(true);
}

void NpcStepAside::OnPhysicsStep() {
    const float seconds = Time::Delta();
    if (!IsServer() || seconds <= 0) return;
    PlayersSeen& seen = PerWorld<PlayersSeen>();
    seen.Look(Time::PhysicsNow(), seconds);
    // How fast a player goes is known from this one's look before; after a gap, such as lying as a ragdoll, it is not.
    const bool lookedLast = std::exchange(lookedAt, seen.at) == seen.lastAt;
    // Most of the crowd has nobody walking within reach, which its place alone tells, without its agent or body.
    const auto isWalking = [this](float speed) { return IsWalking(speed); };
    if (!home && !(lookedLast && seen.AnyoneWithin(Object().Position(), reach, isWalking))) return;
    if (!agent) return;
    if (body && body->IsRagdolled()) return home.reset();
    // One that is walking somewhere goes round by itself; one that its agent does not hold is not standing at all.
    const bool standing = home || (agent->IsEnabled() && agent->IsOnNavMesh() && Length(agent->Velocity()) < 0.5f);
    bool stepped = false;
    if (standing && lookedLast)
        for (const PlayersSeen::Seen& player : seen.players)
            if (player.player && player.before && IsWalking(player.speed))
                stepped = StepAsideFrom(*player.player, player.velocity, player.speed, seconds) || stepped;
    if (!stepped && home) GoBack();
}

bool NpcStepAside::IsWalking(float speed) const {
    return speed >= slowestWalker && speed <= fastestWalker;
}

bool NpcStepAside::StepAsideFrom(const TovPlayer& player, Vec3 velocity, float speed, float seconds) {
    const Vec3 offset = Flat(Object().Position() - player.Object().Position());
    const float distance = Length(offset);
    if (distance > reach || distance < 0.01f) return false;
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
