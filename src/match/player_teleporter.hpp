#pragma once

#include "engine/core/singleton.hpp"
#include "engine/physics/contact.hpp"
#include "helpers/tov_instant.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class PlayerModeManager;
class PlayerRagdollManager;
class TovPlayerController;

/// Moves a player by the rules rather than by walking: to the team's spawn, to prison and back, and to the lobby. It
/// also turns the lobby's two zones into a choice of side. Places are scene objects, found by tag.
class PlayerTeleporter final : public NetComponent,
                               public ContactListener,
                               public LocalPlayerSingleton<PlayerTeleporter> {
    using Role = NetRef<PlayerModeManager>;

public:
    enum class TeamSpawn { None, Cop, Bomber };

    std::string copZoneTag = "CopZone";
    std::string bomberZoneTag = "BomberZone";
    std::string copSpawnTag = "CopSpawn";
    std::string bomberSpawnTag = "BomberSpawn";
    std::string prisonPointTag = "PrisonPoint";
    /// Seconds in prison.
    float catchTimer = 2;

    /// Each names this player's own role component. The first counts only in the lobby; the second also evens out a
    /// match.
    Command<Role, bool> CmdSetIsAgent{this, "CmdSetIsAgent", &PlayerTeleporter::ServerChooseSide};
    Command<Role, bool> CmdForceSetIsAgent{this, "CmdForceSetIsAgent", &PlayerTeleporter::ServerBalanceSides};
    /// From the owner, or from the host for anybody.
    Command<Role, TeamSpawn> CmdTeleportToTeamSpawn{this, "CmdTeleportToTeamSpawn",
                                                    &PlayerTeleporter::ServerSendToTeamSpawn, From::Anyone};
    Command<> CmdTeleportToLobby{this, "CmdTeleportToLobby", &PlayerTeleporter::ServerSendToLobby};
    Command<> CmdTeleportToPrison{this, "CmdTeleportToPrison", &PlayerTeleporter::ServerSendToPrison};
    /// (position, facing in degrees of yaw, label)
    Targeted<Vec3, float, std::string> TargetTeleport{this, "TargetTeleport", &PlayerTeleporter::FollowServerTeleport};
    Targeted<> TargetTeleportToLobby{this, "TargetTeleportToLobby", &PlayerTeleporter::TeleportToLobby};
    Targeted<> TargetPlayJailedSfx{this, "TargetPlayJailedSfx", &PlayerTeleporter::PlayJailedSfx};

    PlayerTeleporter() { debugLogs = true; }

    /// Jails the player, and posts the message after the player's name. False when a catch is running already.
    bool ServerCatchToPrisonThenReturnBomber(const std::string& message);
    /// Stands the player up, facing the way of the place, and makes a smuggler let go of the hand item.
    void ServerTeleportAuthoritative(const Pose& place, const std::string& label, const std::string& tagUsed);
    void ServerTeleportToTag(const std::string& tag, const std::string& label);

    // The local player only.
    void TeleportToLobby();
    void Teleport(const Pose& place, float teleportDuration);
    /// Asks for the spawn of the present role.
    void RequestOwnTeamSpawn();
    TeamSpawn ResolveSpawnFromZones() const {
        return inCopZone ? TeamSpawn::Cop : inBomberZone ? TeamSpawn::Bomber : TeamSpawn::None;
    }

private:
    void OnCreate() override;
    void OnStartLocalPlayer() override;
    void OnStopClient() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override { OnZoneCrossed(other, true); }
    void OnTriggerExit(Collider& other) override { OnZoneCrossed(other, false); }

    // The host's side, in player_teleporter_server.cpp.
    void ServerChooseSide(Role named, bool isAgent);
    void ServerBalanceSides(Role named, bool isAgent);
    void ServerSendToTeamSpawn(Connection& sender, Role named, TeamSpawn team);
    void ServerSendToLobby() { TargetTeleportToLobby(); }
    void ServerSendToPrison();
    std::optional<Pose> TryFindTagPose(const std::string& tag) const;
    /// This player's own place at a side's spawn, so that a whole team does not land on one spot.
    std::optional<Pose> TryFindSpawnPlace(const std::string& tag) const;
    Routine ServerCatchRoutine();
    Routine CoServerDelayedRegenerate();

    TeamSpawn OwnTeamSpawn() const;
    /// Among the other players.
    bool AreSmugglersAtLeastAsMany() const;
    void OnZoneCrossed(const Collider& zone, bool entered);
    void ShowStartPrompt() const;
    void OnMatchStarted();
    void HandleGameStart();
    void RecoverFromOutOfWorld();
    void FollowServerTeleport(Vec3 position, float yaw, const std::string& label);
    void PlayJailedSfx();
    void BeginTeleport(Routine teleport);
    bool IsOffItsFeet() const;
    /// `byHost`: the host has put the player there itself, and ended their knock-down and bite as it did.
    Routine CoTeleportRepeatedly(Vec3 position, float yaw, float seconds, bool byHost);
    Routine CoStandUpAndTeleport(Pose place, float seconds, float guardSeconds);

    Ref<PlayerModeManager> role;
    Ref<TovPlayerController> cachedController;
    Ref<PlayerRagdollManager> cachedRagdollManager;
    bool isCatching = false;
    bool inCopZone = false;
    bool inBomberZone = false;
    bool cachedGameStarted = false;
    /// The host has sent the player into the terminal, and no lobby return has followed.
    bool isAwayFromLobby = false;
    TovInstant joinedInstant;
    TovInstant resetInstant;
    Task delayedGameStart;
    Task teleporting;
};

} // namespace Roviraz
