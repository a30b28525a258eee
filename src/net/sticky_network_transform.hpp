#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

/// Makes its object ride on another networked object. Only the target travels: each peer keeps the offset that it saw
/// when it heard of it.
class StickyNetworkTransform final : public NetComponent {
public:
    SyncedRef<NetComponent> networkTransformTarget{this, &StickyNetworkTransform::OnNetworkTransformTargetChanged};

    void ServerStickToNetworkTransform(NetComponent* networkTransform);
    void ServerUnstick() { ServerStickToNetworkTransform(nullptr); }

private:
    void OnLateUpdate() override;
    void OnNetworkTransformTargetChanged();

    Vec3 localPositionOffset;
    Quat localRotationOffset;
};

} // namespace Roviraz
