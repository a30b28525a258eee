#include "net/developer/networked_dev_map_switch.hpp"

#include "engine/input/input.hpp"
#include "net/developer/developer_gate.hpp"
#include "replication/network_manager.hpp"

namespace Roviraz {

void NetworkedDevMapSwitch::OnUpdate() {
    const Input& input = Input::Current();
    if (input.WasPressed(Key::M) && input.WasPressed(Key::Y) && DeveloperGate::IsDeveloper()) CmdSwitchMaps();
}

void NetworkedDevMapSwitch::ServerSwitchMaps(Connection& sender) {
    if (DeveloperGate::IsDeveloper(sender))
        NetworkManager::Instance()->ServerChangeScene(GetWorld().SceneName() == "Level 1" ? "Level 2" : "Level 1");
}

} // namespace Roviraz
