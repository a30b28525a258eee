#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

class DynamiteInteractable;

/// Makes the dynamite on its object a trap for whichever bag it is stored in. It arms when that bag is blown open.
class BagBombInteractable final : public NetComponent {
public:
    /// When unset, the one on this object.
    Ref<DynamiteInteractable> dynamite;
    /// On, it blows within two seconds; off, its fuse is merely lit.
    bool chainReactWhenDumpedFromBag = true;
    float armDelaySeconds = 0;

    BagBombInteractable() { debugLogs = true; }

    /// Only the first call counts.
    void ServerArmFromBagDump();

private:
    void OnStartServer() override;
    void ServerArmNow();

    bool serverArmedFromBag = false;
};

} // namespace Roviraz
