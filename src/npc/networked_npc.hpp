#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

/// Shares the seed of a traveller's look, or of a smuggler's disguise, so that every peer dresses the body alike.
class NetworkedNpc final : public NetComponent {
public:
    Synced<uint64_t> skinSeed{this, 0, &NetworkedNpc::DeltaSkinSeed};

    /// Draws a new look.
    void ServerRegenerate();

    void OnStartServer() override { ServerRegenerate(); }

private:
    void DeltaSkinSeed();
};

} // namespace Roviraz
