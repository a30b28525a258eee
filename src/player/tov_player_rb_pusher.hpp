#pragma once

#include "player/tov_player_pushable.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

class TovPlayerController;
struct ControllerHit;

/// Makes what the local player runs into matter: the host is asked to shove a prop.
class TovPlayerRbPusher final : public NetComponent, public TovPlayerPushable::Push {
public:
    /// (pushable, pushDirection, playerVelocity, hitPoint)
    Command<NetRef<TovPlayerPushable>, Vec3, Vec3, Vec3> CmdPush{this, &TovPlayerRbPusher::ServerPush};

private:
    void OnCreate() override;

    void OnControllerColliderHit(const ControllerHit& hit);
    void ServerPush(Connection& sender, NetRef<TovPlayerPushable> pushable, Vec3 pushDirection, Vec3 playerVelocity,
                    Vec3 hitPoint);

    Ref<TovPlayerController> playerController;
    /// The props pushed since the last physics step, and that step's time.
    std::vector<Ref<TovPlayerPushable>> pushed;
    double pushedAt = 0;
};

} // namespace Roviraz
