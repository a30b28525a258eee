#include "net/developer/networked_dev_map_switch.hpp"

#include "engine/input/input.hpp"
#include "net/developer/developer_gate.hpp"
#include "replication/network_manager.hpp"

namespace Roviraz {

void NetworkedDevMapSwitch::OnUpdate() {
    // Few hands put two keys down within one frame: the chord is made when either key goes down while the other is
    // down too, so it fires once, on the frame that completes it, whichever key comes first.
    const Input& input = Input::Current();
    const auto completes = [&](Key pressed, Key other) {
        return input.WasPressed(pressed) && (input.IsHeld(other) || input.WasPressed(other));
    };
    if ((completes(Key::M, Key::Y) || completes(Key::Y, Key::M)) && DeveloperGate::IsDeveloper()) CmdSwitchMaps();
}

void NetworkedDevMapSwitch::ServerSwitchMaps(Connection& sender) {
    if (DeveloperGate::IsDeveloper(sender))
        NetworkManager::Instance()->ServerChangeScene(GetWorld().SceneName() == "Level 1" ? "Level 2" : "Level 1");
}

} // namespace Roviraz
