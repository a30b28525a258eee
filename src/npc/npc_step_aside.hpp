#pragma once

#include <optional>

#include "replication/net_component.hpp"

namespace Roviraz {

class NavMeshAgent;
class NpcRagdollManager;
class TovPlayer;

/// Steps a standing traveller out of the way of a player who walks into it, such as one going against a queue, on the
/// host. It keeps to the side of the player's line that it already stands on, and its agent holds still meanwhile;
/// once the player has passed, the agent takes over again and walks it back to where it was to be.
class NpcStepAside final : public NetComponent {
public:
    /// In metres, between the traveller's middle and the player's.
    float reach = 3;
    /// A player slower than this, in metres a second, is standing about rather than coming through.
    float slowestWalker = 0.8f;
    /// One faster than this is diving, flying or being thrown, and not to be dodged.
    float fastestWalker = 11;

private:
    // Read in every physics step for each of the crowd, so kept on the line of the three settings before them.
    /// Where it stood before it stepped aside, while it is away from there.
    std::optional<Vec3> home;
    /// The physics step at which it last looked at the players, whose speeds it knows only if that was the last look
    /// of all.
    double lookedAt = -1;

public:
    /// How squarely the player must be heading at the traveller: the cosine of the angle between.
    float headingCosine = 0.5f;
    float sideStepSpeed = 4;
    /// How far from where it stood it will go.
    float farthestStep = 1.3f;

    /// One who is down never stands again.
    void ServerOnKnockedDown();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    /// Whether a player going at that speed is walking through, rather than standing about or flying past.
    bool IsWalking(float speed) const;
    /// Whether it stepped, from a player who is walking.
    bool StepAsideFrom(const TovPlayer& player, Vec3 velocity, float speed, float seconds);
    void GoBack();

    Ref<NavMeshAgent> agent;
    Ref<NpcRagdollManager> body;
};

} // namespace Roviraz
