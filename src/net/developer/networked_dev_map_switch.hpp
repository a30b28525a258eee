#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

/// Takes the whole session to the other level when a developer holds M and Y down together.
class NetworkedDevMapSwitch final : public NetComponent {
public:
    Command<> CmdSwitchMaps{this, "CmdSwitchMaps", &NetworkedDevMapSwitch::ServerSwitchMaps, From::Anyone};

private:
    void OnUpdate() override;
    void ServerSwitchMaps(Connection& sender);
};

} // namespace Roviraz
