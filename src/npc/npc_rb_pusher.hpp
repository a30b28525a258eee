#pragma once

#include "engine/physics/contact.hpp"
#include "player/tov_player_pushable.hpp"

namespace Roviraz {

/// Shoves pushable props out of a traveller's way, on the host.
class NpcRbPusher final : public NetComponent, public ContactListener {
public:
    TovPlayerPushable::Push push;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override { Shove(collision); }
    void OnCollisionStay(const Collision& collision) override { Shove(collision); }

    void Shove(const Collision& collision) const;
};

} // namespace Roviraz
