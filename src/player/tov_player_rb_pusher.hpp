#pragma once

#include "player/tov_player_pushable.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class ConveyorMover;
class TovPlayerController;
struct ControllerHit;

/// Makes what the local player runs into matter: the host is asked to shove a prop, and a belt carries the player
/// along.
class TovPlayerRbPusher final : public NetComponent, public TovPlayerPushable::Push {
public:
    /// Seconds over which a belt's carry fades once the player is off it.
    float conveyorReleaseLerpDuration = 1;

    /// (pushable, pushDirection, playerVelocity, hitPoint)
    Command<NetRef<TovPlayerPushable>, Vec3, Vec3, Vec3> CmdPush{this, "CmdPush", &TovPlayerRbPusher::ServerPush};

private:
    struct ConveyorContact {
        Ref<ConveyorMover> belt;
        Vec3 velocity;
        double lastTouchTime = 0;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { conveyorContacts.clear(); }

    void OnControllerColliderHit(const ControllerHit& hit);
    void ServerPush(Connection& sender, NetRef<TovPlayerPushable> pushable, Vec3 pushDirection, Vec3 playerVelocity,
                    Vec3 hitPoint);

    Ref<TovPlayerController> playerController;
    std::vector<ConveyorContact> conveyorContacts;
    /// The props pushed since the last physics step, and that step's time.
    std::vector<Ref<TovPlayerPushable>> pushed;
    double pushedAt = 0;
};

} // namespace Roviraz
