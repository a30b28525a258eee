#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

/// Puts a loose prop back where it first stood whenever a match starts.
class ResettableRigidbody final : public NetComponent {
    void OnStart() override;
    void OnStartServer() override;
    void OnStopServer() override;
    void Reset();

    Vec3 cachedPosition;
    Quat cachedRotation;
};

} // namespace Roviraz
