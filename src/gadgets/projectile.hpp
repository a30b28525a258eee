#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

/// What is seen to leave a muzzle. It only flies straight ahead and vanishes: the weapon's ray has done the hitting.
class Projectile final : public NetComponent {
public:
    /// Metres a second, and seconds.
    float speed = 0;
    float lifetime = 1;

private:
    void OnStartServer() override;
    void OnUpdate() override;
};

} // namespace Roviraz
